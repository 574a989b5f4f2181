#pragma once

#include <vector>

#include "util/geometry.h"

namespace tarnwick {

class Surface;
struct Meter;

/// Stacks the bars, the first on top, just above the pixel `head`. `scale` is in pixels to a map unit.
void draw_meters(const Surface& surface, const std::vector<Meter>& meters, Point head, double scale);

}  // namespace tarnwick
