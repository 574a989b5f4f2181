#pragma once

namespace tarnwick {

class Missile {};

}  // namespace tarnwick
