/*
 * Follows room templates from file to use: finding their door places, loading, stamping them into
 * a grid of codes or onto the map, refusing damaged files, filtering and browsing. The rooms come
 * from a `RoomFolder`, whose files are either loaded singly through `load_template` or scanned
 * into the game's library. Template cells count from the room's corner, so a stamped cell is the
 * template's cell plus the place where it is put.
 */
#include <gtest/gtest.h>

#include "game/base/cells.h"
#include "game/generators/built_cells.h"
#include "game/generators/templates/area_block.h"
#include "room_folder.h"
#include "util/text.h"

namespace tarnwick {
namespace {

class Templates : public testing::Test {
 protected:
  Scene scene{"@"};
  Game& game = scene.game;
  RoomFolder folder{game};
  const RoomFolder::Furniture study{{"bookcaseNS", {0, 1}}, {"window01W", {2, 0}}, {"chest02EW", {3, 2}}};
};

TEST_F(Templates, OfferDoorsOnlyInBareWallsWithRoomBehindThem) {
  folder.add("study", {5, 4}, study);
  // Corners are left out, and so are the walls that carry the bookcase at (0, 1) and the window at
  // (2, 0). The chest at (3, 2) stands right behind (3, 3) and (4, 2), which rules out those two
  // as well.
  const std::vector<TemplatePortal> expected{{{1, 0}, 0}, {{1, 3}, 0}, {{2, 3}, 0},
                                             {{3, 0}, 0}, {{4, 1}, 0}, {{0, 2}, 1}};
  EXPECT_EQ(folder.scan().rooms.at(0).header.portals, expected);
}

TEST_F(Templates, KeepAWallClosedThatCarriesTwoThings) {
  AreaBlock block = load_template(game, folder.add("alcove", {5, 4}, {{"window01W", {2, 0}}, {"cauldron01", {2, 0}}}));
  Grid<int> codes{{5, 4}, cells::DUNGEON};
  block.apply_map(codes, {0, 0});
  EXPECT_EQ(codes.at({2, 0}), cells::BLOCKED);
}

TEST_F(Templates, AreStampedWithEveryEntityOnItsTile) {
  AreaBlock block = load_template(game, folder.add("study", {5, 4}, study));
  // Loaded entities are not placed anywhere until the block is applied to a map.
  EXPECT_EQ(block.entities.front()->cell(), (Point{-1, -1}));

  Grid<int> codes{{6, 5}, cells::DUNGEON};
  // The offset of (1, 1) moves the bookcase from (0, 1) to (1, 2), the window from (2, 0) to (3,
  // 1) and the chest from (3, 2) to (4, 3).
  block.apply_map(codes, {1, 1});
  EXPECT_EQ(codes.at({1, 1}), cells::DUNGEON_WALL);
  EXPECT_EQ(codes.at({1, 2}), cells::BLOCKED);
  EXPECT_EQ(codes.at({3, 1}), cells::BLOCKED);
  EXPECT_EQ(codes.at({4, 3}), cells::OBJECT);

  const EntityRef in_the_way = scene.put("chest03NS", {23, 22});
  // The count covers the three pieces of furniture but not the ring of walls, which is not put on
  // the map either. The chest lands on (23, 22) and displaces the one already there.
  EXPECT_EQ(block.apply_area(game, {20, 20}, 5, true).size(), study.size());
  EXPECT_EQ(entity_at(game, {23, 22}, Layer::Object)->ident, "chest02EW");
  EXPECT_FALSE(in_the_way->on_map());
  EXPECT_FALSE(entity_at(game, {20, 20}, Layer::Wall));
  // The file was written with level 2, so the level passed in wins.
  EXPECT_EQ(game.map.level({24, 23}), 5);
  EXPECT_TRUE(game.map.has_ground({23, 22}));
  // The last column is 20 + 4 and the last row 20 + 3. Such rim cells get no ground, although the
  // exported map had a rug under its walls.
  EXPECT_FALSE(game.map.has_ground({24, 22}));
  EXPECT_FALSE(game.map.has_ground({23, 23}));
}

TEST_F(Templates, ThatAreDamagedAreRefused) {
  const std::string file = folder.add("room", {5, 4});
  const std::string sound = read_file(file);
  // Each copy spoils one aspect of a good file: its marker, a width that no longer agrees with the
  // rest, or an extra line at the end.
  const std::vector<std::string> damaged{
      replaced(sound, "CHUNKBYTES", "NOTHING"),
      replaced(sound, "[\"w\"] = 5", "[\"w\"] = 9"),
      replaced(sound, "h[\"size\"][\"w\"] = 5", "h[\"size\"][\"w\"] = 4"),
      sound + "e = {}\n",
  };
  for (const std::string& bytes : damaged) {
    write_file(file, bytes);
    EXPECT_THROW(load_template(game, file), Error);
  }

  // Unknown names are not treated as damage: the file still loads, only without the tiles and
  // entities that it cannot find.
  write_file(file, replaced(replaced(sound, "rrug", "../rrug"), "wall1brickNS", "nothing"));
  const AreaBlock block = load_template(game, file);
  EXPECT_FALSE(block.ground().has_ground({0, 0}));
  EXPECT_TRUE(block.entities.empty());
}

TEST_F(Templates, AreFoundBySizeTerrainAndTags) {
  folder.add("a", {5, 7}, {}, {.terrain = {"cave"}});
  folder.add("b", {7, 5}, {}, {.tags = {"town", "safe"}});
  // A file without the marker is passed over by the scan and does not stop it, so the library
  // holds two rooms.
  write_file(folder.path() + "c.template_export", "no marker");
  const Template& library = folder.scan();
  const auto found = [&](const TemplateFilter& filter) {
    std::string initials;
    for (const auto* entry : matching_templates(library.rooms, filter)) initials += entry->file[folder.path().size()];
    return initials;
  };
  EXPECT_EQ(found({}), "ab");
  EXPECT_EQ(found({.minsize = Size{5, 7}, .maxsize = Size{5, 7}}), "a");
  // Width and height are compared separately: room a fits the width of 7 but is 7 high, one more
  // than allowed.
  EXPECT_EQ(found({.maxsize = Size{7, 6}}), "b");
  EXPECT_EQ(found({.terrain = "cave"}), "a");
  // All the tags asked for must be present, and room b has only one of them.
  EXPECT_EQ(found({.tags = {"town", "spooky"}}), "");
  EXPECT_EQ(found({.notags = {"town"}}), "a");
}

TEST_F(Templates, AreBrowsedRoundForwardsButNotBackwards) {
  folder.add("a", {5, 5});
  folder.add("b", {6, 5});
  Template& library = folder.scan();
  std::string shown;
  for (const bool back : {true, false, false, false}) {
    library.cycle_templates(game, false, back);
    // Room b is 6 cells wide and has a wall at x 5, while room a ends at x 4. The last step, from
    // b to a, also depends on the walls of b being cleared away.
    shown += entity_at(game, {5, 0}, Layer::Wall) ? "b" : "a";
  }
  EXPECT_EQ(shown, "aaba");
  EXPECT_EQ(entity_at(game, {1, 0}, Layer::Wall)->outline, Outline::Neutral);
}

}  // namespace
}  // namespace tarnwick
