/*
 * Gives one menu entry two meanings, chosen by whether a fight is on. In combat it ends the turn
 * of the acting party member, and outside combat it makes a follower stay behind. validate() and
 * perform() both branch on the same combat flag, so they have to be changed together.
 */
#include "game/action/action_registry.h"
#include "game/action/commands/commands.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/base/frontend.h"
#include "game/base/game_time.h"
#include "game/character/party.h"
#include "game/character/pather.h"
#include "game/character/round.h"

namespace tarnwick {
namespace {

constexpr int time_to_read = 500;

/// In a fight it ends the actor's turn; otherwise it tells a follower to stay where it is.
class WaitOrder : public Action {
 public:
  explicit WaitOrder(Game& game)
      : Action{game,
               {.name = "wait",
                .ident = "wait",
                .dur = Duration::Wait,
                .range = 100,
                .lock_input = true,
                .help_topic = "wait"}} {}

  Validity validate() override {
    const EntityRef member = target().ref();
    if (!in_main_party(*member)) return false;
    if (game().env.combat) return member == actor_ref();
    // The leader cannot be told to stay, and a member already waiting is not offered the order
    // again.
    return member != game().main_party.leader() && !member->character->wait_here;
  }

  Outcome perform() override { return game().env.combat ? end_turn() : stay_behind(); }

 private:
  Outcome end_turn() {
    game().frontend().cancel_targetting();
    float_if_seen(game(), actor(), "waiting...");
    game().pather.clear_steps();
    if (in_main_party(actor())) game().env.force_end = true;
    // Recorded just for an actor who still had time for a partial action, so a turn that was
    // already spent does not count as waiting.
    if (can_act(game(), actor(), Duration::Partial)) actor().character->temp.last_wait = game().time.now();
    hold(time_to_read);
    return hide;
  }

  Outcome stay_behind() {
    float_if_seen(game(), actor(), "waiting...");
    target().character->wait_here = true;
    return result ? *result : show(target());
  }
};

}  // namespace

void add_wait(Game& game) { game.actions.add<WaitOrder>("wait"); }

}  // namespace tarnwick
