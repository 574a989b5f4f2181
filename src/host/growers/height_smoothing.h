#pragma once

#include <vector>

#include "util/geometry.h"
#include "util/grid.h"

namespace tarnwick {

/// Levels each rect in turn, with the ring around it, to its mean height, and eases the ground nearby towards that.
void smooth_heights(Grid<int>& heights, const std::vector<Rect>& rects);

/// Wears the ground down until no two neighbours, diagonal ones included, differ by more than 1.
void erode_cliffs(Grid<int>& heights);

}  // namespace tarnwick
