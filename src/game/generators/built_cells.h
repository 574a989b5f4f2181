#pragma once

#include "host/growers/cell_codes.h"

namespace tarnwick::cells {

/// What the generators add to the growers' codes.
enum Built : int {
  /// The floor of a building.
  DUNGEON = first_free_code,
  DUNGEON_WALL,
  DOOR,
  OBJECT,
  /// A wall with something on or in it.
  BLOCKED,
  BLOCKING_OBJECT,
  ROAD,
};

}  // namespace tarnwick::cells
