#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/base/fwd.h"
#include "host/map/map.h"

namespace tarnwick {

/// Rows of letters: '.' is bare floor, and what the others stand for is in plan.cpp.
using Sketch = std::vector<std::string_view>;

Size size_of(const Sketch& sketch);

/// A template in the making. Its cells count from its top left corner.
class Plan {
 public:
  Plan(Game& game, Size size, std::string_view floor);

  Rect bounds() const { return map_.bounds(); }
  Rect inside() const { return RectInset(bounds(), 1, 1); }

  void lay(std::string_view tile, Rect area);
  /// With a border all round. The colour is "r" or "g".
  void lay_rug(const std::string& color, Rect area);
  void build_walls();
  void put(std::string_view ident, Point cell);
  void draw(const Sketch& sketch, Point origin);

  /// Counts what has been put, so that all that comes later can be taken back.
  std::size_t mark() const { return placed_.size(); }
  void undo_to(std::size_t mark);

  /// How many entities the cell holds beside a wall piece.
  int things_at(Point cell) const;
  bool is_empty(Point cell) const { return things_at(cell) == 0 && !map_.entity_at(cell, Layer::Wall); }
  bool is_blocked(Point cell) const;
  const Map& map() const { return map_; }

  std::string file_bytes(std::vector<std::string> terrain) const;

 private:
  Game& game_;
  Map map_;
  std::vector<EntityRef> placed_;
};

}  // namespace tarnwick
