#pragma once

#include <vector>

#include "host/growers/grown_region.h"

namespace tarnwick {

struct Ground;

/// A region for each clearing, in their order: the clearing, the ground that lies nearer to it than to any other
/// without passing a portal, and the alcoves that open onto that ground. No rect is more than 11 cells a side.
std::vector<GrownRegion> divide_into_regions(const Ground& ground);

}  // namespace tarnwick
