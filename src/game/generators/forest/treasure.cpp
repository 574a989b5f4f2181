/*
 * Spreads treasure, locks and keys over the world in three stages: caves and dungeon vaults, then
 * the dungeon stacks, then the overworld. Each stage resets the pools in game.treasure, and each
 * TreasurePass reads what is left there when it is constructed, so a pass has to be built after
 * its pools are opened. One Locksmith serves all the passes. The chests it locked along the way
 * receive the sword pieces at the end, and its keys then move into the forest.
 */
#include "game/generators/forest/treasure.h"

#include "game/base/game.h"
#include "game/character/containers.h"
#include "game/generators/forest/ground.h"
#include "game/generators/forest/regions.h"
#include "game/generators/forest/treasure_pass.h"
#include "game/treasure/pgc_treasure.h"
#include "game/treasure/unique_treasure.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr std::array chest_idents{"chest02EW", "chest02NS", "chest03EW", "chest03NS", "chest06EW", "chest06NS"};
constexpr int least_level_for_a_sword = 5;

// Points at the building itself, because TreasurePass finds its hoards by the addresses of the
// rooms. The buildings must stay where they are in memory until the pass is done.
struct Area {
  const Building* building;
  // Chance for each draw on a closed container to lock it. Zero also keeps the doors of treasure
  // rooms unlocked.
  double lock_rate;
};

void open_pools(Game& game, std::string_view title, TreasureMode mode) {
  const std::string stars(title.size(), '*');
  game.log.line("\n{}\n{}\n{}\n", stars, title, stars);
  game.treasure.reset(mode);
  game.treasure.gen_all(mode == TreasureMode::Indoor);
}

// The share is an average over all the areas, so the last must be collected before it is worked
// out, and it must be known before the first is filled.
void share_among(TreasurePass& pass, const std::vector<Area>& areas) {
  for (const Area& area : areas) pass.collect_containers_for_dungeon(*area.building);
  pass.calculate_treasure_per_container();
  for (const Area& area : areas) pass.generate_treasure_in_dungeon(*area.building, area.lock_rate);
}

void vault_pass(Forest& forest, Locksmith& locksmith) {
  open_pools(forest.game, "******************** Generating Treasure for Vaults ********************",
             TreasureMode::Vault);
  std::vector<Area> areas;
  for (Cave& cave : forest.underground_caves) {
    if (!cave.building) continue;
    cave.building->level = cave.level + 1;
    areas.push_back({&*cave.building, 0.3});
  }
  // Only vaults that connect_dungeon_vaults paired get a level and treasure here. The level is
  // that of the region above.
  for (const VaultPair& pair : forest.over_under_vault_pairs) {
    pair.under_vault->level = level_for_region(forest, *pair.over_vault);
    areas.push_back({pair.under_vault, 0.2});
  }
  TreasurePass pass{forest.game, locksmith};
  share_among(pass, areas);
  pass.log_unused();
}

void dungeon_pass(Forest& forest, Locksmith& locksmith) {
  open_pools(forest.game, "******************* Generating Treasure for Dungeons *******************",
             TreasureMode::Indoor);
  std::vector<Area> areas;
  for (int floor = length(forest.hell_dungeon); floor >= 1; --floor)
    areas.push_back({&forest.hell_dungeon[floor - 1], 0.5});
  for (const DungeonStack& stack : forest.dungeons) {
    // Deepest floor first, with more locks further down: floor 1 has a rate of 0.15 and floor 4
    // one of 0.3.
    for (int floor = length(stack); floor >= 1; --floor) areas.push_back({&stack[floor - 1], 0.1 + 0.05 * floor});
  }
  TreasurePass pass{forest.game, locksmith};
  share_among(pass, areas);
  pass.log_unused();
}

void fill_decorations(const Forest& forest, Locksmith& locksmith, const std::vector<AlcoveSite>& decorations) {
  // Nothing is collected for this pass, so it has no average to share by and falls back on the
  // minimum of one item.
  TreasurePass pass{forest.game, locksmith};
  for (const bool in_caves : {true, false}) {
    for (const AlcoveSite& site : decorations) {
      const bool is_in_a_cave = biome_for_region(forest, *site.region) == Biome::Cave;
      if (is_in_a_cave == in_caves) pass.generate_treasure_in_rect(site.rect, site.level);
    }
  }
}

void fill_vault_with_treasure(const Forest& forest, Region& vault) {
  vault.level = level_for_region(forest, vault);
  auto locations = shuffled(forest.random, clear_dry_locations(forest, vault));
  // Each chest uses up its location, so two never share a cell, and a small vault may get fewer
  // chests than were rolled.
  for (int count = 1 + forest.random.roll(3); count > 0 && !locations.empty(); --count) {
    const EntityRef chest = put_scenery(forest.game, random_item(forest.random, chest_idents), *pop_front(locations));
    forest.game.treasure.fill_container(*chest, *vault.level);
  }
}

void generate_treasure_in_castles(Forest& forest, TreasurePass& pass) {
  std::vector<Area> areas;
  const auto add = [&](Building& house, double lock_rate) {
    house.level = std::min(forest.dmap[house.rect.origin()], highest_level);
    areas.push_back({&house, lock_rate});
  };
  add(forest.reserved.tower, 0.5);
  // At rate 0 no container is locked, but doors on optional portals still are.
  add(forest.reserved.cottage, 0);
  for (Building& house : forest.reserved.town) add(house, 0.5);
  for (Building& house : forest.reserved.village) add(house, 0.5);
  // Must be set before share_among, since containers are sorted into kinds while they are
  // collected.
  pass.books_in_chests = true;
  share_among(pass, areas);
}

void hide_sword_pieces(Random& random, const Locksmith& locksmith,
                       const std::vector<std::optional<SwordPieces>>& swords) {
  auto chests = filtered(shuffled(random, locksmith.locked_chests), [](const LockedChest& each) {
    return each.level >= least_level_for_a_sword && ContainerSpace(*each.chest) > 0;
  });
  for (const auto& sword : swords) {
    // Both pieces of a sword are hidden or neither: with three chests left, the first sword takes
    // two and the second stays out.
    if (!sword || chests.size() < 2) return;
    for (const EntityRef& piece : {sword->hilt, sword->blade}) ContainerStow(*pop_front(chests)->chest, piece);
  }
}

}  // namespace

void generate_treasure(Forest& forest, const std::vector<AlcoveSite>& decorations,
                       const std::vector<Region*>& treasure_vaults) {
  Game& game = forest.game;
  game.pgc_treasure.reset();
  Locksmith locksmith{game};
  const std::vector swords{game.unique_treasure.make_sword_pieces(), game.unique_treasure.make_sword_pieces()};

  vault_pass(forest, locksmith);
  dungeon_pass(forest, locksmith);

  open_pools(game, "******************* Generating Treasure for Overworld ******************", TreasureMode::Outdoor);
  fill_decorations(forest, locksmith, decorations);
  for (Region* vault : treasure_vaults) fill_vault_with_treasure(forest, *vault);
  game.log.line("Generating treasure in castles.");
  // Built only now, so that its lists are read after the decorations and vaults have been served.
  TreasurePass castles{game, locksmith};
  generate_treasure_in_castles(forest, castles);
  hide_sword_pieces(forest.random, locksmith, swords);
  castles.log_unused();
  forest.keys = std::move(locksmith.keys);
}

}  // namespace tarnwick
