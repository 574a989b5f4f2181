/*
 * Joins the overworld to dungeon vaults and top caves by pairs of stairs, then deals the remaining
 * groves into four roles. The groves in forest.unused_vaults are the shared stock, and a grove is
 * struck off once it gets stairs. Dungeon vaults should be connected before the caves, which take
 * over a stair location that a vault has left. The roles come last, because dealing them empties
 * the stock.
 */
#include "game/generators/forest/vaults.h"

#include "game/base/game.h"
#include "game/generators/forest/ground.h"
#include "game/generators/forest/regions.h"
#include "game/generators/forest/stairs.h"

namespace tarnwick {
namespace {

constexpr Size room_for_stairs{5, 5};
constexpr int half_width = grown_overworld.w / 2;
constexpr int half_height = grown_overworld.h / 2;

// Draws without putting back, so the two differ; a shorter list gives fewer.
std::vector<Region*> two_of(Random& random, std::vector<Region*> regions) {
  std::vector<Region*> drawn;
  while (drawn.size() < 2 && !regions.empty()) drawn.push_back(*pop_random(random, regions));
  return drawn;
}

StairEnd overworld_end(Forest& forest, Region& region) {
  // Keeps a grove with stairs from being linked again or given a role. Chambers and halls pass
  // through here as well.
  remove_item(forest.unused_vaults, &region);
  return {place_stair_connection(forest, region, Climb::Down), grown_overworld};
}

void link_down_to(Forest& forest, const StairEnd& upper, Cave& cave, Region& region) {
  const StairEnd lower{place_stair_connection(forest, region, Climb::Up), cave.rect};
  assign_dungeon_stairs(upper, lower);
  cave.stairs.push_back(upper.stairs);
  cave.stairs.push_back(lower.stairs);
}

/// Answers the level of the grove that it took, or 0 when the quarter has none left.
int link_to_quarter(Forest& forest, Cave& cave, Region& region, Rect quarter) {
  // A grove belongs to the quarter that holds its first point, even if it reaches across the
  // border.
  auto groves =
      filtered(forest.unused_vaults, [&](const Region* grove) { return quarter.contains(grove->points.front()); });
  const auto grove = pop_random(forest.random, groves);
  if (!grove) return 0;
  link_down_to(forest, overworld_end(forest, **grove), cave, region);
  return level_for_region(forest, **grove);
}

// Does nothing when no vault has an open stair location left or the cave has no middle region to
// offer.
void link_to_spare_vault_exit(Forest& forest, Cave& cave) {
  Building* vault =
      first(forest.dungeon_vaults, [](const Building& each) { return !each.open_stair_locations.empty(); });
  if (!vault || cave.unused_regions.empty()) return;
  Region* region = *pop_front(cave.unused_regions);
  link_down_to(forest, {place_wall_stairs(forest.game, *vault, Climb::Down), vault->rect}, cave, *region);
}

// A region qualifies when one of its rects alone has room for the stairs; its total size does not
// count.
std::vector<Region*> stair_regions_from_west(Cave& cave) {
  const auto roomy = filtered(pointers_to(cave.regions), [](const Region* region) {
    return any_of(region->rects, [](Rect rect) { return is_at_least(rect, room_for_stairs); });
  });
  return sorted(roomy, [](const Region* a, const Region* b) { return a->points.front().x < b->points.front().x; });
}

void connect_top_cave(Forest& forest, Cave& cave, Rect west_quarter) {
  const auto regions = stair_regions_from_west(cave);
  require(regions.size() >= 2, "Not enough alcoves, try lowering threshold.");
  // The outermost regions are kept for the two quarters. With exactly two regions, nothing is left
  // for a spare vault exit.
  cave.unused_regions.assign(regions.begin() + 1, regions.end() - 1);

  const int east_level = link_to_quarter(forest, cave, *regions.back(), west_quarter.moved({half_width, 0}));
  const int west_level = link_to_quarter(forest, cave, *regions.front(), west_quarter);
  link_to_spare_vault_exit(forest, cave);
  // Whole-number average: 7 and 4 give 5. A quarter without a grove counts as 0, so 6 and 0 give
  // 3.
  cave.level = (east_level + west_level) / 2;
  forest.game.log.line("Conected cave of level {}", cave.level);
}

// The order of the tests decides: 12 gives a mushroom patch although it also divides by 3 and 2.
// Counting from 1, the first four vaults cover all four roles, and the first twelve give 3
// mushroom, 3 fruit, 2 enemy and 4 treasure vaults.
std::vector<Region*>& role_for(VaultRoles& roles, int counter) {
  if (counter % 4 == 0) return roles.mushroom_patches;
  if (counter % 3 == 0) return roles.fruit_patches;
  if (counter % 2 == 0) return roles.special_enemy_vaults;
  return roles.treasure_vaults;
}

}  // namespace

void connect_dungeon_vaults(Forest& forest) {
  forest.unused_vaults = sorted(forest.unused_vaults,
                                [](const Region* a, const Region* b) { return a->points.size() > b->points.size(); });
  // Up to two chambers and two halls are used up first, then the groves from the largest down.
  std::vector<Region*> candidates = two_of(forest.random, forest.chambers);
  insert_table(candidates, two_of(forest.random, forest.halls));
  insert_table(candidates, forest.unused_vaults);

  for (Building& under : forest.dungeon_vaults) {
    const auto over = pop_front(candidates);
    require(over, "there are more dungeon vaults than regions to enter them from");
    // The region drawn for this vault is passed over, but a grove stays in unused_vaults and can
    // still be used later.
    if (under.open_stair_locations.empty()) continue;
    const StairEnd upper = overworld_end(forest, **over);
    assign_dungeon_stairs(upper, {place_wall_stairs(forest.game, under, Climb::Up), under.rect});
    // Has to follow place_wall_stairs, as it looks at the staircases the building has by then.
    assign_stairs_to_rooms(under);
    // Keeps a pointer into dungeon_vaults, so that vector must not grow or move its elements from
    // here on. The vault's level is later taken from this pair.
    forest.over_under_vault_pairs.push_back({*over, &under});
  }
}

void connect_overworld_to_top_caves(Forest& forest) {
  require(forest.underground_caves.size() == 3, "a world needs exactly three caves");
  connect_top_cave(forest, forest.top_caves()[0], {0, 0, half_width, half_height});
  connect_top_cave(forest, forest.top_caves()[1], {0, half_height, half_width, half_height});
}

VaultRoles assign_vault_types(Forest& forest) {
  const Log& log = forest.game.log;
  log.line("Dividing {} unused vaults...", forest.unused_vaults.size());
  require(forest.unused_vaults.size() >= 4, "Too few vaults remaining! TODO: Use some alcoves.");

  VaultRoles roles;
  int counter = 0;
  for (Region* vault : shuffled(forest.random, forest.unused_vaults)) role_for(roles, ++counter).push_back(vault);
  forest.unused_vaults.clear();

  log.line("{} mushroom patches.", roles.mushroom_patches.size());
  log.line("{} fruit patches.", roles.fruit_patches.size());
  log.line("{} special enemy vaults.", roles.special_enemy_vaults.size());
  log.line("{} treasure vaults.", roles.treasure_vaults.size());
  return roles;
}

}  // namespace tarnwick
