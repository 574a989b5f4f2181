#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "game/generators/buildings/building.h"
#include "game/generators/templates/template_library.h"

namespace tarnwick {

/// A room's own copy of a required exit.
struct ExternalPortal {
  PortalGroup cells;
  /// Its place in the list of required exits.
  std::size_t uplink = 0;
};

/// A room under construction, with the places where it needs a door.
struct RoomRect {
  Rect rect;
  std::vector<ExternalPortal> external_portals;
  /// One for each common wall, shared with the room behind it.
  std::vector<std::shared_ptr<PortalGroup>> internal_portals;

  std::shared_ptr<AreaBlock> block;
  bool failed_to_load = false;
  bool is_exit = false;
};

/// The cells of the group that lie on the rect's rim and on none of its corners.
PortalGroup rect_supported_portals(Rect rect, const PortalGroup& portals);

/// Nothing when one of the required exits fits no room.
std::optional<std::vector<RoomRect>> assign_portals(const Log& log, const std::vector<Rect>& rects,
                                                    const std::vector<PortalGroup>& external_portals);

/// The templates of the room's size that offer a door in each of its groups.
std::vector<const TemplateEntry*> templates_matching_portal_layout(const Template& library, const RoomRect& room);

/// Leaves in the room's groups only the cells where its template offers a door.
void trim_portals(const Log& log, RoomRect& room, const TemplateHeader& header);

}  // namespace tarnwick
