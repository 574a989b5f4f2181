#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "game/base/fwd.h"
#include "game/generators/buildings/building.h"
#include "game/generators/families/families.h"
#include "host/growers/forest_grower.h"

namespace tarnwick {

class Random;

/// Places, parties and treasure are graded from 1 to this.
inline constexpr int highest_level = 10;
/// Of the bottom cave and the floors below it. Only the necromancer and the groves' guardians are graded higher.
inline constexpr int hell_level = 9;

/// Walkable ground in the forest or in a cave, in world cells.
struct Region : GrownRegion {
  std::vector<EntityRef> stairs;
  /// Until these two are settled, the maps decide: ask level_for_region and biome_for_region.
  std::optional<int> level;
  std::optional<Biome> biome;
  std::optional<FamilyKey> race;
};

struct Room {
  /// With its walls.
  Rect rect;
  NodeMarks node;
  std::vector<ConnectingDoor> portals;
  bool has_stairs = false;
};

/// A house, a ruin, a dungeon vault or a dungeon floor.
struct Building {
  Rect rect;
  std::vector<Room> rooms;
  std::vector<ExitLocation> exit_locations;
  /// The exits that have no staircase yet.
  std::vector<ExitLocation> open_stair_locations;
  std::vector<EntityRef> stairs;
  std::optional<int> level;
  std::optional<FamilyKey> race;
  /// Doors that can be locked without a key, since a longer way goes round them. Plots are not given any.
  std::vector<Point> optional_portals;
};

/// Floors, from the top.
using DungeonStack = std::vector<Building>;

struct Cave {
  Rect rect;
  std::vector<Region> regions;
  std::optional<Rect> building_plot;
  std::optional<Building> building;
  int level = 0;
  /// Both ends of its links to the forest and to a dungeon vault.
  std::vector<EntityRef> stairs;
  /// Those that may still be given stairs.
  std::vector<Region*> unused_regions;
};

struct Settlements {
  std::vector<Building> town;
  std::vector<Building> village;
  Building tower;
  Building cottage;
};

struct VaultPair {
  Region* over_vault;
  Building* under_vault;
};

/// Everything that one attempt at a world works on, beside the live map. Its records point at each other.
struct Forest {
  /// With blank maps, on which buildings can already be put.
  explicit Forest(Game& owner, Size size = grown_world_size);
  Forest(const Forest&) = delete;
  Forest& operator=(const Forest&) = delete;

  Game& game;
  Random& random;

  Grid<int> map;
  Grid<int> meta;
  Grid<int> hmap;
  /// In the forest, the danger of a place from 0 to 10.
  Grid<int> dmap;
  Grid<int> biome;
  Grid<int> stream_sound;
  Grid<int> shore_sound;
  /// 1 where a building, stairs or a decoration has claimed the ground.
  Grid<int> feature_map;

  std::vector<Region> regions;
  /// The hidden groves that have no role yet.
  std::vector<Region*> unused_vaults;
  std::vector<Region*> chambers;
  std::vector<Region*> halls;
  std::vector<Region*> open_regions;
  Settlements reserved;

  /// The two top caves, then the bottom cave.
  std::vector<Cave> underground_caves;
  std::vector<Building> dungeon_vaults;
  std::vector<VaultPair> over_under_vault_pairs;
  /// One below each top cave.
  std::array<DungeonStack, 2> dungeons;
  DungeonStack hell_dungeon;
  EntityRef boss;
  /// Every key that was made for a lock, placed or not.
  std::vector<EntityRef> keys;

  std::span<Cave> top_caves() { return std::span{underground_caves}.first(dungeons.size()); }
  Cave& bottom_cave() { return underground_caves.back(); }

  void mark_feature(Rect rect) { feature_map.fill(rect, 1); }
  bool is_feature(Point cell) const { return feature_map.at(cell) != 0; }
  bool all_unclaimed(Rect rect) const;
  bool is_dry(Point cell) const;
  /// Forest, dark forest or cave.
  Biome biome_name(Point cell) const;
};

}  // namespace tarnwick
