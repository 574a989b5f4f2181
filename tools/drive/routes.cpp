/*
 * Searches the map breadth first from the current actor's cell, once, in the constructor; later
 * queries only read the tables it left. A walked cell is one the search goes on from, while a
 * reached one may be merely next to it, as a wall is. The helpers decide what counts as stairs or
 * a shut door and whether a lock can be opened.
 */
#include "routes.h"

#include <algorithm>

#include "game/action/action_registry.h"
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/game.h"
#include "game/character/map_checks.h"
#include "host/map/map.h"

namespace tarnwick {

EntityRef stairs_at(const Game& game, Point cell) {
  for (MapEntity& each : game.map.entities(cell)) {
    const Entity& entity = static_cast<Entity&>(each);
    // The constructor dereferences the location without a check, so stairs that lead nowhere yet
    // must not be returned.
    if (entity.route && entity.route->location && entity.route->dir) return as_entity(&each);
  }
  return nullptr;
}

EntityRef shut_door_at(const Game& game, Point cell) {
  const EntityRef door = entity_at(game, cell, Layer::Portal);
  const bool is_door = door && (door->tag() == Tag::Door || door->tag() == Tag::SecretDoor);
  return is_door && door->state != State::Open ? door : nullptr;
}

bool can_unlock(const Game& game, Entity& locked) {
  if (locked.state != State::Locked) return true;
  const auto offers = [&](const ActionRegistry& deeds, std::string_view key) {
    // The action is only made and validated, never run, so asking does not open the lock.
    return deeds.make(key, game.env.actor, locked.ref())->validate().offered();
  };
  return offers(game.actions, "unlock") || offers(game.skills, "pick_lock");
}

Routes::Routes(const Game& game, const std::set<Point>& barred)
    : steps_{game.map.size(), unreached}, came_from_{game.map.size()} {
  const Point start = game.env.actor->cell();
  Grid<std::uint8_t> walked{game.map.size()};
  std::vector<Point> frontier{start};
  // Gives the start a count of 0, since its own entry is still unreached: -1 + 1.
  reach(start, start);
  const auto walk = [&](Point cell, Point from) {
    if (std::exchange(walked[cell], true)) return;
    reach(cell, from);
    // Replaces what reach() may have noted earlier from a neighbour that the cell cannot be
    // entered from, such as one diagonal to a door.
    came_from_[cell] = from;
    frontier.push_back(cell);
  };
  walked[start] = true;
  for (std::size_t next = 0; next < frontier.size(); ++next) {
    const Point from = frontier[next];
    for (const Point cell : overlap(square_around(from, 1), game.map.bounds())) {
      if (walked[cell] || barred.contains(cell)) continue;
      reach(cell, from);
      const bool is_straight = cell.x == from.x || cell.y == from.y;
      if (const EntityRef stairs = stairs_at(game, cell)) {
        // The search goes on from where the stairs lead, with the stairs' cell as the one before
        // it.
        if (!barred.contains(*stairs->route->location)) walk(*stairs->route->location, cell);
      } else if (const EntityRef door = shut_door_at(game, cell);
                 door ? is_straight && can_unlock(game, *door)
                      : CheckMoveCost(game, from, cell) > 0 && CheckPassableObjects(game, cell)) {
        walk(cell, from);
      }
    }
  }
}

void Routes::reach(Point cell, Point from) {
  if (reaches(cell)) return;
  steps_[cell] = steps_[from] + 1;
  came_from_[cell] = from;
  cells_.push_back(cell);
}

std::vector<Point> Routes::way_to(Point cell) const {
  std::vector<Point> way;
  // Follows the links back to the start, which is the first cell ever reached. The cell must be
  // one that reaches() accepts; for the start itself the way is empty.
  for (; cell != cells_.front(); cell = came_from_[cell]) way.push_back(cell);
  std::reverse(way.begin(), way.end());
  return way;
}

}  // namespace tarnwick
