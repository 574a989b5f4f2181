/*
 * Plays one creature's turn, with the creature as the action's target. perform() begins the round
 * and ends early for a creature that cannot think, is blind or knows of no enemy. Otherwise it
 * chooses a deed, queues it at the head and pauses until it has run, then chooses again while time
 * and the deed limit allow.
 */
#include "game/action/action_registry.h"
#include "game/action/turns.h"
#include "game/ai/ai.h"
#include "game/ai/awareness.h"
#include "game/ai/next_action.h"
#include "game/ai/tactical_movement.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/character/health.h"
#include "game/character/movement.h"
#include "game/character/round.h"
#include "util/value.h"

namespace tarnwick {
namespace {

constexpr int deeds_in_combat = 5;
constexpr int deeds_outside_combat = 2;
constexpr int time_after_visible_move = 700;
constexpr int time_after_deed = 150;

/// A charm or a reincarnation may take its mind in the middle of its own turn.
bool can_think(const Entity& creature) { return is_conscious(creature) && creature.ai; }

}  // namespace

ActorAct::ActorAct(Game& game) : Action{game, {.name = "actor act", .ident = "actor_act", .lock_input = true}} {}

Outcome ActorAct::perform() {
  Entity& creature = target();
  AI& ai = game().ai;
  begin_round(game(), creature);
  ai.set_log_indent(1);
  decrement_temp_hp(game(), creature);
  if (!can_think(creature)) return hide;
  if (creature.character->temp.blind) {
    stumble_blindly();
    return hide;
  }

  update_awareness(game(), creature);
  if (!aware_of_enemy(creature)) {
    ai.log("Actor not aware of any enemies!");
    if (!game().env.combat && creature.talker.view().said) float_if_seen(game(), creature, "...");
    return hide;
  }

  const ActionRef getting_up = get_up(game(), creature);
  // An empty optional ends the turn at once. A null deed inside it skips the loop and reaches the
  // wait below.
  const std::optional<ActionRef> first_deed = getting_up ? getting_up : choose_deed();
  if (!first_deed) return hide;

  int count = 0;
  ActionRef deed = *first_deed;
  while (deed && can_act(game(), creature, deed->duration())) {
    ++count;
    carry_out(deed);
    // Read anew after each deed, which may have started or ended combat: if the second deed starts
    // a fight, the limit rises from 2 to 5 and the turn goes on.
    const int most = game().env.combat ? deeds_in_combat : deeds_outside_combat;
    deed = can_think(creature) && count < most ? choose_deed().value_or(nullptr) : nullptr;
  }
  if (deed && ai.logging()) {
    const Value duration = Value::list({std::string{name_of(deed->duration())}});
    ai.log("Not enough time to {} with duration {}", deed->name, Dump(duration, {.no_newlines = true}));
    ai.log("Actor Status: {}", act_status(creature));
  }
  ai.log("{} performed {} actions.", creature.name, count);

  // Also reached when the first deed needed more time than the creature had.
  if (count == 0) {
    const ActionRef waiting = game().actions.make("wait", creature.ref(), creature);
    waiting->result = hide;
    queue_first(game(), waiting);
    pause(hide);
  }
  return done;
}

void ActorAct::stumble_blindly() {
  Entity& creature = target();
  float_if_seen(game(), creature, "blind...");
  recover_from_blindness(game(), creature);
  // No pause follows, so the stagger runs once this turn has ended.
  if (const ActionRef stagger = step_to(game(), creature, random_step(game(), creature))) queue_first(game(), stagger);
}

std::optional<ActionRef> ActorAct::choose_deed() {
  try {
    return next_action(game(), target());
  } catch (const std::exception& error) {
    float_text(game(), target(), "confused...");
    game().log.fault("Error in Actions.actor_act : {}", error.what());
    return std::nullopt;
  }
}

void ActorAct::carry_out(const ActionRef& deed) {
  // Checked before the deed is queued, while the creature still stands on its starting cell.
  const bool visible = deed->name == "move" && announce_move();
  queue_first(game(), deed);
  pause(hide);
  hold(visible ? time_after_visible_move : time_after_deed);
}

bool ActorAct::announce_move() {
  const Entity& creature = target();
  const Point from = creature.cell();
  const auto to = get_destination(creature);
  if (to) {
    game().ai.log("{} is moving from ({}, {}) to ({}, {})", creature.name, from.x, from.y, to->x, to->y);
  } else {
    game().ai.log("can't move without a destination!");
  }
  // Seeing either end is enough: a move from (2, 3) to (5, 3) gets the long hold even if only (5,
  // 3) is in view.
  return player_sees(game(), from) || (to && player_sees(game(), *to));
}

}  // namespace tarnwick
