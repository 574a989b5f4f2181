/*
 * Checks the map, which indexes entities by cell and layer, and the minimap, which records what
 * the player has explored. Entities are shared between the map and its callers: the map keeps them
 * alive, and they may outlast it. An entity on the map passes its changes on to the index and to
 * the change callback, while one off the map changes silently. The remaining tests cover ground
 * tiles, heights, the facing of walls and the minimap's saved text.
 */
#include <gmock/gmock.h>

#include "host/drawn_map.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr Point here{1, 1};
constexpr Point there{2, 3};

TEST(Map, ATakenLayerKeepsBothAndAnswersTheNewer) {
  Map map{{4, 4}};
  const auto creature = put(map, here, Layer::Creature);
  const auto older = put(map, here, Layer::Item);
  const auto newer = put(map, here, Layer::Item);
  // Inserting an entity that is already on the map neither doubles it nor makes it the newest of
  // its layer.
  map.insert(older);

  // The snapshot runs by layer and then by age, so the items come before the creature that was put
  // down first. The bottom entity is the newest one of the lowest layer in use.
  EXPECT_THAT(map.snapshot(here), ElementsAre(older, newer, creature));
  EXPECT_EQ(map.top_entity(here), creature.get());
  EXPECT_EQ(map.bottom_entity(here), newer.get());
  map.remove(*newer);
  EXPECT_EQ(map.entity_at(here, Layer::Item), older.get());
}

TEST(Map, MarkersAndPreviewsNeverCount) {
  Map map{{4, 4}};
  put(map, here, Layer::Mark);
  const auto preview = put(map, here, Layer::Wall);
  preview->set_translucent(true);

  // The cell holds a mark and a translucent wall, yet both are passed over. The wall counts again
  // as soon as it turns solid, without being inserted anew.
  EXPECT_EQ(map.top_entity(here), nullptr);
  EXPECT_FALSE(map.markers(here).empty());
  preview->set_translucent(false);
  EXPECT_EQ(map.entity_at(here, Layer::Wall), preview.get());
}

TEST(Map, OnlyEntitiesOnTheMapAreReindexedAndReported) {
  Map map{{4, 4}};
  const auto entity = put(map, here, Layer::Creature);
  std::vector<std::pair<Point, Layer>> changes;
  // Set after the insertion, so that is not among the changes.
  map.on_change = [&](Point cell, Layer layer) { changes.emplace_back(cell, layer); };

  entity->set_cell(there);
  entity->show_image(2);
  // A move off the grid throws before anything changes: the entity stays where it was and no
  // change is reported.
  EXPECT_THROW(entity->set_cell({9, 9}), Error);
  EXPECT_THAT(map.snapshot(here), IsEmpty());
  EXPECT_THAT(map.snapshot(there), ElementsAre(entity));
  // The move reports the cell left and then the cell entered, and the new image reports its cell
  // once.
  EXPECT_THAT(changes,
              ElementsAre(Pair(here, Layer::Creature), Pair(there, Layer::Creature), Pair(there, Layer::Creature)));

  // A copy takes over the image and cell but is not on the map, even when the original is. Moving
  // it must not touch the index.
  MapEntity copy = *entity;
  map.remove(*entity);
  EXPECT_EQ(entity->cell(), there);
  changes.clear();
  copy.set_cell(here);
  entity->set_cell(here);
  // The cursor layer is kept out of snapshots and change reports, as both expectations below show.
  put(map, here, Layer::Cursor);
  EXPECT_EQ(copy.image(), 2);
  EXPECT_THAT(map.snapshot(here), IsEmpty());
  EXPECT_THAT(changes, IsEmpty());
}

TEST(Map, OwnsItsEntitiesButMayBeOutlivedByThem) {
  auto map = std::make_unique<Map>(Size{4, 4});
  // The weak pointer leaves the map as the sole owner, so its expiry proves that clearing lets the
  // entity go.
  const std::weak_ptr<MapEntity> cleared = put(*map, here, Layer::Object);
  const auto survivor = put(*map, there, Layer::Object);

  EXPECT_FALSE(cleared.expired());
  // The rect covers -1 to 1 both ways, so it may hang over the edge. It takes in (1, 1) but not
  // (2, 3).
  map->clear({-1, -1, 3, 3});
  EXPECT_TRUE(cleared.expired());
  EXPECT_TRUE(survivor->on_map());
  // The entity outlives the map and must learn that it is gone, or it would report later moves to
  // a destroyed object.
  map.reset();
  EXPECT_FALSE(survivor->on_map());
}

TEST(Map, KeepsTheGroundOfEachCellUntilItIsCleared) {
  Map map{{4, 4}};
  const Tile water{SpriteId{7}, GroundKind::Water};
  map.set_tile(here, water);
  map.set_tile(there, Tile{SpriteId{3}, GroundKind::Dirt});
  map.set_tile(there, std::nullopt);
  // Setting a tile off the grid is ignored, and asking for ground there answers false, unlike
  // moving an entity there, which throws.
  map.set_tile({9, 9}, water);

  EXPECT_EQ(map.tile(here), water);
  EXPECT_EQ(map.ground_kind(here), GroundKind::Water);
  EXPECT_EQ(map.tile(there), std::nullopt);
  EXPECT_FALSE(map.has_ground(there) || map.has_ground({9, 9}) || map.has_ground({-1, 0}));
  map.clear({0, 0, 2, 2});
  EXPECT_EQ(map.tile(here), std::nullopt);
}

TEST(Map, AHillFallsAwayToItsRim) {
  DrawnMap world{"......."};
  world.map.raise_hill({2, 0}, 3, 8);
  // The hill is 8 high at its middle and falls to 6, 2 and 0 at distances 1, 2 and 3, so the slope
  // is gentle at the top and at the rim.
  EXPECT_THAT(world.drawn([&](Point cell) { return '0' + world.map.level(cell); }), ElementsAre("2686200"));
}

// Walls join as the builders join them, a doorway included, so that a piece may reach towards floor where a door
// has gone. '>' marks a piece whose face towards the camera lies on its right, 'v' one whose face lies below it. On
// the map's last row and column that face has no floor before it.
TEST(Map, WhatHangsOnAWallFacesTheFloorBeforeTheFaceThatTheCameraSees) {
  DrawnMap world{
      "#######",  //
      "#..#..#",  //
      "#..d..#",  //
      "#d##..#",  //
      "#..#..#",  //
      "#######",  //
      "#.....#",  //
      "#.##..#",  //
      "#.....#",  //
      "#######",
  };
  const auto joins = [&](Point cell) { return world.map.contains(cell) && world.at(cell) != '.'; };
  for (const Point cell : world.map.bounds()) {
    if (world.at(cell) == 'd') continue;
    if (MapEntity* wall = world.map.entity_at(cell, Layer::Wall)) {
      // The mask's north is the neighbour at x + 1 and its east the one at y + 1, so its names do
      // not follow the drawing.
      wall->visibility = OcclusionMask{.north = joins(cell + Point{1, 0}),
                                       .east = joins(cell + Point{0, 1}),
                                       .south = joins(cell - Point{1, 0}),
                                       .west = joins(cell - Point{0, 1})};
    }
  }
  EXPECT_THAT(world.drawn([&](Point cell) {
    if (!world.is_wall(cell)) return world.at(cell);
    const std::optional<Point> front = world.map.front_of_wall(cell);
    if (!front) return '#';
    // A front that isn't the cell on the right is drawn as 'v'. The piece at (3, 7) has floor on
    // both sides but ends a wall running along x, so it faces down.
    return *front == cell + Point{1, 0} ? '>' : 'v';
  }),
              ElementsAre("#vv#vv#",  //
                          ">..>..#",  //
                          ">..d..#",  //
                          ">dv>..#",  //
                          ">..>..#",  //
                          "#vvvvv#",  //
                          ">.....#",  //
                          ">.vv..#",  //
                          ">.....#",  //
                          "#######"));
}

TEST(Minimap, LoadsWhatItSavedAndRefusesDamagedText) {
  Minimap saved{{4, 4}};
  // Counted row by row these are cells 2, 3 and 4, so they straddle the end of the first row.
  for (const Point cell : {Point{2, 0}, Point{3, 0}, Point{0, 1}}) saved.reveal(cell);
  saved.paint(there, palette::red.with_alpha(128));
  saved.insert_marker("the \"old\" chest", here, palette::yellow);
  saved.set_zone(Rect{0, 0, 3, 2});
  const std::string text = saved.save();

  // The size differs on purpose: loading has to take it from the text.
  Minimap loaded{{1, 1}};
  loaded.load(text);
  EXPECT_TRUE(loaded.explored({3, 0}));
  EXPECT_FALSE(loaded.explored({1, 1}));
  EXPECT_EQ(loaded.painted(), saved.painted());
  EXPECT_EQ(loaded.markers().at("the \"old\" chest").cell, here);
  EXPECT_EQ(loaded.zone(), saved.zone());

  // The damage is a cut-off end, a huge size, a value of 300 in a painted entry and no text at
  // all. Each must throw and leave the loaded minimap as it was, which the last comparison
  // confirms.
  for (const std::string& damaged : {text.substr(0, text.size() - 4), std::string{"minimap 99999 99999 end"},
                                     std::string{"minimap 4 4 painted 1 1 300 0 0 0 end"}, std::string{}}) {
    EXPECT_THROW(loaded.load(damaged), Error) << damaged;
  }
  EXPECT_EQ(loaded.save(), text);
}

}  // namespace
}  // namespace tarnwick
