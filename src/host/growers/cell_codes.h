#pragma once

/// What a cell of a generation grid holds. Terrain and marks share one number space, in which 0 means nothing and the
/// numbers from `first_free_code` up are left to the generators.
namespace tarnwick::cells {

enum Terrain : int {
  OPEN = 1,
  TREE,
  CAVE,
  /// The void around everything underground.
  WALL,
  WATER_DEEP,
  WATER_SHALLOW,
  /// The growers leave none of this behind.
  WATER_FLOWING,
  SAND,
  /// Ground set aside for a building.
  RESERVED,
  EXIT,
};

/// Laid over the terrain, in a grid of their own.
enum Mark : int {
  TREE_PASSABLE = 20,
  /// A portal crossed along x, with a WALLV above and below it.
  DOORV,
  /// A portal crossed along y, with a WALLH to its left and right.
  DOORH,
  WALLV,
  WALLH,
  ACCENT_BLOCKING,
  ACCENT_PASSABLE,
  FRUIT_BLOCKING,
  FRUIT_PASSABLE,
  MUSHROOM,
};

inline constexpr int first_free_code = 100;

constexpr bool is_walkable(int code) { return code != TREE && code != WALL && code != WATER_DEEP; }
constexpr bool is_water(int code) { return code == WATER_DEEP || code == WATER_SHALLOW || code == WATER_FLOWING; }
constexpr bool is_door(int mark) { return mark == DOORV || mark == DOORH; }
constexpr bool is_door_post(int mark) { return mark == WALLV || mark == WALLH; }

}  // namespace tarnwick::cells
