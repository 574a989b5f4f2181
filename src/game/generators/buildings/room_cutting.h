#pragma once

#include <vector>

#include "util/geometry.h"

namespace tarnwick {

class Random;

/// Walls included.
inline constexpr int largest_room_side = 11;

/// Cuts a rect in two, again and again, until its pieces are rooms. Neighbours share the line of their wall.
std::vector<Rect> BSP(Random& random, Rect rect, Size minsize);

}  // namespace tarnwick
