/*
 * Answers what a cell lets through, be it sight, spells, blasts or walkers, and runs the host's
 * searches under those answers. The cost of a step is worked out in price_of_step: first by
 * footing, then by whoever is in the cell, then by height and the bottom entity. It tells two
 * refusals apart, as blocked depends on the side the step comes from and Paths::walled does not.
 * find_path takes that answer raw, while CheckMoveCost folds both refusals into 0.
 */
#include "game/character/map_checks.h"

#include <cmath>

#include "game/base/game.h"
#include "game/character/attributes.h"
#include "host/host.h"
#include "host/map/map.h"

namespace tarnwick {
namespace {

constexpr int blocks_sight = 50;
constexpr int lets_walkers_pass = 50;
constexpr int lets_spells_pass = 30;
/// A search without a mover is stopped only by this much or less.
constexpr int solid = 10;

constexpr int blocked = 0;
constexpr int swap_cost = 2;
constexpr int slope_cost = 3;

// These tests run for every cell of a search, so they borrow entities instead of sharing them.
const Entity* peek(const Map& map, Point cell, Layer layer) {
  // The cast is unchecked and relies on every entity in the map being an Entity.
  return static_cast<const Entity*>(map.entity_at(cell, layer));
}

template <class Test>
bool any_entity(const Map& map, Point cell, Test test) {
  for (const MapEntity& entity : map.entities(cell)) {
    if (test(entity)) return true;
  }
  return false;
}

bool has_footing(const Map& map, Point cell) {
  const auto kind = map.ground_kind(cell);
  return kind && kind != GroundKind::DeepWater;
}

// The drop is positive downhill. From level 10, a step to 12 costs 1, one to 14 costs 3, and one
// to 15 is a climb, since -5 fails the test. Downhill, a drop of 5 still costs 3 and a drop of 6
// is a climb.
int cost_of_height(const Map& map, Point from, Point to, const Entity* mover) {
  const double drop = map.level(from) - map.level(to);
  if (std::abs(drop) <= 2) return 1;
  if (drop > -5 && drop < 6) return slope_cost;

  // Climbs are for characters alone, and never diagonal, where both x and y change.
  if (!mover || !mover->character || (from.x != to.x && from.y != to.y)) return blocked;
  // A poor climber scrambles at the ordinary cost, so that no cliff cuts the world in two.
  return skill(*mover, Skill::Climb) >= std::abs(drop) ? mover->character->speed_base : 1;
}

// The order matters: a mover with ai passes a door at the base cost before the door's own
// step_cost or passability is asked. After that a step_cost wins over passability. An obstacle of
// passability 30 walls off a mover but not a search without one, as 30 is below 50 and above 10.
int cost_of_passing(const Entity& obstacle, int base_cost, const Entity* mover) {
  if (mover && mover->ai && obstacle.tag() == Tag::Door) return base_cost;
  if (obstacle.step_cost) return *obstacle.step_cost;
  const bool passes = mover ? obstacle.passable() >= lets_walkers_pass : obstacle.passable() > solid;
  return passes ? base_cost : Paths::walled;
}

// CheckMoveCost, but a block that holds whichever side the step comes from answers Paths::walled, so that a search
// asks the cell no more.
int price_of_step(const Game& game, Point from, Point to, const Entity* mover) {
  const Map& map = game.map;
  if (to.x < 1 || to.y < 1 || !has_footing(map, to)) return Paths::walled;

  if (const Entity* standing = peek(map, to, Layer::Creature)) {
    if (!mover) return 1;
    // The swap price is final, without a look at height or obstacles. A mover without a party
    // falls through to those tests even when a creature stands here.
    if (mover->party()) return standing->party() == mover->party() ? swap_cost : Paths::walled;
  } else if (mover && map.entity_at(to, Layer::Lying) && mover->party()) {
    return swap_cost;
  }

  const int base_cost = cost_of_height(map, from, to, mover);
  const auto* lowest = static_cast<const Entity*>(map.bottom_entity(to));
  // A refusal by height is returned as blocked before the obstacle is asked, so a cliff on this
  // side does not rule the cell out for the others.
  return lowest && base_cost != blocked ? cost_of_passing(*lowest, base_cost, mover) : base_cost;
}

}  // namespace

Passage CheckOpacity(const Game& game, Point cell) {
  bool opaque = false;
  std::optional<OcclusionMask> wall_mask;
  for (const MapEntity& entity : game.map.entities(cell)) {
    if (!entity.opacity) continue;
    if (*entity.opacity >= blocks_sight) {
      opaque = true;
      if (entity.layer() == Layer::Wall && entity.visibility) wall_mask = entity.visibility;
    } else if (entity.layer() == Layer::Portal) {
      // A portal of low opacity clears the cell at once, whatever wall was met before it.
      return Passage::Clear;
    }
  }
  if (wall_mask) return Passage::wall(*wall_mask);
  return opaque ? Passage::Blocked : Passage::Clear;
}

Passage CheckPassableSpell(const Game& game, Point cell) {
  const auto stops_spells = [](const MapEntity& entity) {
    return entity.layer() != Layer::Creature && entity.passable() < lets_spells_pass;
  };
  return game.map.has_ground(cell) && !any_entity(game.map, cell, stops_spells) ? Passage::Clear : Passage::Blocked;
}

int BlastCostFunc(const Game& game, Point from, Point step, int cost) {
  const Entity* portal = peek(game.map, from, Layer::Portal);
  // Portal and wall are tested on the cell the blast leaves, so it reaches into a walled cell but
  // does not spread on from there.
  const bool walled_in = (portal && portal->state != State::Open) || game.map.entity_at(from, Layer::Wall);
  return walled_in || !game.map.has_ground(from + step) ? Paths::closed : cost + 1;
}

bool CheckPassable(const Game& game, Point cell, const Entity* mover) {
  if (!has_footing(game.map, cell)) return false;
  if (mover && mover->party()) {
    const Entity* creature = peek(game.map, cell, Layer::Creature);
    if (!creature) creature = peek(game.map, cell, Layer::Lying);
    // For a mover with a party the creature alone decides, and the other entities in the cell are
    // not asked.
    if (creature) return creature->party() == mover->party() || creature->character.view().prone;
  }
  return CheckPassableVal(game, cell, lets_walkers_pass);
}

bool CheckPassableObjects(const Game& game, Point cell) {
  return has_footing(game.map, cell) && !any_entity(game.map, cell, [](const MapEntity& entity) {
           return entity.layer() <= Layer::Object && entity.passable() < lets_walkers_pass;
         });
}

bool CheckPassableVal(const Game& game, Point cell, int threshold) {
  return game.map.has_ground(cell) &&
         !any_entity(game.map, cell, [&](const MapEntity& entity) { return entity.passable() < threshold; });
}

int CheckCover(const Game& game, Point cell) {
  const Entity* object = peek(game.map, cell, Layer::Object);
  return object ? object->cover.value_or(0) : 0;
}

bool IsWalledOff(const Game& game, Point to, const Entity* mover) {
  const Map& map = game.map;
  if (to.x < 1 || to.y < 1 || !has_footing(map, to)) return true;
  // A standing creature makes the answer false whoever it is, so false does not promise a step:
  // CheckMoveCost may still answer 0 there.
  if (peek(map, to, Layer::Creature) || (mover && map.entity_at(to, Layer::Lying) && mover->party())) return false;
  const auto* lowest = static_cast<const Entity*>(map.bottom_entity(to));
  return lowest && cost_of_passing(*lowest, 1, mover) == Paths::walled;
}

int CheckMoveCost(const Game& game, Point from, Point to, const Entity* mover) {
  const int price = price_of_step(game, from, to, mover);
  return price == Paths::walled ? blocked : price;
}

std::vector<SeenCell> cells_in_sight(const Game& game, Point origin, double radius) {
  return game.host.sight.visible(origin, radius);
}

std::vector<Point> cells_in_spell_reach(const Game& game, Point origin, double radius) {
  return field_of_view(game.map, origin, radius, [&](Point cell) { return CheckPassableSpell(game, cell); });
}

std::vector<Point> find_path(const Game& game, Point from, Point to, const Entity* mover,
                             std::optional<int> step_limit) {
  return game.host.paths.find(
      from, to, [&](Point a, Point b) { return price_of_step(game, a, b, mover); }, step_limit);
}

std::vector<ReachedCell> cells_in_range(const Game& game, Point centre, double range, const Entity* mover) {
  return game.host.paths.reachable(centre, range, [&](Point a, Point b) { return CheckMoveCost(game, a, b, mover); });
}

std::vector<Point> cells_in_blast(const Game& game, Point centre, double range) {
  return cells_of(game.host.paths.spread(
      centre, range, [&](Point from, Point step, int cost) { return BlastCostFunc(game, from, step, cost); }));
}

bool is_free(const Game& game, Point cell) {
  // Without a mover, CheckPassable judges a creature by its passability alone, so both creature
  // layers are tested apart.
  return CheckPassable(game, cell) && !game.map.entity_at(cell, Layer::Creature) &&
         !game.map.entity_at(cell, Layer::Lying);
}

}  // namespace tarnwick
