/*
 * Keeps markers on the map for the cells that a brush would change. A change of place, size, look
 * or visibility ends in refresh(), which takes the old markers down before it puts new ones up.
 * The preview of walls consists of entities placed in the map itself, so they are kept in a list
 * and removed one by one.
 */
#include "ui/editor/brush_cursor.h"

#include "game/base/cells.h"
#include "game/base/game.h"
#include "game/generators/templates/area_block.h"
#include "ui/editor/wall_joining.h"

namespace tarnwick {

BrushCursor::BrushCursor(Game& game)
    : game_{game}, cursor_{game, CursorColor::Yellow, Layer::Mark}, plain_marker_{cursor_.proto()} {}

BrushCursor::~BrushCursor() { unset(); }

void BrushCursor::set_shown(bool shown) {
  shown_ = shown;
  refresh();
}

void BrushCursor::set_look(const Entity* prototype) {
  cursor_.set_proto(prototype ? *prototype : *plain_marker_);
  refresh();
}

void BrushCursor::refresh() {
  unset();
  if (!shown_) return;
  if (is_wall_piece(*cursor_.proto())) return preview_walls();
  cursor_.set();
}

void BrushCursor::move_to(Point cell) {
  cursor_.location = cell;
  refresh();
}

void BrushCursor::set_size(Size size) {
  size_ = size;
  cursor_.set_rect(size);
  refresh();
}

std::vector<Point> BrushCursor::cells() const {
  std::vector<Point> covered;
  for (const Point offset : cursor_.shape) {
    if (game_.map.contains(location() + offset)) covered.push_back(location() + offset);
  }
  return covered;
}

void BrushCursor::lock(std::vector<Point> cells) {
  locked_ = true;
  // With the location at {0, 0} the offsets of the shape are themselves map cells.
  cursor_.shape = std::move(cells);
  move_to({0, 0});
}

void BrushCursor::unlock() {
  locked_ = false;
  set_size({1, 1});
}

void BrushCursor::unset() {
  cursor_.unset();
  for (const EntityRef& piece : wall_preview_) game_.map.remove(*piece);
  wall_preview_.clear();
}

void BrushCursor::preview_walls() {
  const std::vector<Point> planned = cells();
  for (const Point cell : planned) {
    // Each piece is asked for with the whole plan, since its later neighbours are not placed yet.
    const EntityRef& piece = wall_preview_.emplace_back(get_wall(game_, cell, planned));
    piece->set_translucent(true);
    place(game_, piece, cell);
  }
}

}  // namespace tarnwick
