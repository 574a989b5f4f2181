/*
 * Places stairs in the forest's regions and in buildings, and links them in pairs. A region gets a
 * stair template where it has an unclaimed rect, or else a crypt gate; a building gets iron stairs
 * at one of its open stair locations. Both ends must stand on the map before assign_dungeon_stairs
 * joins them, since each route stores the cell of the other end.
 */
#include "game/generators/forest/stairs.h"

#include "game/base/cells.h"
#include "game/base/game.h"
#include "game/generators/forest/ground.h"
#include "game/generators/forest/regions.h"
#include "game/generators/generator.h"
#include "game/generators/templates/area_block.h"

namespace tarnwick {
namespace {

constexpr Size smallest_stair_template{3, 3};

std::string iron_stairs(Climb dir, Axis wall) { return fmt::format("stairsiron{}{}", name_of(dir), name_of(wall)); }

// Tries the iron stairs of each wall axis and then the plain stairs, which become a ladder. Other
// idents give nothing, and turn_upwards leaves those entities alone.
std::optional<std::string> upward_counterpart(std::string_view ident) {
  for (const Axis wall : every<Axis>()) {
    if (ident == iron_stairs(Climb::Down, wall)) return iron_stairs(Climb::Up, wall);
  }
  if (ident == "stairs_down") return "ladder";
  return std::nullopt;
}

/// Stair templates are made with their stairs going down.
void turn_upwards(Game& game, AreaBlock& block) {
  for (EntityRef& entity : block.entities) {
    const auto ident = upward_counterpart(entity->ident);
    if (!ident) continue;
    // The new entity takes over the old one's cell, so the template keeps its layout.
    const Point cell = entity->cell();
    entity = make_scenery(game, *ident);
    entity->set_cell(cell);
  }
}

// Goes by the plain names, so it must run before lead renames the stairs to "stairs" and a
// direction.
std::vector<EntityRef> stairs_for_template(const AreaBlock& block) {
  return filtered(block.entities,
                  [](const EntityRef& entity) { return entity->name == "stairs" || entity->name == "ladder"; });
}

std::optional<Rect> largest_unclaimed_rect(const Forest& forest, const Region& region) {
  for (const Rect rect : largest_first(region.rects)) {
    if (forest.all_unclaimed(rect)) return rect;
  }
  return std::nullopt;
}

AreaBlock random_stair_template(Game& game, Size room) {
  const auto fitting =
      matching_templates(game.generators.templates.stairs, {.minsize = smallest_stair_template, .maxsize = room});
  const TemplateEntry* chosen = random_item(game.random, fitting);
  try {
    return load_template(game, chosen->file);
  } catch (const Error&) {
    fail("Failed to load stair template!");
  }
}

// The order matters: the level is read before the ground changes, the old entities go before the
// new ones arrive, and the stairs are turned before they reach the map. The template sits in the
// room's top left corner and may be smaller than the room.
std::vector<EntityRef> put_stair_template(Forest& forest, Rect room, Climb dir) {
  Game& game = forest.game;
  AreaBlock block = random_stair_template(game, room.size());
  const Rect rect{room.x, room.y, block.size().w, block.size().h};
  const Rect with_margin = RectInset(rect, -1, -1);
  const double level = rect_level(game, rect);
  forest.mark_feature(with_margin);
  game.map.remove_entities(with_margin);

  if (dir == Climb::Up) turn_upwards(game, block);
  block.apply_tiles(game, rect.origin(), false);
  block.apply_entities(game, rect.origin());
  light_sources_in_rect(game, rect);
  flatten(game, rect, level);
  return stairs_for_template(block);
}

// Groups the cells by their number of clear neighbours and draws from the highest group: of cells
// with 5, 7 and 7, one of the two with 7 is chosen.
std::optional<Point> location_in_vault_for_stairs(const Forest& forest, const Region& region) {
  const auto by_openness =
      bin_by(clear_dry_locations(forest, region), [&](Point cell) { return clear_neighbor_count(forest, cell); });
  if (by_openness.empty()) return std::nullopt;
  return random_item(forest.random, by_openness.rbegin()->second);
}

EntityRef put_crypt_gate(Forest& forest, const Region& region) {
  const auto cell = location_in_vault_for_stairs(forest, region);
  require(cell, "Failed to get location for crypt stairs!");
  forest.mark_feature(square_around(*cell, 1));
  return put_scenery(forest.game, "crypt01", *cell);
}

void lead(Entity& stairs, Climb dir, const StairEnd& destination) {
  stairs.name = fmt::format("stairs {}", name_of(dir));
  Route& route = stairs.route.ensure();
  route.dir = dir;
  // The cell is copied now, so stairs moved later would leave this route pointing at the old
  // place.
  route.location = destination.stairs->cell();
  route.minimap_zone = destination.zone;
}

}  // namespace

std::vector<ExitLocation> locations_in_dungeon_for_stairs(Game& game, const Building& building) {
  for (const ExitLocation& exit : building.exit_locations) {
    // Doors at the exits are taken off the map, which leaves those cells free for stairs.
    if (const EntityRef door = entity_at(game, exit.cell, Layer::Portal)) game.map.remove(*door);
  }
  return shuffled(game.random, building.exit_locations);
}

EntityRef place_wall_stairs(Game& game, Building& building, Climb dir) {
  // The spot is taken off the list, so no two stairs share one, and asking for more stairs than
  // there are spots is an Error.
  const auto spot = pop_random(game.random, building.open_stair_locations);
  require(spot, "no place is left for stairs");
  return building.stairs.emplace_back(put_scenery(game, iron_stairs(dir, spot->dir), spot->cell));
}

EntityRef place_stair_connection(Forest& forest, Region& region, Climb dir) {
  const auto rect = largest_unclaimed_rect(forest, region);
  // The gate looks the same for either direction, so dir plays no part here.
  if (!rect) return region.stairs.emplace_back(put_crypt_gate(forest, region));

  // The inset leaves space for the margin that put_stair_template clears: a rect of 7 by 6 offers
  // the template 5 by 4, and the margin stays within the unclaimed rect.
  const auto stairs = put_stair_template(forest, RectInset(*rect, 1, 1), dir);
  require(!stairs.empty(), "Stair template did not have any stairs!");
  // The region keeps every staircase of the template, but only the first is handed back for
  // linking.
  insert_table(region.stairs, stairs);
  return stairs.front();
}

void assign_dungeon_stairs(const StairEnd& upper, const StairEnd& lower) {
  lead(*upper.stairs, Climb::Down, lower);
  lead(*lower.stairs, Climb::Up, upper);
}

// Works from building.stairs, so it has to run after the last staircase is placed. It sets the
// flag anew for each room, also back to false.
void assign_stairs_to_rooms(Building& building) {
  for (Room& room : building.rooms) {
    room.has_stairs =
        any_of(building.stairs, [&](const EntityRef& stairs) { return room.rect.contains(stairs->cell()); });
  }
}

}  // namespace tarnwick
