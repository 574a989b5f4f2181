#include "inspection.h"

#include "exploration.h"
#include "game/base/cells.h"
#include "game/base/game.h"
#include "host/growers/grid_operations.h"
#include "host/map/map.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

struct Place {
  std::string_view kind;
  std::vector<Point> cells;
};

std::string located(std::string_view what, Point cell) { return fmt::format("{} at ({}, {})", what, cell.x, cell.y); }

std::vector<Place> places_of(const Forest& forest) {
  std::vector<Place> places;
  const auto add_rooms = [&](std::string_view kind, std::span<const Building> buildings) {
    for (const Building& building : buildings) {
      for (const Room& room : building.rooms) {
        places.push_back({kind, cells_where(RectInset(room.rect, 1, 1), [](Point) { return true; })});
      }
    }
  };
  for (const Region& region : forest.regions) places.push_back({"the region", region.points});
  add_rooms("the town room", forest.reserved.town);
  add_rooms("the village room", forest.reserved.village);
  add_rooms("the tower room", {&forest.reserved.tower, 1});
  add_rooms("the cottage room", {&forest.reserved.cottage, 1});
  add_rooms("the vault room", forest.dungeon_vaults);
  for (const Cave& cave : forest.underground_caves) {
    for (const Region& region : cave.regions) places.push_back({"the cave region", region.points});
    if (cave.building) add_rooms("the cave room", {&*cave.building, 1});
  }
  for (const DungeonStack& stack : forest.dungeons) add_rooms("the dungeon room", stack);
  add_rooms("the hell room", forest.hell_dungeon);
  places.push_back({"the necromancer", {forest.boss->cell()}});
  return places;
}

template <class Test>
EntityRef find_entity(const Game& game, Test test) {
  for (const Point cell : game.map.bounds()) {
    for (const EntityRef& entity : entities_at(game, cell)) {
      if (test(*entity)) return entity;
    }
  }
  return nullptr;
}

/// A well offers only the climb down.
bool is_staircase(const Entity& entity) { return has_item(entity.behaviour().actions, "climb_up"); }

bool leads_back(const Game& game, const Entity& stairs) {
  const Route& route = stairs.route.view();
  return route.location && any_of(entities_at(game, *route.location), [&](const EntityRef& other) {
           const Route& back = other->route.view();
           return back.location == stairs.cell() && back.dir != route.dir;
         });
}

std::string whereabouts_of_key(const Game& game, const Entity& door) {
  const auto fits = [&](const EntityRef& item) {
    return item->lock && item->lock->keycode == door.lock.view().keycode;
  };
  const EntityRef holder =
      find_entity(game, [&](const Entity& entity) { return any_of(entity.container.view().inventory, fits); });
  return holder ? "is in the " + located(holder->name, holder->cell()) : "was never placed";
}

}  // namespace

std::optional<std::string> find_disconnection(const Forest& forest, const std::vector<Point>& starts) {
  const Game& game = forest.game;
  const auto is_one_way = [&](const Entity& entity) { return is_staircase(entity) && !leads_back(game, entity); };
  if (const EntityRef stairs = find_entity(game, is_one_way))
    return located("the stairs", stairs->cell()) + " do not lead back";

  const Exploration exploration{game, starts, Locks::Ignored};
  for (const Place& place : places_of(forest)) {
    if (any_of(place.cells, [&](Point cell) { return exploration.reached(cell); })) continue;
    return located(place.kind, place.cells.front()) + " cannot be reached";
  }
  return std::nullopt;
}

std::optional<std::string> find_missing_key(const Forest& forest, const std::vector<Point>& starts) {
  const Exploration exploration{forest.game, starts, Locks::NeedKeys};
  const Point goal = forest.boss->cell();
  if (exploration.reached(goal)) return std::nullopt;

  const auto doors =
      sorted(filtered(exploration.unopened(), [](const Entity* entity) { return entity->tag() == Tag::Door; }),
             [&](const Entity* a, const Entity* b) { return Distance(a->cell(), goal) < Distance(b->cell(), goal); });
  if (doors.empty()) return "there is no way to the necromancer";
  const Entity& nearest = *doors.front();
  return fmt::format("the key to {} {}", located("the door", nearest.cell()), whereabouts_of_key(forest.game, nearest));
}

}  // namespace tarnwick
