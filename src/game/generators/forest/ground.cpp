/*
 * Small helpers that place scenery on the live map, find vacant cells, level the ground and light
 * lamps.
 */
#include "game/generators/forest/ground.h"

#include <algorithm>
#include <cmath>

#include "game/action/commands/lights.h"
#include "game/base/cells.h"
#include "game/base/game.h"
#include "game/base/prototypes.h"
#include "host/growers/grid_operations.h"
#include "host/map/map.h"
#include "util/dice.h"

namespace tarnwick {

// Terrain is asked first, so an ident known to both factories becomes terrain.
EntityRef make_scenery(Game& game, std::string_view ident) {
  const EntityRef terrain = game.terrain.clone(ident);
  return terrain ? terrain : game.objects.make(ident);
}

EntityRef put_scenery(Game& game, std::string_view ident, Point cell) {
  EntityRef scenery = make_scenery(game, ident);
  place(game, scenery, cell);
  return scenery;
}

bool is_vacant(const Game& game, Point cell) { return game.map.entities(cell).empty(); }

std::vector<Point> vacant_cells(const Game& game, Rect rect) {
  return cells_where(rect, [&](Point cell) { return is_vacant(game, cell); });
}

// A rect 4 wide and 3 high takes 2 * 4 + 2 * 3 = 14 samples, leaving out the outer corners.
// Samples beyond the world's edge are clamped to the nearest cell, so the divisor still fits. A
// sum of 31 gives 2.2 and so level 2.
double rect_level(const Game& game, Rect rect) {
  const Size world = game.map.size();
  const auto level_at = [&](int x, int y) {
    return game.map.level({std::clamp(x, 0, world.w - 1), std::clamp(y, 0, world.h - 1)});
  };
  double sum = 0;
  for (int x = rect.x; x < rect.right(); ++x) sum += level_at(x, rect.y - 1) + level_at(x, rect.bottom());
  for (int y = rect.y; y < rect.bottom(); ++y) sum += level_at(rect.x - 1, y) + level_at(rect.right(), y);
  return std::round(sum / (2 * rect.w + 2 * rect.h));
}

void flatten(Game& game, Rect rect, double level) {
  for (const Point cell : rect) game.map.set_level(cell, level);
}

void light_sources_in_rect(Game& game, Rect rect, Lighting lighting) {
  for (const Point cell : rect) {
    for (const EntityRef& entity : entities_at(game, cell)) {
      // Lighting::All skips the roll. Otherwise 1 to 4 on a d10 lights the source, four times in
      // ten.
      if (can_ignite(*entity) && (lighting == Lighting::All || d10.roll(game.random) < 5)) ignite(game, *entity);
    }
  }
}

}  // namespace tarnwick
