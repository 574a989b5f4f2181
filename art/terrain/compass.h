#pragma once

#include <string>

#include "art/model/model.h"

namespace tarnwick::art {

/// The sides towards which a wall, fence or runner reaches. A shape names them, but one letter names the free end.
std::string arms_of(const std::string& shape);

/// Turns a model's +x to a side: N is -x, S is +x, E is -y and W is +y.
Model pointing(char side, const Model& model);

/// With x and y exchanged: what ran along x and faced +y now runs along y and faces +x.
Model crosswise(const Model& model);

}  // namespace tarnwick::art
