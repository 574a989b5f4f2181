/*
 * Turns a drawn map into a template: finds the box that has ground, finds the rim cells where a
 * door could go, and writes header and content as one chunked file. The caller passes the box from
 * the first step to the other two, and puts the portals into the header itself. load_template
 * reads the result back.
 */
#include "game/generators/templates/template_export.h"

#include "game/base/entity.h"
#include "game/generators/rim.h"
#include "game/generators/templates/area_block.h"
#include "game/persistence/world_files.h"
#include "host/files/chunked_file.h"
#include "host/growers/grid_operations.h"

namespace tarnwick {
namespace {

constexpr int least_side = 3;
/// What stands inside a door must be more passable than this.
constexpr int in_the_way = 75;

// Top and bottom are tested first, so a corner would count as part of a row. The callers' cells
// come from rim_without_corners.
Point inward_step(Rect area, Point rim_cell) {
  if (rim_cell.y == area.y) return {0, 1};
  if (rim_cell.y == area.bottom() - 1) return {0, -1};
  return {rim_cell.x == area.x ? 1 : -1, 0};
}

// A door in the wall does not disqualify the cell, but a window or a wall object does. Objects
// matter only in the top and bottom rows.
bool is_bare_wall(const Map& map, Point cell, bool top_or_bottom) {
  const EntityRef portal = as_entity(map.entity_at(cell, Layer::Portal));
  if (portal && is_window(*portal)) return false;
  if (top_or_bottom && map.entity_at(cell, Layer::Object)) return false;
  return map.entity_at(cell, Layer::Wall) && !map.entity_at(cell, Layer::WallObject);
}

// The first of these layers that holds something decides alone. A portal refuses the door;
// anything else must have a passability of 76 or more.
bool leaves_room_for_a_door(const Map& map, Point cell) {
  for (const Layer layer : {Layer::Wall, Layer::Portal, Layer::Object, Layer::WallObject}) {
    if (const MapEntity* entity = map.entity_at(cell, layer)) {
      return layer != Layer::Portal && entity->passable() > in_the_way;
    }
  }
  return true;
}

int wall_objects_at(const Map& map, Point cell) { return map.entity_at(cell, Layer::WallObject) ? 1 : 0; }

}  // namespace

Rect template_bounds(const Map& map) {
  const Rect area = bounding_rect(cells_where(map.bounds(), [&](Point cell) { return map.has_ground(cell); }));
  require(area.w >= least_side && area.h >= least_side, "Templates must be a minimum size of 3x3.");
  return area;
}

std::vector<TemplatePortal> template_portals(const Map& map, Rect area) {
  std::vector<TemplatePortal> portals;
  for (const Point cell : rim_without_corners(area)) {
    const Point inward = inward_step(area, cell);
    if (!is_bare_wall(map, cell, inward.x == 0) || !leaves_room_for_a_door(map, cell + inward)) continue;
    // Swapping the coordinates turns the step inward into one along the rim: {0, 1} becomes {1,
    // 0}. Its sign is irrelevant, as both sides are counted.
    const Point along{inward.y, inward.x};
    portals.push_back({cell - area.origin(), wall_objects_at(map, cell - along) + wall_objects_at(map, cell + along)});
  }
  return portals;
}

std::string template_file_bytes(Game& game, const Map& map, Rect area, TemplateHeader header) {
  SaveWriter chunk;
  save_map(game, chunk, map, area);
  for (int layer = static_cast<int>(Layer::Wall); layer <= static_cast<int>(Layer::Creature); ++layer) {
    save_layer(game, chunk, map, static_cast<Layer>(layer), map.bounds(), archive_proto);
  }
  // load_template refuses a file whose header size differs from the saved area, so the size is
  // taken from `area` whatever the caller passed.
  header.size = area.size();
  return chunked_file_bytes(template_header_text(header), chunk.text());
}

}  // namespace tarnwick
