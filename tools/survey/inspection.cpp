/*
 * Checks a generated forest for places that cannot be reached and for locked doors whose keys
 * cannot be had. Both public functions walk the live map with an Exploration from the given
 * starts, and return nothing when all is well or a text that says what is wrong.
 * find_disconnection ignores locks and stops at the first problem, while find_missing_key respects
 * them and lists each locked door that bars the way to the necromancer or to a staircase.
 */
#include "inspection.h"

#include "game/base/cells.h"
#include "game/base/game.h"
#include "game/generators/forest/exploration.h"
#include "host/growers/grid_operations.h"
#include "host/map/map.h"
#include "util/lists.h"
#include "util/text.h"

namespace tarnwick {
namespace {

// Needs at least one cell: reaching any of them is enough, and the first is named when none is
// reached.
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
        // The inset drops the outer ring of the room, so coming only as far as its wall does not
        // count.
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

// Stairs at (10, 4) that go to (50, 60) lead back if something at (50, 60) has a route to exactly
// (10, 4) with a different direction. Stairs without a destination do not lead back.
bool leads_back(const Game& game, const Entity& stairs) {
  const Route& route = stairs.route.view();
  return route.location && any_of(entities_at(game, *route.location), [&](const EntityRef& other) {
           const Route& back = other->route.view();
           return back.location == stairs.cell() && back.dir != route.dir;
         });
}

std::string whereabouts_of_key(const Game& game, const Entity& door) {
  // Must come before the search, where an unset keycode would match an item whose lock has none
  // either.
  if (!door.lock.view().keycode) return "was never made";
  const auto fits = [&](const EntityRef& item) {
    return item->lock && item->lock->keycode == door.lock.view().keycode;
  };
  // Looks through the inventories of entities on the map and stops at the first that holds a
  // fitting item.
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
  const Game& game = forest.game;
  const Exploration exploration{game, starts, Locks::NeedKeys};
  std::vector<EntityRef> goals;
  for (const Point cell : game.map.bounds()) {
    for (const EntityRef& entity : entities_at(game, cell)) {
      if (is_staircase(*entity) && !exploration.came_to(*entity)) goals.push_back(entity);
    }
  }
  const Point boss = forest.boss->cell();
  if (goals.empty() && exploration.reached(boss)) return std::nullopt;

  // Each door from which the way, were every lock open, would lead to what is out of reach.
  std::vector<std::string> failures;
  for (const Entity* door : exploration.unopened()) {
    // The unopened include chests, which are no way through to anywhere.
    if (door->tag() != Tag::Door) continue;
    // Locks are ignored from here on, so a second locked door further along does not hide what
    // lies behind this one. Of several doors in a row, each can thus be named.
    const Exploration beyond{game, {door->cell()}, Locks::Ignored, exploration};
    if (!beyond.reached(boss) && !any_of(goals, [&](const EntityRef& stairs) { return beyond.came_to(*stairs); }))
      continue;
    failures.push_back(
        fmt::format("the key to {} {}", located("the door", door->cell()), whereabouts_of_key(game, *door)));
  }
  // No locked door explains the failure. The early return above was not taken, so if the
  // necromancer was reached, a staircase must be what was missed.
  if (failures.empty())
    return exploration.reached(boss) ? "a staircase cannot be reached" : "there is no way to the necromancer";
  return joined(failures, "\n  ");
}

}  // namespace tarnwick
