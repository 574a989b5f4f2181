#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/generators/forest/forest.h"

namespace tarnwick {

// Both look at the world that stands in the live map, and say what is wrong with it, if anything is.

/// A region, room or necromancer that cannot be reached with every door open, or stairs that do not lead back.
std::optional<std::string> find_disconnection(const Forest& forest, const std::vector<Point>& starts);

/// A lock before the necromancer whose key cannot be had first.
std::optional<std::string> find_missing_key(const Forest& forest, const std::vector<Point>& starts);

}  // namespace tarnwick
