/*
 * Puts fruit plants and mushrooms on the live map in two ways. The scatter functions go through
 * the whole world and fill cells that carry a mark in the meta grid, while the patch functions
 * fill regions chosen by the caller and ignore the marks. Both look at the live map before
 * planting, so what was placed earlier keeps its cell.
 */
#include "game/generators/forest/forage.h"

#include "game/base/cells.h"
#include "game/base/game.h"
#include "game/base/prototypes.h"
#include "game/character/containers.h"
#include "game/generators/forest/ground.h"
#include "game/generators/forest/regions.h"
#include "host/growers/cell_codes.h"
#include "util/dice.h"

namespace tarnwick {
namespace {

struct FruitSource {
  std::string_view ident;
  std::string_view fruit_ident;
};

// Order matters: the first two entries are the trees and the last two the bushes, and the spans
// below cut the table by position.
constexpr std::array<FruitSource, 4> fruit_sources{
    {{"treeapple", "apple"}, {"treepeach", "mango"}, {"bushredberry", "redberries"}, {"bushblueberry", "blueberries"}}};
constexpr auto fruit_trees = std::span{fruit_sources}.first<2>();
constexpr auto fruit_bushes = std::span{fruit_sources}.last<2>();
constexpr int clear_neighbors_in_an_orchard = 7;

// The patch has to stay last, since single_mushrooms takes the first five and mushroom_for_point
// fetches the patch with back().
constexpr auto mushrooms =
    names("mushroomblack", "mushroomwhite", "mushroomgreen", "mushroomblue", "mushroomred", "mushroompatch");
constexpr auto single_mushrooms = std::span{mushrooms}.first<5>();
constexpr int patches_from_level = 5;
constexpr int many_patches_from_level = 8;

void insert_fruit_source(Game& game, std::span<const FruitSource> sources, Point cell) {
  const FruitSource source = random_item(game.random, sources);
  const EntityRef plant = put_scenery(game, source.ident, cell);
  // A d3 roll plus one gives two to four fruits, so no plant starts out empty.
  for (int left = d3.roll(game.random) + 1; left > 0; --left)
    ContainerStow(*plant, game.items.make(source.fruit_ident));
}

// Below level 5 a patch never grows. From 5 to 7 it is one of six equal entries, and from 8 on a
// roll of 1 on the d3 forces it before that same draw gets its turn.
std::string_view mushroom_for_point(const Forest& forest, Point cell) {
  const int level = forest.dmap[cell];
  if (level < patches_from_level) return random_item(forest.random, single_mushrooms);
  if (level >= many_patches_from_level && d3.roll(forest.random) == 1) return mushrooms.back();
  return random_item(forest.random, mushrooms);
}

void put_mushroom(const Forest& forest, Point cell) {
  place(forest.game, forest.game.items.make(mushroom_for_point(forest, cell)), cell);
}

bool is_free_and_marked(const Forest& forest, Point cell, cells::Mark mark) {
  return forest.meta[cell] == mark && !forest.is_feature(cell) && is_vacant(forest.game, cell);
}

// The candidates are worked out afresh on each call, because every plant takes away clear ground
// around it. An empty result ends the orchard.
std::optional<Point> next_orchard_cell(const Forest& forest, const Region& patch) {
  auto candidates = filtered(clear_dry_locations(forest, patch, clear_neighbors_in_an_orchard),
                             [&](Point cell) { return !forest.is_feature(cell); });
  return pop_random(forest.random, candidates);
}

}  // namespace

void scatter_fruit(const Forest& forest) {
  for (const Point cell : forest.meta.bounds()) {
    if (is_free_and_marked(forest, cell, cells::FRUIT_BLOCKING)) insert_fruit_source(forest.game, fruit_trees, cell);
    if (is_free_and_marked(forest, cell, cells::FRUIT_PASSABLE)) insert_fruit_source(forest.game, fruit_bushes, cell);
  }
}

void scatter_mushrooms(const Forest& forest) {
  for (const Point cell : forest.meta.bounds()) {
    if (is_free_and_marked(forest, cell, cells::MUSHROOM)) put_mushroom(forest, cell);
  }
}

void generate_mushroom_patches(const Forest& forest, const std::vector<Region*>& patches) {
  for (const Region* patch : patches) {
    for (const Point cell : patch->points) {
      // A vacant cell gets a mushroom on 1 or 2 of a d4, so about half of the patch stays bare.
      if (is_vacant(forest.game, cell) && d4.roll(forest.random) <= 2) put_mushroom(forest, cell);
    }
  }
}

void generate_fruit_patches(const Forest& forest, const std::vector<Region*>& patches) {
  for (const Region* patch : patches) {
    if (biome_for_region(forest, *patch) == Biome::Cave) continue;
    while (const auto cell = next_orchard_cell(forest, *patch)) insert_fruit_source(forest.game, fruit_sources, *cell);
  }
}

}  // namespace tarnwick
