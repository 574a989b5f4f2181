#pragma once

namespace tarnwick {

class Treasure {};

}  // namespace tarnwick
