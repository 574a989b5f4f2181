/*
 * Gives an ally in the main party a turn at the cost of the caster's own. perform() turns down
 * unfit targets, spends the cast and then calls give_turn_to(), which starts a round for the ally,
 * puts its action at the head of the queue and exhausts the caster.
 */
#include "game/action/turns.h"
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/character/party.h"
#include "game/character/round.h"
#include "game/magic/spell_effects.h"
#include "game/magic/spells/spells.h"

namespace tarnwick {
namespace {

class Quicken : public Cast {
 public:
  using Cast::Cast;

  // Turns are handed over only in combat, so the spell cannot be cast outside it.
  Validity validate() override { return game().env.combat; }

  Outcome perform() override {
    const auto cell = choose_target({.message = cancellable("   select an ally")});
    if (!cell) return cancel;
    const EntityRef ally = creature_at(game(), *cell);
    // Only a player is refused for an empty cell, which is why the tests below still allow for a
    // null ally.
    if (!ally && by_player()) return refuse("target a creature");
    if (ally == actor_ref()) return refuse("can't quicken self!", hide);
    if (ally && !in_main_party(*ally)) return refuse("not a party member!", hide);

    // Spent first, or two members could hand the turn back and forth for ever.
    spend();
    if (ally) give_turn_to(*ally);
    // give_turn_to() moved the view to the ally; this brings it back to the caster.
    follow_choice(actor().cell());
    hold(afterglow);
    return hide;
  }

 private:
  void give_turn_to(Entity& ally) const {
    follow_choice(ally.cell());
    play_sound(game(), "quicken", soft_volume);
    show_effect(ally, "speed");

    // The round is begun before the action is queued, so that the ally's turn starts from a fresh
    // round.
    begin_round(game(), ally);
    queue_first(game(), make_action<PlayerAct>(game(), ally.ref(), ally));
    pause(hide);
    float_text(game(), actor(), "quicken ended");
    exhaust(actor());
  }
};

}  // namespace

void add_quicken(Game& game) {
  add_spell<Quicken>(game, {.ident = "quicken",
                            .name = "quicken",
                            .level = 1,
                            .ingredients = {{Flavor::Green, 1}, {Flavor::Blue, 1}},
                            .cast_time = Duration::Move,
                            .sprite = "quicken",
                            .long_info = HelpInfo("quicken"),
                            .book = Tome{"quicken01", "Tome of Quicken", "elven", "magicbook05"}});
}

}  // namespace tarnwick
