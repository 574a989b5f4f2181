/*
 * Holds the fixed tables of tile names and scenery idents for each biome, and hands them out by
 * reference through pools_of. Chance is expressed by repeating a name within a pool, while
 * separate pools in one list are alternatives that are not mixed within a region.
 */
#include "game/generators/forest/pools.h"

namespace tarnwick {
namespace {

// Five entries of grass to one of dirt make about one cell in six bare.
Pool patchy(std::string_view grass) { return {grass, grass, grass, grass, grass, "dirt02"}; }

BiomePools cell_protos_forest() {
  return {
      .opens = {patchy("grass02"), patchy("grass03")},
      .road = {"brick01"},
      .trees = {"treesmixed01", "treesmixed01", "treesmaple", "treesmaple", "treesmixedred", "treesmixedred",
                "treesmaplered", "treesmaplered", "treesmapleyellow", "treesmapleyellow", "treespine", "treespine",
                "treespineW", "treespineN", "treespineE", "treespineS"},
      .tree_passable = {"treepine", "treemaple", "treemaplered", "treemapleyellow"},
      .accent_passable = {Pool{"treepine", "treemaple", "treemaplered", "treestumps01", "treestumps02", "treestump01"}},
      .accent_blocking = {Pool{"rocks01", "treesmixed01", "treesmixedred", "treesmaple", "treesmaplered", "treespine"}},
  };
}

BiomePools cell_protos_dark_forest() {
  // The same pool serves as woods and as blocking accents, so a change here shows in both.
  const Pool dead_trees{"treedead01", "treedead02", "treedead03"};
  return {
      .opens = {patchy("newgrass7")},
      .road = {"dirt02"},
      .trees = dead_trees,
      .tree_passable = {"pinedead01", "pinedead02"},
      .accent_passable = {Pool{"pinedead01", "pinedead02", "saplingdead01"}},
      .accent_blocking = {dead_trees},
  };
}

// Road, trees and tree_passable stay empty, so nothing can be drawn from them for a cave.
BiomePools cell_protos_cave() {
  return {
      .opens = {Pool{"stone01"}, Pool{"stone01", "stone03"}, Pool{"stone02"}, Pool{"stone02", "stone04"}},
      .accent_passable = {Pool{"pebbles01"}},
      .accent_blocking = {Pool{"ruins01", "ruins02", "crystalsred", "rocks01"},
                          Pool{"ruins01", "ruins02", "stalag02", "stalag06"},
                          Pool{"crystalsblack", "crystalsblue", "crystalsred", "crystalsgreen"}},
  };
}

}  // namespace

const BiomePools& pools_of(Biome biome) {
  // The tables are built on the first call and live until the program ends, so callers may keep
  // the references.
  static const BiomePools forest = cell_protos_forest();
  static const BiomePools dark_forest = cell_protos_dark_forest();
  static const BiomePools cave = cell_protos_cave();
  if (biome == Biome::Cave) return cave;
  // A biome that is neither cave nor forest gets the dark forest's pools.
  return biome == Biome::Forest ? forest : dark_forest;
}

}  // namespace tarnwick
