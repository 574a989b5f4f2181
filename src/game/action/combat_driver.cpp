/*
 * Runs a fight turn by turn for as long as it lasts. CombatDriver::perform takes each combatant
 * from the order in Env, gives it a turn if it is near the party, and closes the round when the
 * order runs out. Members of the main party get the input opened by await_orders, while other
 * creatures have an actor_act queued for them. The fight can end during any pause, so the env is
 * asked again after each turn.
 */
#include "game/action/action_registry.h"
#include "game/action/turns.h"
#include "game/ai/ai.h"
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/game_time.h"
#include "game/character/attributes.h"
#include "game/character/health.h"
#include "game/character/party.h"
#include "game/character/round.h"
#include "host/host.h"
#include "host/panels/text_panes.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr double farthest_combatant = 20;
constexpr int time_after_creature = 500;

bool is_near_the_party(const Game& game, const Entity& combatant) {
  return any_of(game.main_party.members,
                [&](const EntityRef& member) { return Distance(*member, combatant) <= farthest_combatant; });
}

void look_around(Game& game, std::string_view complaint) {
  try {
    game.env.update_awareness();
  } catch (const std::exception& error) {
    game.log.fault("{} : {}", complaint, error.what());
  }
}

/// Opens the input until the member has no time left or waits.
void await_orders(Action& turn, Entity& member) {
  Game& game = turn.game();
  Env& env = game.env;
  turn.lock_input = false;
  while (env.combat && in_main_party(member) && can_act(game, member, Duration::Move) && !env.force_end) wait(game);
  // Cleared once it has served, or it would end the next member's turn at once.
  env.force_end = false;
  turn.lock_input = true;

  set_ap_meter(member, 0);
  // The wait may have ended because combat did, so that is asked before the fight is closed here.
  if (env.combat && env.check_all_enemies_dead()) env.end_combat();
}

}  // namespace

PlayerAct::PlayerAct(Game& game) : Action{game, {.name = "player act", .ident = "player_act", .lock_input = true}} {}

Outcome PlayerAct::perform() {
  queue_first(game(), make_action<SetActor>(game(), actor_ref(), actor()));
  pause(hide);
  look_around(game(), "Error updating PC's awareness");
  await_orders(*this, actor());
  return hide;
}

CombatDriver::CombatDriver(Game& game, bool is_unarchiving)
    : Action{game, {.name = "combat", .ident = "combat", .lock_input = true}}, is_unarchiving_{is_unarchiving} {}

Outcome CombatDriver::perform() {
  Env& env = game().env;
  game().queue.await_secondaries();
  pause(hide);

  // A fight that begins after this one has ended has a driver of its own, queued behind.
  for (const int fight = env.fights; env.combat && env.fights == fight;) {
    game().log.line("Beginning next combat order loop.");
    env.print_order();
    const EntityRef combatant = env.begin_turn();
    if (combatant && is_near_the_party(game(), *combatant)) take_turn(combatant);
    // Nothing is advanced if the turn ended this fight or another has begun, as the order would no
    // longer be this driver's.
    if (env.combat && env.fights == fight && !env.advance_order()) end_round();
  }

  TextPanes& panes = game().host.text_panes;
  if (panes.prompt() == ai_working_prompt) panes.hide_prompt();
  return hide;
}

void CombatDriver::take_turn(EntityRef combatant) {
  Env& env = game().env;
  // Only the first turn after loading is a continued one; exchange clears the flag for those that
  // follow.
  const bool continued = std::exchange(is_unarchiving_, false);
  if (continued) {
    // Movement already used stays used: a speed of 10 with 4 spent puts 6 on the meter.
    // begin_round is left out for the same turn.
    set_ap_meter(*combatant, speed(*combatant) - combatant->character->movement);
    color_ap_meter(game(), *combatant);
  } else if (in_main_party(*combatant)) {
    begin_round(game(), *combatant);
  }

  // The prompt goes as the hero comes in: the pauses that follow a creature's turn would otherwise show it through the
  // start of the hero's.
  TextPanes& panes = game().host.text_panes;
  if (in_main_party(*combatant) && panes.prompt() == ai_working_prompt) panes.hide_prompt();
  env.set_actor(*combatant);
  pause(hide);
  if (!env.is_actor(*combatant)) {
    game().log.line("Error setting actor during combat.");
    // The turn then goes to whoever the env holds as actor, so that the code below and the env
    // agree.
    combatant = env.current_actor().ref();
  }

  if (in_main_party(*combatant)) {
    take_member_turn(*combatant, continued);
  } else if (is_conscious(*combatant)) {
    // An unconscious creature gets neither prompt nor action, and its turn passes.
    game().host.text_panes.show_prompt(std::string{ai_working_prompt});
    queue_first(game(), game().actions.make("actor_act", nullptr, combatant));
    pause(hide);
  }
}

void CombatDriver::take_member_turn(Entity& member, bool continued) {
  queue_first(game(), game().ai.hide_prompt());
  // A turn resumed from a save goes straight to the orders, without repeating the steps that open
  // a turn.
  if (!continued) {
    if (follows_a_stranger()) hold(time_after_creature);
    look_around(game(), "WARNING: Error updating PC's awareness");
    recover_from_blindness(game(), member);
  }
  await_orders(*this, member);
}

bool CombatDriver::follows_a_stranger() const {
  const Env& env = game().env;
  if (!env.combatant()) return false;
  // actor_index counts from 1: at 3 the current combatant is order[2] and the one before is
  // order[1]. At 1 the one before is the last of the order.
  const EntityRef& before = env.actor_index == 1 ? env.order.back() : *(env.order.begin() + (env.actor_index - 2));
  return !in_main_party(*before);
}

void CombatDriver::end_round() {
  Env& env = game().env;
  game().time.next_round();
  env.decrement_retain();
  if (env.check_combat_over()) {
    env.end_combat();
    // Leaves before the index is reset and the AI update is queued, which are meant for a round
    // that will be played.
    return;
  }
  env.actor_index = 1;
  game().log.line("*** Will Check AI ***");
  queue_first(game(), game().ai.update());
  pause(hide);
}

void add_turn_actions(Game& game) {
  game.actions.add<ActorAct>("actor_act");
  game.actions.add<PlayerAct>("player_act");
  game.actions.add<SetActor>("set_actor");
  game.actions.add<CombatDriver>("combat");
}

}  // namespace tarnwick
