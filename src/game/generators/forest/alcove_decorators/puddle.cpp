/*
 * Digs a shallow pool and slopes the ground down to it. far_from_water first turns down sites near
 * other water; dig_puddle then clears the alcove, lowers a ragged set of cells and smooths the
 * bank around them. All three areas come from cells_around, with margins of 0 for the pool, 5 for
 * the bank and 10 for the search.
 */
#include <cmath>

#include "game/base/env.h"
#include "game/base/game.h"
#include "game/base/tiles.h"
#include "game/character/map_checks.h"
#include "game/generators/forest/alcove_decorators/decorators.h"
#include "host/growers/cell_codes.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr int bank_width = 5;
constexpr int gap_to_other_water = 5;
constexpr int smoothing_passes = 3;

/// The cells that are no more than `margin` beyond the largest puddle that the site holds.
std::vector<Point> cells_around(const Game& game, const AlcoveSite& site, int margin) {
  const Rect inner = RectInset(site.rect, 1, 1);
  const int radius = std::min(inner.w, inner.h) / 2;
  return cells_of(cells_in_range(game, inner.origin() + Point{radius, radius}, radius + margin));
}

bool is_shallow(const Map& map, Point cell) { return map.ground_kind(cell) == GroundKind::Water; }

bool far_from_water(const Forest& forest, const AlcoveSite& site) {
  const Map& map = forest.game.map;
  return !any_of(cells_around(forest.game, site, bank_width + gap_to_other_water),
                 [&](Point cell) { return is_shallow(map, cell) || map.ground_kind(cell) == GroundKind::DeepWater; });
}

// Sets a cell midway between its lowest and highest neighbours, itself included, rounded down: 2
// and 7 give 4. Next to water the result is at least the shore level, elsewhere at least 0. Water
// and reserved cells keep their level.
void smooth_bank(const Forest& forest, Point cell, double shore_level) {
  Map& map = forest.game.map;
  if (!map.has_ground(cell) || is_shallow(map, cell) || forest.map[cell] == cells::RESERVED) return;
  double low = map.level(cell);
  double high = low;
  bool on_shore = false;
  for (const Point near : overlap(square_around(cell, 1), grown_overworld)) {
    if (!map.has_ground(near)) continue;
    low = std::min(low, map.level(near));
    high = std::max(high, map.level(near));
    on_shore = on_shore || is_shallow(map, near);
  }
  map.set_level(cell, std::max(std::floor((low + high) / 2), on_shore ? shore_level : 0));
}

void dig_puddle(Forest& forest, const AlcoveSite& site) {
  Game& game = forest.game;
  // Measured before the clearing and digging change the ground.
  const std::vector<Point> bank = cells_around(game, site, bank_width);
  forest.mark_feature(site.bounding_rect);
  clear_entities(game, site.rect);

  std::vector<Point> water = shuffled(game.random, cells_around(game, site, 0));
  // Drops a random quarter, and at least one cell, for an uneven outline: 13 cells leave 10, and 3
  // leave 2. A single cell leaves none and fails the check below.
  water.resize(water.size() - std::max<std::size_t>(1, water.size() / 4));
  require(!water.empty(), "there is no room for a puddle");
  // One below the lowest chosen cell, with the water one lower still: if that cell is at 6, the
  // shore is 5 and the water 4.
  const double shore_level =
      sorted(transformed_array(water, [&](Point cell) { return game.map.level(cell); })).front() - 1;
  for (const Point cell : water) {
    game.map.set_tile(cell, game.tiles.at("water01"));
    game.map.set_level(cell, shore_level - 1);
    game.env.map.at(cell).footstep = Footstep::Water;
  }
  // Each pass works on the levels left by the one before, which carries the slope further out.
  for (int pass = 0; pass < smoothing_passes; ++pass) {
    for (const Point cell : bank) smooth_bank(forest, cell, shore_level);
  }
}

}  // namespace

AlcoveDecorator puddle() {
  return {.name = "puddle", .required_rect = {7, 7}, .accepts = far_from_water, .decorate_alcove = dig_puddle};
}

}  // namespace tarnwick
