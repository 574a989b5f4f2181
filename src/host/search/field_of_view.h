#pragma once

#include <vector>

#include "util/function_ref.h"
#include "util/geometry.h"

namespace tarnwick {

class Map;

/// What a cell does to a line through it.
enum class Passage { Clear, Blocked };

/// Asked at most once for each cell, and only about cells with ground: those without always block.
using SightTest = FunctionRef<Passage(Point cell)>;

/// The cells with ground that can be seen from `origin`: the origin first, then ring by ring outward, blocking cells
/// included. Between two clear cells sight is mutual, and what stands on the origin never blocks it.
std::vector<Point> field_of_view(const Map& map, Point origin, double radius, SightTest test);

}  // namespace tarnwick
