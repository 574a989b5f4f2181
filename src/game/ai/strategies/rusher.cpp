/*
 * Runs the shared turn of creatures that charge: strike an adjacent foe, close in on a distant
 * one, or wander when there is none. Since the foes are sorted by distance, checking the first one
 * settles whether anybody is adjacent.
 */
#include "game/ai/strategies/rusher.h"

#include "game/ai/queries.h"
#include "game/ai/tactical_movement.h"
#include "game/base/game.h"

namespace tarnwick {

Decision Rusher::next_action() {
  const std::vector<EntityRef> foes = nearest_first(enemies(actor()), actor().cell());
  if (foes.empty()) return wander();
  if (is_next_to(foes.front()->cell(), actor().cell())) return strike(*foes.front());
  return close_in(foes);
}

ActionRef Rusher::wander() {
  ActionRef step = step_to(game(), actor(), random_step(game(), actor()));
  if (!step) game().log.line("AI.{} failed to find a target.", name_);
  return step;
}

ActionRef Rusher::close_in(const std::vector<EntityRef>& foes) {
  const auto move_to = [&](Point cell) { return movement_towards(game(), actor(), cell); };
  // All cells around the nearest foe are tried before the next foe is considered, and the first
  // movement that is not null wins.
  ActionRef move =
      first_action(foes, [&](const EntityRef& foe) { return first_action(places_to_strike(*foe), move_to); });
  if (!move) game().log.line("AI.{} couldn't find an enemy to attack.", name_);
  return move;
}

}  // namespace tarnwick
