/*
 * Works out where the rooms of a building need doors, and which templates can put them there.
 * assign_portals comes first: it copies each required exit into the rooms whose rim it touches,
 * and gives two rooms with a common wall one group of cells between them. Templates are then
 * matched against a room's groups, and trim_portals narrows the groups to what the chosen template
 * offers. Because neighbours hold the same internal group, trimming one room also restricts the
 * templates that fit the next.
 */
#include "game/generators/buildings/portals.h"

#include "game/generators/rim.h"
#include "util/lists.h"
#include "util/log.h"

namespace tarnwick {
namespace {

/// The wall that two rooms share, without its ends.
PortalGroup shared_edge(Rect a, Rect b) {
  // The overlap of neighbours is one cell thick, so its width tells which way the wall runs. Rooms
  // {0, 0, 6, 8} and {5, 0, 6, 8} overlap in column 5 from y 0 to 7, and the inset leaves y 1 to
  // 6.
  const Rect wall = overlap(a, b);
  PortalGroup cells;
  for (const Point cell : wall.w == 1 ? RectInset(wall, 0, 1) : RectInset(wall, 1, 0)) cells.push_back(cell);
  return cells;
}

// An exit goes to each room that supports at least one of its cells, so several rooms may hold
// copies of it, all with the same `uplink`.
bool assign_external_portals_to_rooms(std::vector<RoomRect>& rooms, const std::vector<PortalGroup>& groups) {
  for (std::size_t index = 0; index < groups.size(); ++index) {
    bool served = false;
    for (RoomRect& room : rooms) {
      if (rect_supported_portals(room.rect, groups[index]).empty()) continue;
      room.external_portals.push_back({groups[index], index});
      served = true;
    }
    if (!served) return false;
  }
  return true;
}

void create_internal_portal_groups(std::vector<RoomRect>& rooms) {
  for (auto room = rooms.begin(); room != rooms.end(); ++room) {
    for (auto earlier = rooms.begin(); earlier != room; ++earlier) {
      PortalGroup cells = shared_edge(room->rect, earlier->rect);
      if (cells.empty()) continue;
      const auto group = std::make_shared<PortalGroup>(std::move(cells));
      room->internal_portals.push_back(group);
      earlier->internal_portals.push_back(group);
    }
  }
}

PortalGroup offered_cells(const PortalGroup& group, const RoomRect& room, const TemplateHeader& header) {
  // Group cells are the world's, while a template counts from its own corner: cell (14, 5) in a
  // room at (10, 5) is asked for as (4, 0).
  return filtered(group, [&](Point cell) { return header.offers_door_at(cell - room.rect.origin()); });
}

/// False, and the group stays as it is, when nothing would be left.
bool trim(const Log& log, PortalGroup& group, const RoomRect& room, const TemplateHeader& header) {
  PortalGroup kept = offered_cells(group, room, header);
  if (kept.empty()) {
    log.line("Portal group is now empty! Connectivity not guaranteed.");
    return false;
  }
  group = std::move(kept);
  return true;
}

}  // namespace

PortalGroup rect_supported_portals(Rect rect, const PortalGroup& portals) {
  return filtered(rim_without_corners(rect), [&](Point cell) { return has_item(portals, cell); });
}

std::optional<std::vector<RoomRect>> assign_portals(const Log& log, const std::vector<Rect>& rects,
                                                    const std::vector<PortalGroup>& external_portals) {
  require(!rects.empty(), "a building needs a room");
  require(!has_item(external_portals, PortalGroup{}), "a portal group is empty");

  auto rooms = transformed_array(rects, [](Rect rect) { return RoomRect{.rect = rect}; });
  if (!assign_external_portals_to_rooms(rooms, external_portals)) {
    log.line("Failed to make dungeon, a required portal configuration could not be satisfied.");
    return std::nullopt;
  }
  create_internal_portal_groups(rooms);
  return rooms;
}

std::vector<const TemplateEntry*> templates_matching_portal_layout(const Template& library, const RoomRect& room) {
  const auto of_its_size =
      matching_templates(library.rooms, {.minsize = room.rect.size(), .maxsize = room.rect.size()});
  return filtered(of_its_size, [&](const TemplateEntry* entry) {
    const auto serves = [&](const PortalGroup& group) { return !offered_cells(group, room, entry->header).empty(); };
    return all_of(room.external_portals, [&](const ExternalPortal& portal) { return serves(portal.cells); }) &&
           all_of(room.internal_portals, [&](const auto& group) { return serves(*group); });
  });
}

void trim_portals(const Log& log, RoomRect& room, const TemplateHeader& header) {
  // After a match on unchanged groups, each keeps at least one cell. Otherwise the first empty
  // result ends its loop, and later groups of that kind stay untrimmed.
  for (const auto& group : room.internal_portals) {
    if (!trim(log, *group, room, header)) break;
  }
  for (ExternalPortal& portal : room.external_portals) {
    if (!trim(log, portal.cells, room, header)) break;
  }
}

}  // namespace tarnwick
