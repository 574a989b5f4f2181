#pragma once

#include <vector>

#include "game/base/fwd.h"
#include "util/geometry.h"

namespace tarnwick {

/// Wall pieces join up to this difference in level, and ground that is so much higher serves as a wall.
inline constexpr double wall_joining_step = 4;

/// Null when the cell's wall layer is empty or holds something else.
EntityRef wall_piece_at(const Game& game, Point cell);

/// A new brick piece, off the map, that joins the cell's neighbours. `planned` cells count as walled.
EntityRef get_wall(const Game& game, Point cell, const std::vector<Point>& planned = {});

}  // namespace tarnwick
