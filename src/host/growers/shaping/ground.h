#pragma once

#include <cstdint>
#include <vector>

#include "host/growers/cell_codes.h"
#include "util/geometry.h"
#include "util/grid.h"

namespace tarnwick {

class Random;

/// A glade, a chamber or the like: an open place from which a region spreads.
struct Clearing {
  Point heart;
  std::vector<Point> cells;
};

/// A forest or a cave in the making: solid at first, and then dug out.
struct Ground {
  /// Claims a ragged border, so that the ground stays closed.
  Ground(Random& random, Size size, cells::Terrain solid, cells::Terrain floor);

  Rect bounds() const { return map.bounds(); }

  /// Plots and the posts of portals are in the way; other marks are not.
  bool is_walkable(Point cell) const;
  bool is_dry(Point cell) const { return is_walkable(cell) && !cells::is_water(map[cell]); }
  bool is_claimed(Point cell) const { return claimed.value_or(cell, true); }
  bool is_untouched(Point cell) const { return !is_claimed(cell) && map[cell] == solid; }
  /// Digging the cell would leave `thickness` solid cells between it and anything else.
  bool is_buried(Point cell, int thickness) const;
  /// `rect` with a ragged margin of at least two cells.
  std::vector<Point> surroundings(Rect rect) const;

  /// Opens the cell if it is untouched.
  void dig(Point cell);
  void dig_clearing(Clearing clearing);
  void claim(const std::vector<Point>& area);

  /// Makes `cell` a portal that is crossed by the side step `crossing`, with its two posts.
  void set_portal(Point cell, Point crossing);

  Random& random;
  cells::Terrain solid;
  cells::Terrain floor;
  Grid<int> map;
  Grid<int> meta;
  /// Cells that are finished: nothing digs them and no way is led through them.
  Grid<std::uint8_t> claimed;
  /// Cells that get neither marks nor rects.
  Grid<std::uint8_t> kept_clear;
  /// From 0 to 1. Ways wind around rough ground and narrow in it.
  Grid<double> roughness;
  std::vector<Clearing> clearings;
  std::vector<std::vector<Point>> alcoves;
};

/// The side step at right angles to `step`.
constexpr Point across(Point step) { return {step.y, step.x}; }

}  // namespace tarnwick
