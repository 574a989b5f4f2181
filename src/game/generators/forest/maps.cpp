/*
 * Grows the forest into the grids that a Forest holds and carries the result over to the game's
 * map and environment. build_maps comes first: it runs the grower step by step, scales the
 * distances and draws the roads. apply_heightmap, generate_env_map and log_distance_map only read
 * those grids, so they pass on whatever was last written there.
 */
#include "game/generators/forest/maps.h"

#include "game/base/env.h"
#include "game/base/game.h"
#include "game/generators/built_cells.h"
#include "game/generators/forest/progress.h"
#include "game/generators/generator.h"
#include "host/growers/grid_operations.h"
#include "host/map/map.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr int loudest = 10;

EnvCell surroundings(const Forest& forest, Point cell) {
  const int code = forest.map[cell];
  const bool wading = code == cells::WATER_FLOWING || code == cells::WATER_SHALLOW;

  AmbientLevels sounds;
  // A grid value of 3 gives a loudness of 7, and one of 10 or more gives silence instead of a
  // negative level.
  sounds[AmbientLoop::Stream] = std::max(0, loudest - forest.stream_sound[cell]);
  sounds[AmbientLoop::Shore] = std::max(0, loudest - forest.shore_sound[cell]);
  if (code == cells::CAVE) sounds[AmbientLoop::Cave] = loudest;
  if (code == cells::OPEN || code == cells::ROAD || wading) sounds[AmbientLoop::Night] = loudest;

  Footstep footstep = Footstep::Cave;
  if (code == cells::OPEN) footstep = Footstep::Grass;
  if (wading) footstep = Footstep::Water;

  // Cells outside grown_overworld count as underground whatever their code.
  const bool underground = code == cells::CAVE || !grown_overworld.contains(cell);
  return {.environment = underground ? 1 : 0, .sounds = sounds, .footstep = footstep};
}

}  // namespace

GrownForest build_maps(Forest& forest, Progress& progress) {
  ForestGrower grower{
      forest.random,
      {forest.map, forest.dmap, forest.meta, forest.hmap, forest.biome, forest.stream_sound, forest.shore_sound}};
  // The name is shown before the step runs, so the player reads what is under way.
  while (const auto step = grower.next_step_name()) {
    progress.update_progress(std::string{*step});
    grower.run_next_step();
  }
  const GrownForest& grown = grower.results();
  for (const GrownRegion& region : grown.regions) forest.regions.push_back({region});
  build_dmap(forest.dmap);
  draw_town_roads(grown.roads.town_roads, forest.map);
  return grown;
}

void build_dmap(Grid<int>& dmap) {
  const auto reached =
      cells_where(overlap(grown_overworld, dmap.bounds()), [&](Point cell) { return dmap[cell] < dmap_blocked; });
  int dmax = 0;
  for (const Point cell : reached) dmax = std::max(dmax, dmap[cell]);
  // With no cell reached, or only cells at 0, there is nothing to scale and the division below
  // would be by zero.
  if (dmax == 0) return;
  // Multiplying first keeps the fraction: with a farthest value of 40, a cell at 25 becomes 25 *
  // 10 / 40 = 6, while 25 / 40 would already be 0.
  for (const Point cell : reached) dmap[cell] = dmap[cell] * highest_level / dmax;
}

void draw_town_roads(const std::vector<std::vector<Point>>& roads, Grid<int>& map) {
  constexpr std::size_t longest_undrawn = 14;
  constexpr std::size_t bare_start = 6;
  constexpr std::size_t bare_end = 7;
  for (const auto& road : roads) {
    if (road.size() <= longest_undrawn) continue;
    // A road of 15 cells gets only indices 6 and 7. The length check above also keeps the unsigned
    // subtraction from wrapping.
    for (std::size_t index = bare_start; index < road.size() - bare_end; ++index) map.at(road[index]) = cells::ROAD;
  }
}

void apply_heightmap(const Forest& forest) {
  for (const Point cell : forest.hmap.bounds()) forest.game.map.set_level(cell, forest.hmap[cell]);
}

void generate_env_map(const Forest& forest) {
  create_environment_map(forest.game);
  for (const Point cell : forest.map.bounds()) forest.game.env.map.at(cell) = surroundings(forest, cell);
}

void log_distance_map(const Forest& forest) {
  constexpr std::string_view digits = "0123456789ABCDEF";
  print_grid(forest.game.log, forest.dmap, [&](int value) {
    return value >= 0 && value < length(digits) ? digits[static_cast<std::size_t>(value)] : ' ';
  });
}

}  // namespace tarnwick
