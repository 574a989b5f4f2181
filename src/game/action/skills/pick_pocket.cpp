/*
 * Lets the actor reach into the pack of a creature from another party, on one roll against the
 * victim's alertness. Success opens the victim's pockets in the frontend. Failure makes the victim
 * notice the actor with a grudge and leads to a fight.
 */
#include "game/action/action_registry.h"
#include "game/action/skills/skills.h"
#include "game/ai/awareness.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/base/frontend.h"
#include "game/character/attributes.h"
#include "game/character/party.h"
#include "util/dice.h"

namespace tarnwick {
namespace {

constexpr auto help =
    "Works only on a creature that is not hostile or has not spotted you. Succeed, and you may move items to and from "
    "its pack as you please. Fail, and it may well draw steel.";

class PickPocket : public Action {
 public:
  explicit PickPocket(Game& game)
      : Action{
            game,
            {.name = "pick pocket", .ident = "pick_pocket", .dur = Duration::Partial, .range = 1, .help_text = help}} {}

  Validity validate() override {
    // Being noticed rules the attempt out only during a fight; outside one, a creature that knows
    // the actor can still be tried.
    return target().character && !same_party(actor(), target()) && actor().character->skills[Skill::PickPocket] > 0 &&
           !(game().env.combat && target().ai.view().entry_for(actor()));
  }

  Outcome perform() override {
    constexpr int time_to_pick = 500;
    constexpr double outrage = -80;
    Entity& victim = target();
    const int dc = 5 + std::max(stat(victim, Stat::Wis), stat(victim, Stat::Dex)) + victim.character->attention;
    // With 4 ranks, a skill of 6 and a dc of 15 this is 4 - 5 + 6 + d20, so the die must show at
    // least 10.
    const int roll = skill_ranks(actor(), Skill::PickPocket) - (dc - 10) + skill(actor(), Skill::PickPocket) +
                     d20.roll(game().random);
    float_text(game(), actor(), "picking...");
    play_sound(game(), "bag");
    hold(time_to_pick);
    if (roll >= dc) {
      game().frontend().show_pockets(victim);
      return done;
    }

    float_text(game(), actor(), "oops!");
    if (victim.ai) did_notice(game(), victim, actor(), outrage);
    // The notice above can already have begun the fight, hence the second look at `combat`. A
    // victim without an AI skips the notice and gets its fight from here.
    if (!game().env.combat) game().env.initiate_combat({party_of(actor()).ref(), party_of(victim).ref()});
    return hide;
  }
};

}  // namespace

void add_pick_pocket(Game& game) { game.skills.add<PickPocket>("pick_pocket"); }

}  // namespace tarnwick
