/*
 * Puts buildings on plots of the grown forest. For each plot, ways_in finds where doors or stairs
 * may go, the ground is levelled and paved, and put_single_building asks for plans until one fits;
 * walls and objects follow from that plan. put_buildings does this for the settlements and keeps
 * the finished buildings in forest.reserved.
 */
#include "game/generators/forest/plots.h"

#include "game/base/game.h"
#include "game/base/tiles.h"
#include "game/generators/built_cells.h"
#include "game/generators/forest/ground.h"
#include "host/growers/plot_portals.h"
#include "host/map/map.h"

namespace tarnwick {
namespace {

constexpr int most_attempts = 4;
constexpr int least_ground_outside_a_door = 18;
constexpr double settlement_ruins = 0.2;

// Collects the left and top wall cells without their corners, and gives each exit a full copy in
// an order of its own. A rect 10 wide and 8 high has 6 + 8 = 14 such cells, so two exits get two
// groups of 14.
std::vector<PortalGroup> stair_portals(Random& random, Rect rect, int exits) {
  PortalGroup walls;
  for (const Point cell : Rect{rect.x, rect.y + 1, 1, rect.h - 2}) walls.push_back(cell);
  for (const Point cell : Rect{rect.x + 1, rect.y, rect.w - 2, 1}) walls.push_back(cell);
  std::vector<PortalGroup> groups;
  while (length(groups) < exits) groups.push_back(shuffled(random, walls));
  return groups;
}

// An enclosed building never looks at the forest map. For the others the listed cell codes can't
// serve as ground outside a door, and a plot without a single portal group is an Error.
PlotPortals ways_in(const Forest& forest, const BuildingDescription& description, Rect plot) {
  if (description.enclosed_exits > 0) return {plot, stair_portals(forest.random, plot, description.enclosed_exits)};

  using namespace cells;
  const std::vector<int> blocking{TREE,           DUNGEON_WALL,    WALL,           WATER_DEEP, RESERVED,
                                  FRUIT_BLOCKING, ACCENT_BLOCKING, ACCENT_PASSABLE};
  PlotPortals site = find_plot_portals(forest.map, plot, blocking, least_ground_outside_a_door);
  require(!site.groups.empty(), "ERROR! Got ZERO portals!");
  shuffle(forest.random, site.groups);
  forest.game.log.line("Got {} external portals.", site.groups.size());
  return site;
}

// Tries up to four times and throws on the fourth failure. Without a retry_transform each attempt
// uses the same rect and portals; with one, the transform works on the rect of the last attempt,
// so its changes add up.
BuildingRecord put_single_building(const Forest& forest, const BuildingDescription& description, PlotPortals site) {
  const BuildingOptions options{.different_rooms_exits = description.different_rooms_exits};
  for (int attempt = 1;; ++attempt) {
    if (auto record = make_dungeon(forest.game, site.rect, site.groups, options)) return std::move(*record);
    forest.game.log.line("Regenerating building... (attempt {})", attempt + 1);
    require(attempt < most_attempts, "ERROR! Failed to generate building!");
    // The doors must lie on the rim of the new rect.
    if (description.retry_transform) site = ways_in(forest, description, description.retry_transform(site.rect));
  }
}

Building put_house(Forest& forest, Rect plot, const WallStyle& walls) {
  // The negative inset widens the marked area by one cell on each side of the plot.
  forest.mark_feature(RectInset(plot, -1, -1));
  return put_building(forest, {.walls = walls}, plot);
}

}  // namespace

Building put_building(const Forest& forest, const BuildingDescription& description, Rect plot) {
  Game& game = forest.game;
  const PlotPortals site = ways_in(forest, description, plot);
  // The level is read before flatten changes the ground, and the objects below are placed with the
  // same value.
  const double level = rect_level(game, site.rect);
  flatten(game, site.rect, level);
  const Tile paving = game.tiles.at("stone01");
  for (const Point cell : site.rect) game.map.set_tile(cell, paving);

  // The plan may cover another rect than the one just paved if a retry moved it, so from here on
  // record.rect counts.
  const BuildingRecord record = put_single_building(forest, description, site);
  for (const Point cell : record.rect) game.map.set_wall(cell, WallSet::Brick);
  record.place_objects(game, level);
  place_wall_entities(game, record.map, record.rect.origin(), description.walls);

  Building building{.rect = record.rect, .exit_locations = record.exit_locations};
  for (const BuildingRoom& room : record.rooms) building.rooms.push_back({room.rect, room.node, room.portals});
  return building;
}

void put_buildings(Forest& forest, const ReservedPlots& plots) {
  const WallStyle decayed{.ruins_rate = settlement_ruins};
  Settlements& reserved = forest.reserved;
  for (const Rect plot : plots.town) reserved.town.push_back(put_house(forest, plot, decayed));
  for (const Rect plot : plots.village) reserved.village.push_back(put_house(forest, plot, decayed));
  reserved.tower = put_house(forest, plots.tower, decayed);
  reserved.cottage = put_house(forest, plots.cottage, {.no_secret_doors = true});
}

}  // namespace tarnwick
