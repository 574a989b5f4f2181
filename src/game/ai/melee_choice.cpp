/*
 * Chooses a creature's melee deed by what its turn still allows: a full attack if it can act for
 * that long, otherwise a partial one. The deed is returned, not performed.
 */
#include "game/ai/melee_choice.h"

#include "game/action/action_registry.h"
#include "game/ai/ai.h"
#include "game/character/round.h"
#include "util/dice.h"

namespace tarnwick {
namespace {

// Deeds compared here must offer a chance, as the optional is read unchecked.
double chance(const ActionRef& deed) { return deed->mod()->value; }

ActionRef full_attack(Game& game, Entity& creature, Entity& target) {
  constexpr double edge_needed = 2;
  const ActionRef flurry = game.actions.make("flurry", creature.ref(), target);
  const ActionRef power_strike = game.actions.make("power_strike", creature.ref(), target);
  // Power strike needs a 1 on the d3 and a lead of more than 2: against a flurry of 8, 10 is too
  // little and 11 will do.
  return d3.roll(game.random) == 1 && chance(power_strike) > chance(flurry) + edge_needed ? power_strike : flurry;
}

ActionRef partial_attack(Game& game, Entity& creature, Entity& target) {
  ActionRef single = game.actions.make("single_attack", creature.ref(), target);
  // A mindless creature takes the single attack without a roll; others do so one time in four.
  if (creature.ai->mindless || d4.roll(game.random) == 1) return single;
  const ActionRef trip = game.actions.make("trip_attack", creature.ref(), target);
  // A tie goes to the trip.
  return chance(single) < chance(trip) ? single : trip;
}

}  // namespace

ActionRef melee_attack(Game& game, Entity& creature, Entity& target) {
  ActionRef deed = can_act(game, creature, Duration::Full) ? full_attack(game, creature, target)
                                                           : partial_attack(game, creature, target);
  game.ai.log("{} will attempt {} on {}", creature.name, deed->name, target.name);
  return deed;
}

}  // namespace tarnwick
