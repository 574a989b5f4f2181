/*
 * Takes the forest generator apart and runs its steps one at a time: distance maps, roads, sounds,
 * sorting of regions, dungeon floors, stairs, alcoves and creatures. Most steps read and change
 * one shared `Forest`, so a test fills in just the fields that its step reads and then looks at
 * the lists, maps and entities that the step leaves behind. The fixture supplies that forest on an
 * open field of five by five cells, counted from (1, 1).
 */
#include "game/generators/forest/forest.h"

#include <gtest/gtest.h>

#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/character/npc.h"
#include "game/character/party.h"
#include "game/generators/built_cells.h"
#include "game/generators/forest/alcove_decorators/decorators.h"
#include "game/generators/forest/dungeons.h"
#include "game/generators/forest/enemies.h"
#include "game/generators/forest/ground.h"
#include "game/generators/forest/maps.h"
#include "game/generators/forest/parties.h"
#include "game/generators/forest/regions.h"
#include "game/generators/forest/stairs.h"
#include "game/generators/forest/vaults.h"
#include "game/support/scene.h"
#include "host/growers/grid_operations.h"
#include "host/map/map.h"

namespace tarnwick {
namespace {

class ForestSteps : public testing::Test {
 protected:
  static constexpr Rect glade{1, 1, 5, 5};

  // The points are all the same default cell, which is enough for steps that look at how many
  // points a region has and not at where they lie.
  Region& add_region(std::size_t points, std::size_t neighbours = 1) {
    return forest.regions.emplace_back(Region{{std::vector<Point>(points), std::vector<int>(neighbours)}});
  }
  Region& add_glade() { return forest.regions.emplace_back(Region{{vacant_cells(game, glade)}}); }

  Scene scene{".....", ".....", ".....", ".....", "....."};
  // Members are initialised in the order of their declaration: `game` refers into `scene`, and
  // `forest` is built from `game`, so these three must keep their order.
  Game& game = scene.game;
  Forest forest{game};
};

TEST(ForestMaps, DistancesBecomeLevelsOnlyWhereTheForestIsReached) {
  Grid<int> dmap{grown_world_size};
  build_dmap(dmap);
  EXPECT_EQ(dmap, Grid<int>{grown_world_size});

  // The reached cells fit a division by 20 that rounds down: 200 gives 10, and 119 gives 5 rather
  // than 6. A blocked cell stays blocked, and the one at x 192 keeps its raw 400 because it lies
  // outside the converted part.
  const std::vector<std::tuple<Point, int, int>> cases{
      {{1, 1}, 200, 10}, {{2, 1}, 119, 5}, {{3, 1}, dmap_blocked, dmap_blocked}, {{192, 1}, 400, 400}};
  for (const auto& [cell, distance, level] : cases) dmap[cell] = distance;
  build_dmap(dmap);
  for (const auto& [cell, distance, level] : cases) EXPECT_EQ(dmap[cell], level) << distance;
}

TEST(ForestMaps, RoadsStopShortOfTheirEnds) {
  const auto all = [](Point) { return true; };
  Grid<int> map{{15, 2}};
  // Of the first path's 15 cells only those at 6 and 7 become road, so six are left out at its
  // start and seven at its end. The path of 14 cells in the second row is too short to draw any
  // road.
  draw_town_roads({cells_where({0, 0, 15, 1}, all), cells_where({0, 1, 14, 1}, all)}, map);
  EXPECT_EQ(cells_where(map.bounds(), [&](Point cell) { return map[cell] == cells::ROAD; }),
            (std::vector<Point>{{6, 0}, {7, 0}}));
}

TEST_F(ForestSteps, CellsSoundLikeWhatTheyAre) {
  // A value of 10 is silence: the cell whose stream value is lowered to 9 hears the stream at
  // level 1, and the cave cell, left at 10, hears it at 0.
  forest.stream_sound.fill(10);
  forest.shore_sound.fill(10);
  forest.map[{1, 1}] = cells::WATER_SHALLOW;
  forest.stream_sound[{1, 1}] = 9;
  forest.map[{2, 1}] = cells::CAVE;
  // Both columns hold the same open ground, so the different environments expected below come from
  // the position alone.
  forest.map[{191, 1}] = forest.map[{192, 1}] = cells::OPEN;
  generate_env_map(forest);

  const auto heard = [&](int x) { return game.env.map.at({x, 1}); };
  EXPECT_EQ(heard(1), (EnvCell{0, AmbientLevels{{1, 0, 0, 10}}, Footstep::Water}));
  EXPECT_EQ(heard(2), (EnvCell{1, AmbientLevels{{0, 0, 10, 0}}, Footstep::Cave}));
  EXPECT_EQ(heard(191), (EnvCell{0, AmbientLevels{{0, 0, 0, 10}}, Footstep::Grass}));
  EXPECT_EQ(heard(192).environment, 1);
}

TEST_F(ForestSteps, RegionsAreSortedBySizeAndASmallThoroughfareIsNoVault) {
  // The sizes sit on both sides of each limit: 121 is the largest vault, 122 to 363 are chambers,
  // 364 to 1936 halls, and 1937 is open. The empty region lands on none of the four lists, and
  // neither does the second region of 121 points, which has two neighbours.
  for (const std::size_t points : {0, 121, 122, 363, 364, 1936, 1937}) add_region(points);
  add_region(121, 2);
  categorize_regions(forest);

  const auto sizes = [](const std::vector<Region*>& list) {
    return sorted(transformed_array(list, [](const Region* region) { return length(region->points); }));
  };
  EXPECT_EQ(sizes(forest.unused_vaults), std::vector{121});
  EXPECT_EQ(sizes(forest.chambers), (std::vector{122, 363}));
  EXPECT_EQ(sizes(forest.halls), (std::vector{364, 1936}));
  EXPECT_EQ(sizes(forest.open_regions), std::vector{1937});
}

TEST_F(ForestSteps, LeftoverVaultsShareTheRolesAndThreeAreTooFew) {
  for (int count = 0; count < 12; ++count) add_region(20);
  forest.unused_vaults = pointers_to(forest.regions);
  const VaultRoles roles = assign_vault_types(forest);
  EXPECT_EQ((std::array{length(roles.treasure_vaults), length(roles.fruit_patches), length(roles.mushroom_patches),
                        length(roles.special_enemy_vaults)}),
            (std::array{4, 3, 3, 2}));

  // The three fruit patches double as a short list of leftovers. A list of three is refused with
  // an error instead of leaving some role without a vault.
  forest.unused_vaults = roles.fruit_patches;
  EXPECT_THROW(assign_vault_types(forest), Error);
}

TEST_F(ForestSteps, FloorsAreDealtToHellAndThenToBothStacksInTurn) {
  std::vector<Rect> areas;
  // Each area carries its number in x, so the lists below show where it went: the first and the
  // last go to hell, and 2, 3, 4 and 5 alternate between the two stacks.
  for (int x = 1; x <= 6; ++x) areas.push_back({x, 0, 1, 1});
  divide_dungeon_floors(forest, areas);

  const auto numbers = [](const DungeonStack& stack) {
    return transformed_array(stack, [](const Building& floor) { return floor.rect.x; });
  };
  EXPECT_EQ(numbers(forest.hell_dungeon), (std::vector{1, 6}));
  EXPECT_EQ(numbers(forest.dungeons[0]), (std::vector{2, 4}));
  EXPECT_EQ(numbers(forest.dungeons[1]), (std::vector{3, 5}));

  areas.resize(4);
  EXPECT_THROW(divide_dungeon_floors(forest, areas), Error);
}

TEST_F(ForestSteps, ARegionWithoutAFreeRectGetsACryptGateInTheOpen) {
  Region& region = add_glade();
  region.rects = {glade};
  // One marked corner cell is enough to spoil the region's only rect, which leaves the step to
  // look for a single cell.
  forest.mark_feature({1, 1, 1, 1});
  // With these rocks and the marked corner, (3, 3) is the only cell of the glade whose eight
  // neighbours are all inside it and clear. The cell (2, 3), for example, touches the rock at (1,
  // 3).
  for (const Point cell : {Point{1, 3}, Point{3, 1}, Point{5, 3}, Point{3, 5}}) scene.put("rocks01", cell);

  const EntityRef gate = place_stair_connection(forest, region, Climb::Down);
  EXPECT_EQ(gate->ident, "crypt01");
  EXPECT_EQ(gate->cell(), (Point{3, 3}));
  EXPECT_TRUE(forest.is_feature({4, 4}));

  const Rect below{200, 10, 20, 20};
  const EntityRef ladder = scene.put("ladder", {5, 5});
  // Each end learns the other's cell and the zone to show on arrival, so both entities must
  // already stand on the map when they are joined.
  assign_dungeon_stairs({gate, grown_overworld}, {ladder, below});
  EXPECT_EQ(gate->route->location, ladder->cell());
  EXPECT_EQ(gate->route->minimap_zone, below);
  EXPECT_EQ(ladder->name, "stairs up");
  EXPECT_EQ(ladder->route->minimap_zone, grown_overworld);
}

TEST_F(ForestSteps, AWarpStoneIsRefusedNearAnother) {
  const Region& region = add_glade();
  const GrownAlcove alcove{region.points, {{1, 1, 3, 3}}};
  const AlcoveDecorator stone = black_stone(grown_overworld);
  const auto site = stone.validate(forest, region, alcove);
  ASSERT_TRUE(site);
  stone.decorate_alcove(forest, *site);

  // Wiping the marks takes away the record that this ground is in use, so the refusal that follows
  // has to come from the stone itself, which still stands nearby.
  forest.feature_map.fill(0);
  EXPECT_FALSE(stone.validate(forest, region, {region.points, {{3, 3, 3, 3}}}));
}

TEST_F(ForestSteps, NoCreatureStandsOnTheWarpStoneOfACave) {
  forest.underground_caves.resize(3);
  // The reference is taken after the resize, because growing the container later could move the
  // caves and leave it dangling.
  Cave& cave = forest.underground_caves.back();
  cave.rect = grown_overworld;
  cave.level = hell_level - 1;
  Region& region = cave.regions.emplace_back(Region{{vacant_cells(game, glade)}});
  region.biome = Biome::Cave;
  // So small that the band stands on most of it.
  region.alcoves = {{vacant_cells(game, {1, 1, 3, 3}), {{1, 1, 3, 3}}}};
  generate_enemies_in_caves(forest);

  const auto stones = cells_where(glade, [&](Point cell) {
    const EntityRef object = entity_at(game, cell, Layer::Object);
    return object && object->name == "warp stone";
  });
  // This has to stop the test when it fails, since `stones.front()` on an empty list is undefined.
  ASSERT_EQ(stones.size(), 1u);
  EXPECT_FALSE(standing_creature_at(game, stones.front()));
  EXPECT_FALSE(game.npc.parties.empty());
}

TEST_F(ForestSteps, AChamberAboveAVaultIsPeopledAsOnePlace) {
  // Ten alcoves of two cells: three of them get a party, however often the region is listed.
  Region& chamber = add_region(0);
  chamber.level = 2;
  chamber.biome = Biome::Forest;
  chamber.race = FamilyKey::Kobolds;
  // Two alcoves fit in each row without sharing a cell: pair 7 starts at (2, 3) and covers (2, 3)
  // and (3, 3).
  for (int pair = 0; pair < 10; ++pair) {
    const Point left{pair % 2 * 2, pair / 2};
    chamber.alcoves.push_back({{left, {left.x + 1, left.y}}});
  }
  forest.chambers = {&chamber};
  // The chamber is now listed twice, and the vault below it is null. Peopling it once per listing
  // would give more than the three parties expected.
  forest.over_under_vault_pairs = {{&chamber, nullptr}};
  const std::size_t before = game.npc.parties.size();
  generate_enemies_in_overworld(forest);
  EXPECT_EQ(game.npc.parties.size() - before, 3u);
}

TEST_F(ForestSteps, MembersWithoutAFreeCellLeaveTheirParty) {
  scene.put("rocks01", {1, 1});
  // The rocks leave two of the three cells free, and the party ends with two members: whoever
  // finds no cell is taken off the list rather than kept without a place.
  const PartyRef party = create_enemy_party(game, {{1, 1}, {2, 1}, {3, 1}}, {FamilyKey::Kobolds, 1, 9});
  const auto cells = transformed_array(party->members, [](const EntityRef& member) { return member->cell(); });
  EXPECT_EQ(sorted(cells), (std::vector<Point>{{2, 1}, {3, 1}}));
}

}  // namespace
}  // namespace tarnwick
