#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/base/fwd.h"
#include "game/base/vocabulary.h"
#include "util/geometry.h"
#include "util/grid.h"

namespace tarnwick {

class AreaBlock;

// Cells and rects are those of the world, except in a building's own map.

/// Cells of which exactly one is to become a door.
using PortalGroup = std::vector<Point>;

/// What the room graph says of a room or a door.
struct NodeMarks {
  /// Steps from the first exit room, where a door is a step of its own.
  int distance_from_exit = 0;
  /// It lies on the longest way between the first two exit rooms. With one exit room, nothing does.
  bool main_path = false;
};

/// A door between two rooms, though it may have been widened into an open passage.
struct ConnectingDoor {
  Point cell;
  NodeMarks node;
};

struct BuildingRoom {
  /// With its walls, which it shares with its neighbours.
  Rect rect;
  /// Null for a bare room, which no template fitted.
  std::shared_ptr<AreaBlock> block;
  bool is_exit = false;
  NodeMarks node;
  std::vector<ConnectingDoor> portals;
};

struct ExitLocation {
  Point cell;
  /// EW in the left wall, NS in any other.
  Axis dir = Axis::NS;
};

struct BuildingRecord {
  Rect rect;
  /// In the order in which they were cut, less any whose template failed to load.
  std::vector<BuildingRoom> rooms;
  std::vector<ExitLocation> exit_locations;
  /// The codes of built_cells.h, and OPEN where a wall was taken away. Its first cell is that of `rect`.
  Grid<int> map;
  /// Doors on the shortest way between the exits that can be locked, because a longer way goes round them.
  std::vector<Point> optional_portals;

  /// Stamps the rooms' floors and furniture into the live map. The walls come from place_wall_entities.
  void place_objects(Game& game, double level) const;
};

struct BuildingOptions {
  /// The least room that the cutting makes.
  Size minsize{5, 5};
  /// Every exit opens from a room of its own.
  bool different_rooms_exits = false;
};

/// Plans a building from the scanned room templates, with one exit for each of `external_portals`, whose cells lie on
/// the rim of `rect`. The live map is not touched. Nothing when this try cannot meet the requirements; another may.
std::optional<BuildingRecord> make_dungeon(Game& game, Rect rect, const std::vector<PortalGroup>& external_portals,
                                           const BuildingOptions& options = {});

}  // namespace tarnwick
