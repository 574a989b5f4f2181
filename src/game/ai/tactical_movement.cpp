/*
 * Finds cells to move to and turns them into movement actions for the strategies. Cell finders
 * filter the neighbours of a creature or target and sort what is left, lowest key first; action
 * makers take a cell and return null when there is no way. movement_towards() is the common route
 * for longer moves and picks between a blink, a five-foot step and a walk. Making a walk also
 * stores its path on the creature, so the result should be used and not just probed for.
 */
#include "game/ai/tactical_movement.h"

#include "game/action/action_registry.h"
#include "game/ai/affinity.h"
#include "game/ai/ai.h"
#include "game/ai/queries.h"
#include "game/base/cells.h"
#include "game/character/attributes.h"
#include "game/character/map_checks.h"
#include "game/character/movement.h"
#include "game/character/party.h"
#include "game/character/round.h"
#include "game/magic/granted_power.h"
#include "host/map/map.h"

namespace tarnwick {
namespace {

std::vector<Point> open_neighbours(const Game& game, const Entity& creature) {
  return AdjacentSpaces(creature.cell(), game.map.bounds(),
                        [&](Point cell) { return !standing_creature_at(game, cell) && CheckPassable(game, cell); });
}

bool is_easy_step(const Game& game, const Entity& creature, Point cell) {
  // Easy means a move cost of exactly 1; costlier ground is left to a walk.
  return CheckMoveCost(game, creature.cell(), cell, &creature) == 1;
}

EntityRef enemy_at(const Game& game, Entity& creature, Point cell) {
  // The creature itself is excluded, as it may be standing on the very cell that is being rated.
  EntityRef other = creature_at(game, cell);
  return other && other.get() != &creature && affinity(creature, *other) < 0 ? other : nullptr;
}

/// How good a cell is to fight from; nothing when the creature cannot stand there.
std::optional<double> rate_position(const Game& game, Entity& creature, Point cell) {
  constexpr double within_reach = 1;
  constexpr double flanked = 2;
  constexpr double underfoot = 2;
  if (!CheckPassable(game, cell, &creature)) return std::nullopt;

  double score = game.map.level(cell) + CheckCover(game, cell);
  for (const Point step : neighbour_steps) {
    if (!enemy_at(game, creature, cell + step)) continue;
    // Looks at the cell on the far side of the enemy; a comrade standing there makes it a flanking
    // position. On level 0 with cover 1, one flanked enemy and one other in reach score 0 + 1 + 2
    // + 1 = 4.
    const EntityRef opposite = standing_creature_at(game, cell + step * 2);
    score += opposite && same_party(*opposite, creature) ? flanked : within_reach;
  }
  const EntityRef occupant = enemy_at(game, creature, cell);
  // An enemy lying on the cell itself adds to its worth, on top of the neighbours counted above.
  return occupant && occupant->character->prone ? score + underfoot : score;
}

}  // namespace

std::optional<Point> safest_step(Game& game, Entity& creature, const std::function<bool(Point)>& condition) {
  // Both tests apply to the destination: it must be cheap to enter and have no enemy next to it.
  const std::vector<Point> safe = filtered(open_neighbours(game, creature), [&](Point cell) {
    return is_easy_step(game, creature, cell) && adjacent_enemies(game, creature, cell).empty();
  });
  if (safe.empty()) game.ai.log("No safe step available for {}", creature.name);

  const std::vector<EntityRef> friends = allies(creature);
  // Sums the distances to all allies, so 2 and 3 make 5 and beat 1 and 6. Without allies every sum
  // is 0 and expresses no preference.
  const auto distance_from_friends = [&](Point cell) {
    double sum = 0;
    for (const EntityRef& ally : friends) sum += Distance(ally->cell(), cell);
    return sum;
  };
  for (const Point cell : sorted_by(safe, distance_from_friends)) {
    // An empty function accepts the first cell; otherwise the cells are offered in order until one
    // passes.
    if (!condition || condition(cell)) return cell;
  }
  return std::nullopt;
}

std::optional<Point> random_step(Game& game, Entity& creature) {
  const std::vector<Point> cells = open_neighbours(game, creature);
  if (cells.empty()) return std::nullopt;
  return random_item(game.random, cells);
}

ActionRef step_to(Game& game, Entity& creature, std::optional<Point> cell) {
  return cell ? make_action<FiveFootStep>(game, creature.ref(), *cell) : nullptr;
}

ActionRef step_towards_superior_melee(Game& game, Entity& creature, const Entity& target) {
  const auto rating = [&](Point cell) { return rate_position(game, creature, cell); };
  // Testing the rating here drops cells where the creature cannot stand, which is what allows the
  // ratings to be dereferenced below.
  const std::vector<Point> candidates = AdjacentSpaces(
      creature.cell(), game.map.bounds(), [&](Point cell) { return is_next_to(cell, target.cell()) && rating(cell); });
  if (candidates.empty()) return nullptr;

  const Point best = sorted_by(candidates, [&](Point cell) { return -*rating(cell); }).front();
  // A tie counts in favour of moving: at 3 against 3 the creature still shifts, at 4 against 3 it
  // stays.
  if (rating(creature.cell()).value_or(0) > *rating(best)) return nullptr;
  if (is_easy_step(game, creature, best)) return step_to(game, creature, best);
  return movement_towards(game, creature, best, speed(creature));
}

ActionRef movement_towards(Game& game, Entity& creature, Point goal, std::optional<int> most_steps) {
  // A blink needs no path, and most_steps does not limit it.
  if (const auto blink = can_teleport(game, creature)) {
    blink->set_target(creature);
    blink->target_spot = goal;
    return blink;
  }

  const int pace = speed(creature);
  // The search reaches further than one walk, so a distant goal can be approached over several
  // turns.
  const std::vector<Point> path = find_path(game, creature.cell(), goal, &creature, 4 * pace);
  if (path.empty()) {
    game.ai.log("{} can't find a path to ({}, {})", creature.name, goal.x, goal.y);
    return nullptr;
  }

  // At pace 6 the default limit is 12, so a path of 20 cells is cut to 12, while one of 5 is
  // walked whole.
  const int count = std::min(most_steps.value_or(2 * pace), length(path));
  auto steps = std::make_shared<Steps>(path.begin(), path.begin() + count);
  // Ending on a neighbouring cell calls for a five-foot step instead of a walk.
  if (is_next_to(steps->back(), creature.cell())) return step_to(game, creature, steps->back());
  // Walk is given no path of its own, so the steps must be on the creature before the action is
  // made.
  set_path(creature, std::move(steps));
  return make_action<Walk>(game, creature.ref());
}

ActionRef movement_to_vantage(Game& game, Entity& creature, const Entity& target, double range) {
  const std::vector<Point> vantages = sniper_vantages(game, creature, target.cell(), range);
  if (!vantages.empty()) return movement_towards(game, creature, vantages.front());
  game.ai.log("Can't find way to get at target!");
  return nullptr;
}

std::vector<Point> cells_beside(const Game& game, const Entity& target, const Entity& creature) {
  const std::vector<Point> cells = AdjacentSpaces(target.cell(), game.map.bounds(),
                                                  [&](Point cell) { return CheckPassable(game, cell, &creature); });
  return sorted_by(cells, [&](Point cell) { return Distance(cell, creature.cell()); });
}

std::vector<Point> unoccupied_first(const Game& game, const std::vector<Point>& cells) {
  // False sorts before true, so cells without a standing creature lead; none are removed.
  return sorted_by(cells, [&](Point cell) { return standing_creature_at(game, cell) != nullptr; });
}

ActionRef get_up(Game& game, Entity& creature) {
  if (!creature.character->prone || !can_act(game, creature, Duration::Move)) return nullptr;
  return game.actions.make("get_up", creature.ref(), creature);
}

}  // namespace tarnwick
