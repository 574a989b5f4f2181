#pragma once

#include <vector>

#include "util/geometry.h"

namespace tarnwick {

/// Corners included.
constexpr bool is_on_rim(Rect rect, Point cell) { return rect.contains(cell) && !RectInset(rect, 1, 1).contains(cell); }

/// The top and the bottom cell of each column, then the left and the right cell of each row.
std::vector<Point> rim_without_corners(Rect rect);

}  // namespace tarnwick
