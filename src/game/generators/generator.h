#pragma once

namespace tarnwick {

class Generators {};

}  // namespace tarnwick
