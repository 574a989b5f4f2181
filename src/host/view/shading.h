#pragma once

#include <cstdint>

#include "host/view/blit.h"
#include "util/geometry.h"
#include "util/grid.h"

namespace tarnwick {

class Light;
class Map;

/// The light on a cell's diamond.
struct CellTints {
  Tint centre;
  Tint top;
  Tint right;
  Tint bottom;
  Tint left;
};

/// The colour of the light on each cell. It follows the light levels with a short delay, so that nothing pops.
class Shading {
 public:
  struct Cell {
    Tint tint;
    /// 0 while unexplored.
    float presence = 0;
    bool in_sight = false;
  };

  Shading(const Map& map, const Light& light);

  void begin_frame(std::int64_t now);
  /// Whether anything asked for in this frame has yet to reach its final look.
  bool fading() const { return fading_; }

  const Cell& cell(Point cell) { return updated(cell).shown; }
  /// The corners are shared with the neighbours, and are black beside an unexplored one.
  CellTints ground_tints(Point cell);
  /// For what stands on an explored cell.
  Tint object_tint(Point cell);
  /// The opacity of the tall things of a cell, which fades while they hide somebody. The first to ask in a frame
  /// decides, so that what hangs on a wall fades with it.
  float veil(Point cell, bool hides_somebody);

 private:
  struct Memory {
    Point cell;
    Cell shown;
    float veil = 1;
    std::uint32_t frame = 0;
    /// Whether it was on the screen in the frame before.
    bool continued = false;
    bool veil_decided = false;
  };
  struct Corner {
    Tint tint;
    float presence;
  };

  Memory& updated(Point cell);
  Cell target(Point cell) const;
  /// The corner at the top of this cell.
  Corner corner(Point cell);
  void approach(float& value, float goal);

  const Map& map_;
  const Light& light_;
  Grid<Memory> memory_;
  Memory outside_;
  std::uint32_t frame_ = 1;
  std::int64_t now_ = 0;
  /// The share of the remaining way that this frame covers.
  float pace_ = 1;
  bool fading_ = false;
};

}  // namespace tarnwick
