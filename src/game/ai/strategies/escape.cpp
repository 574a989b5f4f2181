/*
 * Prefers a safe step; when safest_step has no cell, step_to gets an empty one and returns null,
 * and the switch is tried.
 */
#include "game/ai/strategies/strategies.h"
#include "game/ai/tactical_movement.h"

namespace tarnwick {

std::optional<Decision> escape_melee(Game& game, Entity& actor) {
  if (const ActionRef step = step_to(game, actor, safest_step(game, actor))) return step;
  if (can_use_strategy(game, actor, "fighter01")) return Switch{"fighter01"};
  return std::nullopt;
}

}  // namespace tarnwick
