/*
 * Shows a shape of cells by laying clones of one prototype entity on the map. A marker is either
 * on the map and listed in `entities_`, or waiting in `pool_` behind the prototype. set() takes
 * markers from the back of the pool and clones a new one when only the prototype is left; unset()
 * brings them back, so redrawing a shape of the same size reuses them.
 */
#include "game/base/cursor.h"

#include "game/base/cells.h"
#include "game/base/game.h"
#include "host/host.h"
#include "host/map/map.h"
#include "host/view/sprites.h"
#include "util/numbers.h"

namespace tarnwick {
namespace {

EntityRef pulsing_marker(Game& game, CursorColor color, Layer layer) {
  constexpr int brightest = 12;
  std::vector<std::string> frames;
  // Runs from 0 up to 12 and back down to 1: frame 5 gives 12 - |12 - 5| = 5, and frame 23 gives
  // 1. Ending at 1 keeps a looped animation from showing 0 twice in a row.
  for (int frame = 0; frame < 2 * brightest; ++frame) {
    frames.push_back(fmt::format("cursors/{}/select{:02}", name_of(color), brightest - std::abs(brightest - frame)));
  }
  const auto marker = std::make_shared<Entity>();
  marker->sprites = {game.host.sprites.add_animation(fmt::format("cursor_{}", name_of(color)), frames)};
  marker->set_layer(layer);
  return marker;
}

}  // namespace

Cursor::Cursor(Game& game, CursorColor color, Layer layer) : Cursor{game, pulsing_marker(game, color, layer)} {}

Cursor::Cursor(Game& game, EntityRef prototype) : game_{game}, pool_{std::move(prototype)} {}

Cursor::~Cursor() { unset(); }

void Cursor::set_proto(const Entity& entity) {
  // Cloned first, because `entity` may be one of this cursor's own markers, which replacing the
  // pool can destroy.
  EntityRef prototype = entity.clone();
  unset();
  pool_ = {std::move(prototype)};
  set();
}

Cursor Cursor::clone() const { return {game_, proto()->clone()}; }

void Cursor::set_layer(Layer layer) {
  for (const EntityRef& marker : pool_) marker->set_layer(layer);
}

void Cursor::set_rect(Size size) {
  // A width of 3 covers -1 to 1, and a width of 4 covers -1 to 2.
  const Point first{floor_div(2 - size.w, 2), floor_div(2 - size.h, 2)};
  shape.clear();
  for (int x = 0; x < size.w; ++x) {
    for (int y = 0; y < size.h; ++y) shape.push_back(first + Point{x, y});
  }
}

std::optional<Rect> Cursor::get_bounds() const {
  if (shape.empty()) return Rect{0, 0, 1, 1};
  std::vector<int> columns;
  std::vector<int> rows;
  for (const Point offset : shape) {
    const Point cell = location + offset;
    // Column and row are tested apart, so a cell that is off the map only to the left still counts
    // with its row.
    if (game_.map.contains({cell.x, 0})) columns.push_back(cell.x);
    if (game_.map.contains({0, cell.y})) rows.push_back(cell.y);
  }
  if (columns.empty() || rows.empty()) return std::nullopt;
  const auto [left, right] = std::minmax_element(columns.begin(), columns.end());
  const auto [top, bottom] = std::minmax_element(rows.begin(), rows.end());
  return Rect{*left, *top, *right - *left + 1, *bottom - *top + 1};
}

void Cursor::set() {
  for (const Point offset : shape) {
    if (!game_.map.contains(location + offset)) continue;
    if (pool_.size() == 1) pool_.push_back(proto()->clone());
    const EntityRef& marker = entities_.emplace_back(std::move(pool_.back()));
    pool_.pop_back();
    marker->set_translucent(true);
    place(game_, marker, location + offset);
  }
}

void Cursor::unset() {
  for (EntityRef& marker : entities_) {
    game_.map.remove(*marker);
    pool_.push_back(std::move(marker));
  }
  entities_.clear();
}

void Cursor::show() {
  unset();
  set();
}

void Cursor::show_at(Point cell) {
  location = cell;
  show();
}

}  // namespace tarnwick
