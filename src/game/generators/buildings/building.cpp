/*
 * Makes one attempt at a building inside a rectangle. make_dungeon splits the rectangle into rooms
 * and assigns the external portals to them; Construction then fills the rooms, cuts exits,
 * connects the regions and finds paths, each step working on the map and room flags that the
 * earlier ones left. The result is a complete record or nullopt. Map cells count from the
 * rectangle's origin, while exits, doors and room rectangles in the record use the same
 * coordinates as the rectangle.
 */
#include "game/generators/buildings/building.h"

#include <numeric>

#include "game/base/game.h"
#include "game/generators/buildings/building_paths.h"
#include "game/generators/buildings/joining.h"
#include "game/generators/buildings/room_cutting.h"
#include "game/generators/buildings/room_filling.h"
#include "game/generators/built_cells.h"
#include "game/generators/templates/area_block.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

/// A room takes at most one exit in each.
constexpr int exit_passes = 2;

/// One try at a building whose rooms have been cut.
class Construction {
 public:
  // Members are initialised in the order of their declaration, so rooms_ already holds the rooms
  // when visiting_order_ asks for its size. The parameter of nearly the same name has been moved
  // from by then.
  Construction(Game& game, Rect rect, std::vector<RoomRect> rooms)
      : game_{game},
        rooms_{std::move(rooms)},
        visiting_order_(rooms_.size()),
        building_{.rect = rect, .map = Grid<int>{rect.size(), cells::DUNGEON}} {
    // Shuffling these indexes instead of the rooms keeps rooms_ in its order, on which
    // record_rooms relies to match rooms with paths.
    std::iota(visiting_order_.begin(), visiting_order_.end(), std::size_t{0});
  }

  // Can be called once only, since success moves the record out of the object.
  std::optional<BuildingRecord> put_rooms_in_rects(std::size_t required_exits, const BuildingOptions& options) {
    fill_rooms(game_, rooms_, building_.map, origin());
    // Exits come before the connecting step, so their doors are already on the map when the
    // regions are joined.
    cut_exits(options.different_rooms_exits);
    const auto doors = connect_dungeon_regions(game_, building_.map);
    if (doors) game_.log.line("Connected all {} rooms.", rooms_.size());

    // satisfied_ holds no uplink twice, so its size is the number of different portals that have
    // an exit.
    if (satisfied_.size() < required_exits) return refuse("Unable to satisfy all EXTERNAL portal requirements.");
    if (!doors) return refuse("Unable to satisfy all INTERNAL portal requirements.");
    if (!record_rooms(*doors)) return refuse("Unable to find path between exit rooms!");
    return std::move(building_);
  }

 private:
  Point origin() const { return building_.rect.origin(); }

  void cut_exits(bool different_rooms) {
    for (int pass = 0; pass < exit_passes; ++pass) {
      shuffle(game_.random, visiting_order_);
      for (const std::size_t index : visiting_order_) {
        RoomRect& room = rooms_[index];
        // With different_rooms set, a room that got an exit in the first pass is skipped in the
        // second; otherwise it may get another.
        if (room.external_portals.empty() || (different_rooms && room.is_exit)) continue;
        const ExternalPortal portal = std::move(room.external_portals.back());
        // The portal is used up even if no exit comes of it. A room with three portals therefore
        // tries at most the last two.
        room.external_portals.pop_back();
        // Several rooms may hold the same uplink, and the first that succeeds settles it for the
        // others.
        if (!has_item(satisfied_, portal.uplink)) cut_exit(room, portal);
      }
    }
  }

  void cut_exit(RoomRect& room, const ExternalPortal& portal) {
    const PortalGroup places = shuffled(game_.random, rect_supported_portals(room.rect, portal.cells));
    // Cells that already are exits are passed over, so two portals never share a door.
    const Point* door = first(places, [&](Point cell) { return !is_exit_door(cell); });
    if (!door) {
      game_.log.line("Unable to set external portal, no matches found for this rect.");
      return;
    }
    building_.map.at(*door - origin()) = cells::DOOR;
    building_.exit_locations.push_back({*door, door->x == origin().x ? Axis::EW : Axis::NS});
    room.is_exit = true;
    satisfied_.push_back(portal.uplink);
  }

  bool is_exit_door(Point cell) const {
    return any_of(building_.exit_locations, [&](const ExitLocation& exit) { return exit.cell == cell; });
  }

  bool record_rooms(const std::vector<Point>& doors_on_map) {
    auto paths =
        find_building_paths(transformed_array(rooms_, [](const RoomRect& room) { return room.rect; }),
                            transformed_array(doors_on_map, [&](Point cell) { return cell + origin(); }),
                            filtered(visiting_order_, [&](std::size_t index) { return rooms_[index].is_exit; }));
    if (!paths) return false;
    for (std::size_t index = 0; index < rooms_.size(); ++index) {
      // Rooms that failed to load are left out, so a position in building_.rooms may differ from
      // the index in rooms_.
      if (rooms_[index].failed_to_load) continue;
      BuildingRoom& room = building_.rooms.emplace_back(std::move(paths->rooms[index]));
      room.block = rooms_[index].block;
      room.is_exit = rooms_[index].is_exit;
    }
    building_.optional_portals = std::move(paths->optional_portals);
    return true;
  }

  // Returning nullopt_t lets a caller log the reason and leave with an empty result in one
  // statement.
  std::nullopt_t refuse(std::string_view reason) const {
    const std::string stars(58, '*');
    game_.log.line("{}", stars);
    game_.log.line("ERROR: {}", reason);
    game_.log.line("{}", stars);
    return std::nullopt;
  }

  Game& game_;
  std::vector<RoomRect> rooms_;
  std::vector<std::size_t> visiting_order_;
  /// The uplinks of the exits that have been cut.
  std::vector<std::size_t> satisfied_;
  BuildingRecord building_;
};

}  // namespace

void BuildingRecord::place_objects(Game& game, double level) const {
  for (const BuildingRoom& room : rooms) {
    // A room without a block has nothing to place.
    if (room.block) room.block->apply_area(game, room.rect.origin(), level, true);
  }
}

std::optional<BuildingRecord> make_dungeon(Game& game, Rect rect, const std::vector<PortalGroup>& external_portals,
                                           const BuildingOptions& options) {
  auto rooms = assign_portals(game.log, BSP(game.random, rect, options.minsize), external_portals);
  if (!rooms) return std::nullopt;
  // The number of portal groups is the number of exits required, so one group without an exit
  // refuses the whole building.
  return Construction{game, rect, std::move(*rooms)}.put_rooms_in_rects(external_portals.size(), options);
}

}  // namespace tarnwick
