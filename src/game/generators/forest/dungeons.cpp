/*
 * Builds the enclosed buildings underground: separate vaults, and three stacks of floors joined by
 * stairs. divide_dungeon_floors hands out the areas as floors with nothing but a rect, and
 * make_dungeon_stacks then builds them in place. Two stacks lead from the top caves down to the
 * bottom cave, and the hell stack hangs below that cave. Each staircase in a cave uses up one
 * entry of the cave's unused_regions, which the stacks share.
 */
#include "game/generators/forest/dungeons.h"

#include "game/base/game.h"
#include "game/generators/forest/ground.h"
#include "game/generators/forest/plots.h"
#include "game/generators/forest/progress.h"
#include "game/generators/forest/stairs.h"
#include "host/map/map.h"
#include "util/dice.h"
#include "util/text.h"

namespace tarnwick {
namespace {

constexpr Size smallest_vault{9, 9};
constexpr int plinth_height = 5;

struct StackPlan {
  Cave& above;
  /// Null for the stack that ends the world.
  Cave* below;
  WallType wall_type;
  int first_level;
};

Building put_enclosed_building(Forest& forest, const BuildingDescription& description, Rect area) {
  Game& game = forest.game;
  // Clearing the area first keeps the building's own entities from being removed along with the
  // old ones.
  game.map.remove_entities(area);
  Building building = put_building(forest, description, area);
  building.open_stair_locations = locations_in_dungeon_for_stairs(game, building);
  light_sources_in_rect(game, area);
  for (const Point cell : area) game.map.set_level(cell, game.map.level(cell) + plinth_height);
  return building;
}

Building put_dungeon_vault(Forest& forest, Rect area, int exits) {
  require(is_at_least(area, smallest_vault), "a dungeon vault must measure at least 9 x 9");
  const WallType wall_type = d3.roll(forest.random) == 3 ? WallType::GreyBrick : WallType::LightBrick;
  return put_enclosed_building(forest, {.walls = {wall_type}, .enclosed_exits = exits, .different_rooms_exits = true},
                               area);
}

StairEnd floor_end(Game& game, Building& floor, Climb dir) { return {place_wall_stairs(game, floor, dir), floor.rect}; }

int largest_area(const Region* region) {
  return region->rects.empty() ? 0 : largest_first(region->rects).front().area();
}

/// In the roomiest of the cave's unused regions.
StairEnd cave_end(Forest& forest, Cave& cave, Climb dir) {
  auto& unused = cave.unused_regions;
  // A region without rects counts as 0 and sorts last. The list holds pointers into the cave's
  // regions, so those must not be moved in memory while it is in use.
  unused = sorted(unused, [](const Region* a, const Region* b) { return largest_area(a) > largest_area(b); });
  const auto region = pop_front(unused);
  require(region, "Region is nil!");
  require(unused.empty() || largest_area(*region) > 0, "no region of the cave has room for stairs");
  return {place_stair_connection(forest, **region, dir), cave.rect};
}

void connect_dungeon_floors(Game& game, Building& upper, Building& lower) {
  // Holding the first end in a variable fixes which staircase is placed first, because C++ leaves
  // the order of evaluating two arguments open.
  const StairEnd upper_end = floor_end(game, upper, Climb::Down);
  assign_dungeon_stairs(upper_end, floor_end(game, lower, Climb::Up));
}

void connect_dungeon_upwards(Forest& forest, Building& floor, Cave& cave) {
  const StairEnd lower_end = floor_end(forest.game, floor, Climb::Up);
  assign_dungeon_stairs(cave_end(forest, cave, Climb::Down), lower_end);
}

void connect_dungeon_downwards(Forest& forest, Building& floor, Cave& cave) {
  const StairEnd upper_end = floor_end(forest.game, floor, Climb::Down);
  assign_dungeon_stairs(upper_end, cave_end(forest, cave, Climb::Up));
}

void grade_floors(DungeonStack& floors, int first_level) {
  // The last floor stays one step short of hell_level. From level 4, with 6 levels to go and 4
  // floors, the step is 1.5 and the floors get 4, 5, 7 and 8. In the hell stack the step is 0, so
  // each floor is at hell_level.
  const double step = static_cast<double>(hell_level - first_level) / length(floors);
  double level = first_level;
  for (Building& floor : floors) {
    floor.level = static_cast<int>(level);
    level = std::min<double>(level + step, hell_level);
  }
}

void make_dungeon_floors(Forest& forest, Progress& progress, DungeonStack& floors, const StackPlan& plan) {
  progress.update_progress("Building dungeons");
  for (std::size_t index = 0; index < floors.size(); ++index) {
    progress.update_last_progress(fmt::format("Building dungeon floor @{}@/{}", index + 1, floors.size()));
    // The last floor of a stack with no cave below has only stairs up, so it gets one exit.
    const bool dead_end = index + 1 == floors.size() && !plan.below;
    floors[index] = put_enclosed_building(forest, {.walls = {plan.wall_type}, .enclosed_exits = dead_end ? 1 : 2},
                                          floors[index].rect);
    if (index > 0) connect_dungeon_floors(forest.game, floors[index - 1], floors[index]);
  }
  // Grading waits until the loop is done, because each built floor replaces the whole entry and a
  // level set earlier would be lost.
  grade_floors(floors, plan.first_level);
  connect_dungeon_upwards(forest, floors.front(), plan.above);
  if (plan.below) connect_dungeon_downwards(forest, floors.back(), *plan.below);
  // Comes after the last staircase of the stack, so that the rooms are matched with all of them.
  // The peopling of the floors later picks rooms by has_stairs.
  for (Building& floor : floors) assign_stairs_to_rooms(floor);
  progress.update_last_progress(fmt::format("Built {} dungeon floors", floors.size()));
}

}  // namespace

void make_dungeon_vaults(Forest& forest, Progress& progress, const std::vector<Rect>& areas) {
  auto& vaults = forest.dungeon_vaults;
  progress.update_progress("Building vaults");
  for (const Rect area : largest_first(areas)) {
    progress.update_last_progress(fmt::format("Building vault @{}@/{}", vaults.size() + 1, areas.size()));
    vaults.push_back(put_dungeon_vault(forest, area, vaults.empty() ? 2 : 1));
  }
  progress.update_last_progress(fmt::format("Built {} dungeon vaults", vaults.size()));
}

void divide_dungeon_floors(Forest& forest, const std::vector<Rect>& areas) {
  require(areas.size() >= 3, "Not enough dungeons to connect with caves!");
  auto next = areas.begin();
  const auto deal_to = [&](DungeonStack& stack) { stack.push_back({.rect = *next++}); };
  deal_to(forest.hell_dungeon);

  // One area has gone to hell, and each round deals one to both stacks. With 8 areas the depth is
  // 3.5: three rounds deal 6, and the one left over becomes a second hell floor. With 7 areas the
  // depth is 3 and hell has a single floor.
  const double depth = (length(areas) - 1) / 2.0;
  forest.game.log.line("Dungeons have {} floors.", number_text(depth));
  require(depth >= 2, "Not enough dungeons to make a deep bottom cave!");
  for (int floor = 1; floor <= depth; ++floor) {
    for (DungeonStack& stack : forest.dungeons) deal_to(stack);
  }
  if (next != areas.end()) deal_to(forest.hell_dungeon);
  forest.game.log.line("HELL has {} levels...", forest.hell_dungeon.size());
}

void make_dungeon_stacks(Forest& forest, Progress& progress) {
  Cave& first = forest.top_caves()[0];
  Cave& second = forest.top_caves()[1];
  Cave& bottom = forest.bottom_cave();
  bottom.level = hell_level;
  // Filled before the first stack is built, because all three stacks take a region of this cave
  // for their stairs. The lists of the top two caves must be filled before the call.
  bottom.unused_regions = pointers_to(bottom.regions);
  make_dungeon_floors(forest, progress, forest.dungeons[0], {first, &bottom, WallType::DarkBrick, first.level});
  make_dungeon_floors(forest, progress, forest.dungeons[1], {second, &bottom, WallType::BrownBrick, second.level});
  make_dungeon_floors(forest, progress, forest.hell_dungeon, {bottom, nullptr, WallType::DarkStone, hell_level});
}

}  // namespace tarnwick
