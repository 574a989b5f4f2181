/*
 * Works out which cells of the map can be reached from the starting points, taking doors, routes,
 * keys and chests into account. The constructors do all the work: explore spreads in waves,
 * look_around examines the cells next to each one and decides on steps, and use collects
 * containers, keys and the far ends of routes. When a wave leads nowhere new, the keys found so
 * far are tried on what was barred, which can start the spread again.
 */
#include "game/generators/forest/exploration.h"

#include <utility>

#include "game/base/game.h"
#include "game/character/map_checks.h"
#include "host/map/map.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

bool is_door(const MapEntity& entity) { return entity.tag() == Tag::Door || entity.tag() == Tag::SecretDoor; }

}  // namespace

Exploration::Exploration(const Game& game, const std::vector<Point>& starts, Locks locks,
                         const std::function<bool(const Exploration&)>& enough)
    : game_{game}, locks_{locks}, reached_{game.map.size()} {
  explore(starts, enough);
}

// Cells that known has reached count as closed, so only new ground is recorded, and no path leads
// through the old. known is kept by pointer and must stay alive while this object explores.
Exploration::Exploration(const Game& game, const std::vector<Point>& starts, Locks locks, const Exploration& known)
    : game_{game}, locks_{locks}, known_{&known}, reached_{game.map.size()} {
  explore(starts);
}

void Exploration::explore(const std::vector<Point>& starts, const std::function<bool(const Exploration&)>& enough) {
  walker_.character.ensure();
  for (const Point start : starts) arrive(start);
  while (!frontier_.empty()) {
    // The exchange takes the wave out and leaves an empty frontier, so arrive can add the next
    // wave while this one is walked.
    for (const Point cell : std::exchange(frontier_, {})) look_around(cell);
    if (enough && enough(*this)) return;
    if (frontier_.empty()) open_what_the_keys_fit();
  }
}

void Exploration::arrive(Point cell) {
  if (known_ && known_->reached(cell)) return;
  std::uint8_t& marks = reached_.at(cell);
  // A cell enters the frontier once at most, and so the exploration comes to an end even where
  // paths or routes form a loop.
  if ((marks & reached_mark) != 0) return;
  marks |= reached_mark;
  frontier_.push_back(cell);
}

void Exploration::look_around(Point cell) {
  for (const Point next : square_around(cell, 1)) {
    if (!reached_.contains(next)) continue;
    // What stands there is looked at once; a barred door or chest waits among the unopened for its key.
    std::uint8_t& marks = reached_[next];
    if ((std::exchange(marks, marks | looked_mark) & looked_mark) == 0) look_at(next);
    if ((marks & reached_mark) == 0 && can_step(cell, next)) arrive(next);
  }
}

void Exploration::look_at(Point cell) {
  for (const MapEntity& each : game_.map.entities(cell)) {
    // Trees are most of what stands in the forest, and none holds anything or leads anywhere.
    if (each.tag() == Tag::Tree || each.tag() == Tag::OtherTree) continue;
    const auto& entity = static_cast<const Entity&>(each);
    if (!is_barred(entity)) {
      use(entity);
    } else if (!has_item(unopened_, &entity)) {
      unopened_.push_back(&entity);
    }
  }
}

bool Exploration::can_step(Point from, Point to) {
  const auto* lowest = static_cast<const Entity*>(game_.map.bottom_entity(to));
  // A door decides alone: the move cost is not asked.
  if (lowest && is_door(*lowest)) return !is_barred(*lowest);
  if (lowest && lowest->character) return true;
  // A wall is tried from each of its neighbours, and blocks them all.
  std::uint8_t& marks = reached_[to];
  if ((marks & walled_mark) != 0) return false;
  if (CheckMoveCost(game_, from, to, &walker_) > 0) return true;
  if (IsWalledOff(game_, to, &walker_)) marks |= walled_mark;
  return false;
}

bool Exploration::is_barred(const Entity& entity) const {
  if (locks_ == Locks::Ignored || entity.state != State::Locked) return false;
  const auto keycode = entity.lock.view().keycode;
  // A locked entity without a keycode stays barred, whatever keys are found.
  return !keycode || !keycodes_.contains(*keycode);
}

void Exploration::use(const Entity& entity) {
  if (!entity.route && !entity.container) return;
  if (!used_.insert(&entity).second) return;
  if (entity.container) containers_.push_back(&entity);
  // The far end need not be near, so a route can open up an area that no path leads to.
  if (const Route& route = entity.route.view(); route.dir && route.location) arrive(*route.location);
  for (const EntityRef& item : entity.container.view().inventory) {
    if (const auto keycode = item->lock.view().keycode) keycodes_.insert(*keycode);
  }
}

void Exploration::open_what_the_keys_fit() {
  // A chest may hold the key to another.
  while (const auto opened = pop_first_where(unopened_, [&](const Entity* entity) { return !is_barred(*entity); })) {
    use(**opened);
    // The cells around the door have been walked already and will not try it again, so its cell is
    // reached from here. A chest needs no such step, because its contents are taken from beside
    // it.
    if (is_door(**opened)) arrive((*opened)->cell());
  }
}

}  // namespace tarnwick
