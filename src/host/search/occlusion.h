#pragma once

namespace tarnwick {

/// Which arms of a wall piece reach from the middle of its cell to the cell's sides.
struct OcclusionMask {
  bool north = false;
  bool east = false;
  bool south = false;
  bool west = false;

  friend bool operator==(const OcclusionMask&, const OcclusionMask&) = default;
};

}  // namespace tarnwick
