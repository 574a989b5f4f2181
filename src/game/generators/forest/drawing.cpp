/*
 * Draws the forest's code grids onto the live map in two passes. draw_map_and_meta goes cell by
 * cell, sets ground and wall from the cell code, and adds trees, hidden ways and portals.
 * decorate_regions goes region by region and lays new ground over open and cave cells, so it has
 * to come second, or the first pass would paint over its work.
 */
#include "game/generators/forest/drawing.h"

#include "game/base/game.h"
#include "game/base/tiles.h"
#include "game/generators/built_cells.h"
#include "game/generators/forest/forest.h"
#include "game/generators/forest/ground.h"
#include "game/generators/forest/pools.h"
#include "game/generators/neighbors.h"
#include "host/map/map.h"
#include "util/dice.h"

namespace tarnwick {
namespace {

constexpr int hidden_way_dc = 20;

struct Ground {
  std::string_view tile;
  WallSet wall = WallSet::Earth;
};

// The region number picks the pool and chance picks the tile in it, so open ground keeps to one
// pool within a region and biome. With 3 pools, region number 5 uses pool 2. A code without a case
// here gives no ground.
std::optional<Ground> ground_for(const Forest& forest, Point cell, std::size_t region_number) {
  const BiomePools& pools = pools_of(forest.biome_name(cell));
  const Pool& open_ground = pools.opens[region_number % pools.opens.size()];
  switch (forest.map[cell]) {
    case cells::OPEN: return Ground{random_item(forest.random, open_ground)};
    case cells::CAVE: return Ground{random_item(forest.random, open_ground), WallSet::Stone};
    case cells::ROAD: return Ground{random_item(forest.random, pools.road)};
    case cells::TREE: return Ground{"dirt02"};
    case cells::WATER_DEEP: return Ground{"water02", WallSet::Water};
    case cells::WATER_SHALLOW: return Ground{"water01", WallSet::Water};
    case cells::RESERVED: return Ground{"floor01", WallSet::Stone};
    case cells::SAND: return Ground{"dirt01"};
    case cells::EXIT: return Ground{"rrug"};
    default: return std::nullopt;
  }
}

void put_tree(const Forest& forest, Point cell, Biome biome) {
  put_scenery(forest.game, random_item(forest.random, pools_of(biome).trees), cell);
}

void put_hidden_way(const Forest& forest, Point cell) {
  const std::string_view ident = random_item(forest.random, pools_of(forest.biome_name(cell)).tree_passable);
  // The roll adds 1 to 8, so the DC lies between 21 and 28.
  const int spot_dc = hidden_way_dc + d8.roll(forest.random);
  put_scenery(forest.game, ident, cell)->spot_dc = spot_dc;
}

void put_portal(const Forest& forest, Point cell, Axis crossing) {
  Game& game = forest.game;
  const int code = forest.map[cell];
  if (code != cells::CAVE && code != cells::OPEN) {
    game.log.line("Can't select portal for unknown cell type: {}", code);
    game.log.line("Skipping placing unknown portal type.");
    return;
  }
  const bool in_cave = code == cells::CAVE;
  for (const Point side : cardinal_neighbors(cell, forest.map.size())) {
    if (!cells::is_door_post(forest.meta[side])) continue;
    if (in_cave) {
      put_scenery(game, fmt::format("wall2brick{}", name_of(crossing)), side);
    } else {
      // The post takes the biome of the portal's cell and not its own, so that both posts draw
      // from the same trees where biomes meet.
      put_tree(forest, side, forest.biome_name(cell));
    }
    // Brings the post to the portal's own height, so that the two stand level on sloping ground.
    game.map.set_level(side, game.map.level(cell));
  }
  if (in_cave) {
    put_scenery(game, fmt::format("door2brickwood{}", name_of(crossing)), cell);
  } else {
    put_hidden_way(forest, cell);
  }
}

void draw_cell(const Forest& forest, Point cell, std::size_t region_number) {
  Map& map = forest.game.map;
  if (const auto ground = ground_for(forest, cell, region_number)) {
    map.set_tile(cell, forest.game.tiles.at(ground->tile));
    map.set_wall(cell, ground->wall);
  } else {
    // The wall is left as it was, because only a known ground sets one.
    map.set_tile(cell, std::nullopt);
  }
  if (forest.map[cell] == cells::TREE) put_tree(forest, cell, forest.biome_name(cell));

  const int mark = forest.meta[cell];
  if (mark == cells::TREE_PASSABLE) put_hidden_way(forest, cell);
  if (cells::is_door(mark)) put_portal(forest, cell, mark == cells::DOORV ? Axis::EW : Axis::NS);
}

struct RegionLook {
  Pool accent_blocking;
  Pool accent_passable;
  Pool tiles;
};

RegionLook random_look(Random& random, const BiomePools& pools) {
  RegionLook look;
  look.accent_blocking = random_item(random, pools.accent_blocking);
  look.accent_passable = random_item(random, pools.accent_passable);
  look.tiles = random_item(random, pools.opens);
  return look;
}

std::string_view tile_by_height(const Pool& tiles, double level) {
  // The fraction is dropped, so 3.7 counts as 3 and takes the second tile. The test is against 0
  // and not 1 because -3 % 2 is -1 in C++.
  const bool odd = static_cast<int>(level) % 2 != 0;
  return odd && tiles.size() > 1 ? tiles[1] : tiles[0];
}

void decorate_region(const Forest& forest, const Region& region) {
  Game& game = forest.game;
  // The looks are chosen before the cells are visited, so a region that crosses a biome border has
  // one look on each side. A biome that a region's cells can have must be in the list below,
  // because their tiles are picked from its look.
  EnumArray<Biome, RegionLook> looks;
  for (const Biome biome : {Biome::Cave, Biome::Forest, Biome::DarkForest}) {
    looks[biome] = random_look(game.random, pools_of(biome));
  }
  for (const Point cell : region.points) {
    const int code = forest.map[cell];
    // Features such as the cave buildings keep the ground they have.
    if (forest.is_feature(cell) || (code != cells::OPEN && code != cells::CAVE)) continue;
    const RegionLook& look = looks[forest.biome_name(cell)];
    // In a cave the tile follows the height, so equal heights share a tile and slopes show bands;
    // elsewhere each cell rolls its own.
    const std::string_view tile =
        code == cells::CAVE ? tile_by_height(look.tiles, game.map.level(cell)) : random_item(game.random, look.tiles);
    game.map.set_tile(cell, game.tiles.at(tile));

    const int mark = forest.meta[cell];
    if (mark == cells::ACCENT_BLOCKING) put_scenery(game, random_item(game.random, look.accent_blocking), cell);
    if (mark == cells::ACCENT_PASSABLE) put_scenery(game, random_item(game.random, look.accent_passable), cell);
  }
}

}  // namespace

void draw_map_and_meta(const Forest& forest) {
  // Regions count from 1 here, and cells outside them keep 0. Where regions share a cell, the
  // later one wins.
  Grid<std::size_t> region_numbers{forest.map.size()};
  for (std::size_t index = 0; index < forest.regions.size(); ++index) {
    for (const Point cell : forest.regions[index].points) region_numbers[cell] = index + 1;
  }
  for (const Point cell : forest.map.bounds()) draw_cell(forest, cell, region_numbers[cell]);
}

void decorate_regions(const Forest& forest) {
  for (const Region& region : forest.regions) decorate_region(forest, region);
  for (const Cave& cave : forest.underground_caves) {
    for (const Region& region : cave.regions) decorate_region(forest, region);
  }
}

}  // namespace tarnwick
