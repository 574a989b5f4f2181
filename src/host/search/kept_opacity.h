#pragma once

#include <cstdint>
#include <optional>

#include "host/search/field_of_view.h"
#include "util/geometry.h"
#include "util/grid.h"

namespace tarnwick {

class Map;

/// What a sight test answered for each cell of the map, kept until the map changes there, so that a view asks only
/// about the cells that changed since the last. The test must answer from the map alone.
class KeptOpacity {
 public:
  explicit KeptOpacity(const Map& map);

  /// Every cell is asked about again, as when the test is another.
  void forget();
  /// Asks `test` again about the cells of `area` that changed since it was last asked about them.
  void renew(Rect area, SightTest test);

  /// Grows whenever a renewal finds an answer other than the one kept. While it stands, every view is as it was.
  std::uint64_t changes() const { return changes_; }

  /// As last renewed. Nothing for a cell without ground, or off the map.
  std::optional<Passage> passage(Point cell) const;
  /// The same, less the mask, for loops that keep to the map's bounds themselves: the answers of row `y` from its
  /// first cell, each `ground` or nothing, and `blocking` or not.
  const std::uint8_t* row(int y) const { return &cells_[Point{0, y}]; }
  static constexpr std::uint8_t ground = 1;
  static constexpr std::uint8_t blocking = 2;

 private:
  static constexpr std::uint8_t masked = 4;
  static constexpr std::uint8_t north = 16;
  static constexpr std::uint8_t east = 32;
  static constexpr std::uint8_t south = 64;
  static constexpr std::uint8_t west = 128;
  /// A block that has never been asked about, or that must be asked about again whatever its cells' revisions.
  static constexpr std::uint64_t unasked = UINT64_MAX;

  std::uint8_t read(Point cell) const { return cells_.contains(cell) ? cells_[cell] : 0; }
  static std::uint8_t encoded(const Passage& passage);
  void renew_block(Point block, std::uint64_t revision, SightTest test);

  const Map& map_;
  Grid<std::uint8_t> cells_;
  /// For each block of the map's revisions, the map's revision of it when it was last renewed.
  Grid<std::uint64_t> renewed_;
  std::uint64_t changes_ = 0;
};

}  // namespace tarnwick
