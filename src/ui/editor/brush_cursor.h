#pragma once

#include <optional>
#include <vector>

#include "game/base/cursor.h"

namespace tarnwick {

/// The cells that the brush would change, under yellow markers or translucent copies of what it would place.
class BrushCursor {
 public:
  static constexpr int largest_side = 5;

  explicit BrushCursor(Game& game);
  ~BrushCursor();

  void set_shown(bool shown);
  /// Null for the plain marker. A wall piece shows as the joined walls that would be built.
  void set_look(const Entity* prototype);
  /// Places the markers anew, after the map has changed under them.
  void refresh();

  Point location() const { return cursor_.location; }
  void move_to(Point cell);
  Size size() const { return size_; }
  void set_size(Size size);
  /// Those on the map.
  std::vector<Point> cells() const;
  std::optional<Rect> bounds() const { return cursor_.get_bounds(); }

  /// A locked cursor stays on the cells of an area selection.
  bool locked() const { return locked_; }
  void lock(std::vector<Point> cells);
  /// Goes back to a single cell.
  void unlock();

 private:
  void unset();
  void preview_walls();

  Game& game_;
  Cursor cursor_;
  EntityRef plain_marker_;
  std::vector<EntityRef> wall_preview_;
  Size size_{1, 1};
  bool shown_ = false;
  bool locked_ = false;
};

}  // namespace tarnwick
