/*
 * Lets a combatant stand guard over an adjacent member of its party by writing itself and the
 * current time into the ward's temporary state.
 */
#include "game/action/action_registry.h"
#include "game/action/combat/manoeuvre.h"
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/base/game_time.h"
#include "game/character/map_checks.h"
#include "game/character/party.h"

namespace tarnwick {
namespace {

class Guard : public Action {
 public:
  explicit Guard(Game& game)
      : Action{game,
               {.name = "guard", .ident = "guard", .dur = Duration::Free, .lock_input = true, .help_topic = "guard"}} {}

  Validity validate() override {
    constexpr int dearest_step = 2;
    const Entity& ward = target();
    if (!game().env.combat || &ward == &actor() || !same_party(ward, actor()) || Distance(ward, actor()) >= 2)
      return false;
    // Being adjacent is not enough: the step to the ward may cost 2 at most. Here the refusal
    // carries a message, where the checks above just say no.
    if (CheckMoveCost(game(), actor().cell(), ward.cell(), &actor()) > dearest_step) return "too far to guard";
    return true;
  }

  Outcome perform() override {
    // There is one guardian per ward, so a later guard replaces an earlier one.
    target().character->temp.guardian = Guardianship{actor_ref(), game().time.now()};
    if (in_main_party(actor())) float_text(game(), actor(), "guarding " + target().name, palette::green);
    return hide;
  }
};

}  // namespace

void add_guard(Game& game) { game.actions.add<Guard>("guard"); }

}  // namespace tarnwick
