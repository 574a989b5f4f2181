#pragma once

#include <vector>

#include "host/growers/cell_codes.h"
#include "host/growers/grown_region.h"

namespace tarnwick {

struct Ground;

struct MarkRate {
  cells::Mark mark;
  /// The mean chance for a cell that can take the mark.
  double chance;
};

/// Strews marks in drifts over the floor of `regions`, sparing the rects of their alcoves. A blocking mark is set only
/// where one can walk all round it, so it never cuts anything off.
void scatter_marks(Ground& ground, const std::vector<GrownRegion>& regions, const std::vector<MarkRate>& rates);

}  // namespace tarnwick
