#include "game/generators/buildings/building_paths.h"

#include "game/generators/buildings/room_graph.h"
#include "game/generators/rim.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

using Node = RoomGraph::Node;

constexpr int longest_way = 40;

/// The walls that count for a room's doors: its rim, less the bottom right corner.
bool borders(Rect room, Point door) {
  return is_on_rim(room, door) && door != room.origin() + Point{room.w - 1, room.h - 1};
}

/// The rooms are the first nodes, and the doors follow. A door in a wall within one room is linked to nothing, and
/// one on the walls of more than two rooms to the first two.
RoomGraph create_graph(const std::vector<Rect>& rects, const std::vector<Point>& doors) {
  RoomGraph graph{rects.size() + doors.size()};
  Node door = rects.size();
  for (const Point cell : doors) {
    for (Node room = 0; room < rects.size() && graph.neighbors(door).size() < 2; ++room) {
      if (borders(rects[room], cell)) graph.link(room, door);
    }
    require(graph.neighbors(door).size() != 1, "a connecting door touches only one room");
    ++door;
  }
  for (Node room = 0; room < rects.size(); ++room) {
    require(rects.size() == 1 || !graph.neighbors(room).empty(), "a room has no connecting door");
  }
  return graph;
}

}  // namespace

std::optional<BuildingPaths> find_building_paths(const std::vector<Rect>& rects, const std::vector<Point>& doors,
                                                 const std::vector<std::size_t>& ends) {
  require(!ends.empty(), "a building needs an exit");
  const RoomGraph graph = create_graph(rects, doors);

  RoomGraph::Path main_path;
  RoomGraph::Path long_path;
  if (ends.size() > 1) {
    main_path = graph.shortest_path(ends[0], ends[1]);
    if (main_path.empty()) return std::nullopt;
    long_path = graph.find_long_path(ends[0], ends[1], longest_way);
    if (long_path.empty()) long_path = main_path;
  }

  const std::vector<int> distances = graph.distances_from(ends[0]);
  const auto marks = [&](Node node) { return NodeMarks{distances[node], has_item(long_path, node)}; };
  const auto cell_of = [&](Node door) { return doors[door - rects.size()]; };
  const auto door_record = [&](Node door) { return ConnectingDoor{cell_of(door), marks(door)}; };

  BuildingPaths paths;
  for (Node room = 0; room < rects.size(); ++room) {
    paths.rooms.push_back(
        {.rect = rects[room], .node = marks(room), .portals = transformed_array(graph.neighbors(room), door_record)});
  }
  for (const Node node : main_path) {
    if (node >= rects.size() && !has_item(long_path, node)) paths.optional_portals.push_back(cell_of(node));
  }
  return paths;
}

}  // namespace tarnwick
