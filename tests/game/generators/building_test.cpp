/*
 * Checks how buildings are planned, joined and turned into walls and doors on the map. Plans are
 * grids of cell codes, which drawn and drawing convert from and to rows of signs, so that inputs
 * and results can be read as pictures. A plan counts its cells from its own corner, while exits
 * and entities use map positions, and site is the offset between the two. The tests follow the
 * stages: planning with make_dungeon, joining rooms with connect_dungeon_regions, finding the
 * paths between exits, and laying entities with place_wall_entities.
 */
#include "game/generators/buildings/building.h"

#include <gtest/gtest.h>

#include "game/base/cells.h"
#include "game/generators/buildings/building_paths.h"
#include "game/generators/buildings/joining.h"
#include "game/generators/buildings/walls.h"
#include "game/generators/built_cells.h"
#include "game/generators/forest/plots.h"
#include "game/persistence/entity_archive.h"
#include "host/growers/grid_operations.h"
#include "room_folder.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

using Rows = std::vector<std::string>;

// Sign and code belong together by position, so # at index 1 is DUNGEON_WALL and the space at
// index 6 is OPEN. A new sign needs its code at the same index.
constexpr std::string_view signs = ".#+oWO ";
constexpr std::array<int, 7> codes{cells::DUNGEON, cells::DUNGEON_WALL,    cells::DOOR, cells::OBJECT,
                                   cells::BLOCKED, cells::BLOCKING_OBJECT, cells::OPEN};

// Fills the grid in one run, row after row, so each row must be as long as the first or the cells
// after it shift. An unknown sign makes at throw.
Grid<int> drawn(const Rows& rows) {
  Grid<int> map{{length(rows.front()), length(rows)}};
  auto cell = map.begin();
  for (const std::string& row : rows) {
    for (const char sign : row) *cell++ = codes.at(signs.find(sign));
  }
  return map;
}

Rows drawing(const Grid<int>& map) {
  Rows rows;
  for (const Point cell : map.bounds()) {
    if (cell.x == 0) rows.emplace_back();
    // A code that is not in the table gives the index just past the last sign, so at throws
    // instead of drawing something misleading.
    rows.back() += signs.at(static_cast<std::size_t>(std::find(codes.begin(), codes.end(), map[cell]) - codes.begin()));
  }
  return rows;
}

// The cells are map positions, and corners are left out because no exit can be cut there.
PortalGroup left_and_top_walls(Rect rect) {
  return filtered(rim_without_corners(rect), [&](Point cell) { return cell.x == rect.x || cell.y == rect.y; });
}

// Members are built in the order they are declared: game refers into scene, and folder is given
// game, so this order has to stay.
class Buildings : public testing::Test {
 protected:
  Scene scene{"@"};
  Game& game = scene.game;
  RoomFolder folder{game};
  static constexpr Point site{20, 30};

  std::string ident_at(Point cell) const {
    // The last entity on the cell is the one reported, so an object in front of a wall hides the
    // wall's ident. An empty cell gives an empty string.
    const auto there = entities_at(game, site + cell);
    return there.empty() ? "" : there.back()->ident;
  }
};

TEST_F(Buildings, FloorsAreOneWalkableWholeWithTheirExitsInDifferentRooms) {
  // The cells of this rectangle serve as sizes, which gives a template for each width and height
  // from 5 to 11.
  for (const Point size : Rect{5, 5, 7, 7}) {
    folder.add(fmt::format("{}x{}", size.x, size.y), {size.x, size.y},
               {{"bookcaseNS", {0, 2}}, {"window01W", {2, 0}}, {"anvil01", {2, 2}}});
  }
  folder.scan();

  const Rect rect{site.x, site.y, 26, 22};
  int built = 0;
  for (std::uint64_t seed = 0; seed < 12; ++seed) {
    game.random.seed(seed);
    const PortalGroup walls = left_and_top_walls(rect);
    const auto building = make_dungeon(game, rect, {walls, walls}, {.different_rooms_exits = true});
    // A seed may fail to produce a building. Such seeds are skipped, but the count at the end
    // allows no more than two of the twelve.
    if (!building) continue;
    ++built;
    SCOPED_TRACE(testing::PrintToString(drawing(building->map)));
    game.map.clear(rect);
    // Objects come before the walls, because laying the walls also decides which objects on them
    // have to come down.
    building->place_objects(game, 0);
    place_wall_entities(game, building->map, site);

    const auto is_way = [&](Point cell) {
      const EntityRef portal = entity_at(game, site + cell, Layer::Portal);
      // A portal alone decides for its cell: a window is no way and a door is one even while shut.
      // Only without a portal does the passability of the entities count.
      if (portal) return portal->name != "window";
      return all_of(entities_at(game, site + cell), [](const EntityRef& entity) { return entity->passable() >= 50; });
    };
    EXPECT_EQ(connected_regions(rect.size(), is_way).size(), 1U);
    // Exactly two ways through the rim means that both exits exist and that no other gap was
    // opened to the outside.
    EXPECT_EQ(count_where(rim_without_corners(building->map.bounds()), is_way), 2);
    EXPECT_EQ(count_where(building->rooms, [](const auto& room) { return room.is_exit && room.node.main_path; }), 2);
    for (const ExitLocation& exit : building->exit_locations) {
      EXPECT_TRUE(is_way(exit.cell - site));
      // An exit in the left wall leads east and west, and one in the top wall does not.
      EXPECT_EQ(exit.dir == Axis::EW, exit.cell.x == rect.x);
    }
  }
  EXPECT_GE(built, 10);
}

TEST_F(Buildings, ThatAreTriedAgainOnAnotherPlotTakeTheirExitsFromItsWalls) {
  for (const Point size : Rect{5, 5, 7, 7}) folder.add(fmt::format("{}x{}", size.x, size.y), {size.x, size.y});
  folder.scan();
  const Forest forest{game};
  // A hut is too small for exits in two different rooms.
  const Rect hut{site.x, site.y, 5, 5};
  const Rect hall{site.x + 10, site.y, 26, 22};
  // The hut cannot satisfy the two options, so the plan has to be made again with the hall. The
  // exits are not given but asked for by number, since cells taken from the hut's walls would not
  // fit the hall.
  const BuildingDescription description{
      .enclosed_exits = 2, .different_rooms_exits = true, .retry_transform = [&](Rect) { return hall; }};
  EXPECT_EQ(put_building(forest, description, hut).rect, hall);
}

TEST_F(Buildings, WithoutTemplatesHaveBareRoomsAndFailOnExitsThatCannotBeCut) {
  const Rect hut{site.x, site.y, 5, 5};
  const PortalGroup one_cell{site + Point{2, 0}};
  const auto building = make_dungeon(game, hut, {one_cell});
  ASSERT_TRUE(building);
  // Without a template the room is bare, and its door is at {2, 0}, the one cell that was offered.
  EXPECT_EQ(drawing(building->map), (Rows{"##+##", "#...#", "#...#", "#...#", "#####"}));
  EXPECT_FALSE(building->rooms.at(0).node.main_path);

  const PortalGroup walls = left_and_top_walls(hut);
  EXPECT_TRUE(make_dungeon(game, hut, {walls, walls}));
  // The same two walls work in the line above, where both exits may share the single room. Next
  // come two exits that compete for one cell, and one that is offered only a corner.
  EXPECT_FALSE(make_dungeon(game, hut, {walls, walls}, {.different_rooms_exits = true}));
  EXPECT_FALSE(make_dungeon(game, hut, {one_cell, one_cell}));
  EXPECT_FALSE(make_dungeon(game, hut, {{site}}));
  // An empty list of exits is an error of the caller and throws, whereas exits that cannot be cut
  // merely give no building.
  EXPECT_THROW(make_dungeon(game, hut, {}), Error);
}

TEST_F(Buildings, DoorsAreCutAwayFromClutterAndWidenedByTheDice) {
  const auto joined_by = [&](const Rows& rows, std::initializer_list<int> dice) {
    Grid<int> map = drawn(rows);
    game.random.script(dice);
    // Row 2 is the wall between the two rooms in each of these plans, so it shows all that the
    // joining did.
    return connect_dungeon_regions(game, map) ? drawing(map).at(2) : "apart";
  };
  const Rows hall{"#######", "#o...O#", "#######", "#.....#", "#######"};
  // The first die picks the first cell free of clutter, x = 2, since x = 1 lies beside an object.
  // A 21 on the second die opens the whole wall. After a 20 the third die decides: 21 adds a
  // second door at x = 1, and 20 leaves the single one.
  EXPECT_EQ(joined_by(hall, {1, 21}), "#     #");
  EXPECT_EQ(joined_by(hall, {1, 20, 21}), "#++####");
  EXPECT_EQ(joined_by(hall, {1, 20, 20}), "##+####");
  // Here x = 1 is beside an object and x = 2 and 4 touch the blocked cell, so the door goes to x =
  // 5.
  EXPECT_EQ(joined_by({"#######", "#o....#", "###W###", "#.....#", "#######"}, {1}), "###W#+#");
  EXPECT_EQ(joined_by({"#######", "#.....#", "#WWWWW#", "#.....#", "#######"}, {}), "apart");
  // No door goes into the outer wall between two exits, which would make a third.
  EXPECT_EQ(joined_by({"#+#+#", "#.W.#", "#.W.#", "#####"}, {}), "apart");
}

TEST_F(Buildings, AWideningStopsShortOfTheWallThatHoldsAnotherCutDoor) {
  // The room at the bottom right has no way out but the door below the corner of its wall. A passage opened from the
  // door on the left through that corner would leave the other door one wall to stand in, and it would be laid as
  // the end of a wall.
  Grid<int> map = drawn({"#########", "#.......#", "#oo....o#", "#####W###",  //
                         "#...#...#", "#..o#...#", "#..o#...#", "#########"});
  game.random.script({1, 1, 21, 1, 1});
  ASSERT_TRUE(connect_dungeon_regions(game, map));
  // Cells 1 to 3 are opened and the corner at x = 4 stays, so the door at {4, 4} still has a wall
  // above and below it.
  EXPECT_EQ(drawing(map).at(3), "#   #W###");
  EXPECT_EQ(drawing(map).at(4), "#...+...#");
  place_wall_entities(game, map, site, {.no_secret_doors = true});
  EXPECT_EQ(ident_at({4, 4}), "door1brickwoodEW");
}

TEST(BuildingPaths, AShortcutBetweenTheExitsIsOptional) {
  // Neighbouring rooms overlap by one cell, their common wall. The doors at x or y = 4 stand in
  // these walls and link the rooms in a ring: 0 to 1, 1 to 2, 2 to 3 and 3 to 0.
  const std::vector<Rect> ring{{0, 0, 5, 5}, {4, 0, 5, 5}, {4, 4, 5, 5}, {0, 4, 5, 5}};
  const std::vector<Point> doors{{4, 2}, {6, 4}, {4, 6}, {2, 4}};
  const auto paths = find_building_paths(ring, doors, {0, 1});
  ASSERT_TRUE(paths);
  // The exits are in rooms 0 and 1. The door between them can be missed, because the way through
  // rooms 3 and 2 also joins them.
  EXPECT_EQ(paths->optional_portals, (std::vector<Point>{{4, 2}}));
  // Each door adds two to the distance. Room 2 is two doors away from room 0 in either direction,
  // hence 4.
  EXPECT_EQ(transformed_array(paths->rooms, [](const auto& room) { return room.node.distance_from_exit; }),
            (std::vector{0, 2, 4, 2}));
  EXPECT_TRUE(all_of(paths->rooms, [](const auto& room) { return room.node.main_path; }));

  // These doors join 0 to 1 and 2 to 3 only, so the exits cannot reach each other and there is no
  // result. In the next line room 3 has no door at all, which throws.
  EXPECT_FALSE(find_building_paths(ring, {{4, 2}, {4, 6}}, {0, 2}));
  EXPECT_THROW(find_building_paths(ring, {{4, 2}, {6, 4}}, {0}), Error);
  // A room's bottom right corner is none of its walls, so a door there touches one room only.
  EXPECT_THROW(find_building_paths({ring[0], ring[1]}, {{4, 4}}, {0}), Error);
}

TEST_F(Buildings, WallsJoinTheirNeighboursAndDoorsTurnWithThem) {
  const Grid<int> map = drawn({"##+####",  //
                               "#..#..+",  //
                               "#..#..+",  //
                               "#++####",  //
                               "#..#...",  //
                               "+.....#",  //
                               "##....."});
  place_wall_entities(game, map, site, {.wall_type = WallType::BrownBrick, .no_secret_doors = true});
  // The letters are not the directions of the drawing. At corners and joins they are a quarter
  // turn on, so neighbours to the right and below give SW, and a door counts as a neighbour. The
  // stub at {3, 4}, joined only above, is W. A single door in a horizontal wall is NS, but a
  // double one is EW. The wall at {6, 5} touches nothing and is dropped.
  const std::vector<std::pair<Point, std::string>> expected{
      {{0, 0}, "wall4brickSW"},      {{3, 0}, "wall4brickNSW"},    {{6, 0}, "wall4brickNW"},
      {{0, 3}, "wall4brickESW"},     {{3, 3}, "wall4brickNESW"},   {{6, 3}, "wall4brickNE"},
      {{0, 6}, "wall4brickES"},      {{1, 6}, "wall4brickS"},      {{3, 4}, "wall4brickW"},
      {{2, 0}, "door4brickwoodNS"},  {{0, 5}, "door4brickwoodEW"}, {{6, 5}, ""},
      {{6, 1}, "doordoubleNSRight"}, {{6, 2}, "doordoubleNSLeft"}, {{1, 3}, "doordoubleEWLeft"},
      {{2, 3}, "doordoubleEWRight"}};
  for (const auto& [cell, ident] : expected) EXPECT_EQ(ident_at(cell), ident);
}

TEST_F(Buildings, OnlyAnInnerDoorBecomesSecretAndItsSwitchSurvivesASave) {
  scene.dice({19, 19, 8});
  const auto secret = place_wall_entities(game, drawn({"#+#", "#.#", "#+#", "#.#"}), site);
  EXPECT_EQ(ident_at({1, 0}), "door1brickwoodNS");
  ASSERT_EQ(secret.size(), 1U);

  // The door goes through the archive before it is checked, so all that follows has to survive
  // saving, including the lever inside it, whose holder must be the rebuilt door.
  const EntityRef door = unarchive_entity(game, archive_entity(game, *secret[0]));
  EXPECT_EQ(door->cell(), (site + Point{1, 2}));
  EXPECT_EQ(door->name, "secret door");
  EXPECT_EQ(door->layer(), Layer::Portal);
  EXPECT_EQ(door->tag(), Tag::SecretDoor);
  EXPECT_EQ(door->spot_dc, 28);
  const EntityRef lever = door->container->inventory.at(0);
  EXPECT_TRUE(lever->stuck && lever->fixture->secret_door);
  EXPECT_EQ(lever->holder(), door);
}

TEST_F(Buildings, WallObjectsBesideAnOpeningComeDownUnlessTheBuildingIsShabby) {
  // The light brick comes first because it takes its bookcase down, which leaves the cell empty
  // for the second round.
  for (const WallType type : {WallType::LightBrick, WallType::GreyBrick}) {
    const EntityRef bookcase = scene.put("bookcaseNS", site + Point{0, 1});
    place_wall_entities(game, drawn({"#", "W", " "}), site, {.wall_type = type});
    EXPECT_EQ(bookcase->on_map(), type == WallType::GreyBrick);
  }
}

TEST_F(Buildings, RuinsLoseRugsAndWoodAndWhatWasOnTheirFallenWalls) {
  const Grid<int> map = drawn({"#WW#", "#..#"});
  // Clears and furnishes the site anew for each run, since the first run has already changed what
  // stood there.
  const auto furnish = [&] {
    game.map.clear(map.bounds().moved(site));
    game.map.set_tile(site + Point{1, 1}, game.tiles.at("rrug"));
    scene.put("bookcaseEW", site + Point{1, 0});
    scene.put("window01W", site + Point{2, 0});
    scene.put("cauldron01", site + Point{2, 1});
  };
  furnish();
  // A rate of 0 is still a ruin: no wall falls, but the rug and the wooden bookcase go and the
  // cauldron breaks. With the bookcase gone, the wall behind it is what ident_at finds.
  place_wall_entities(game, map, site, {.ruins_rate = 0, .biome = Biome::Forest});
  EXPECT_EQ(ident_at({1, 0}), "wall2brickNS");
  EXPECT_EQ(ident_at({2, 0}), "window01W");
  EXPECT_EQ(ident_at({2, 1}), "brokencauldron");
  EXPECT_LE(game.map.ground_kind(site + Point{1, 1}), GroundKind::Dirt);

  furnish();
  place_wall_entities(game, map, site, {.ruins_rate = 1});
  // At a rate of 1 the whole top wall falls and takes the bookcase and the window with it.
  for (int x = 0; x < 4; ++x) EXPECT_EQ(ident_at({x, 0}), "");
}

}  // namespace
}  // namespace tarnwick
