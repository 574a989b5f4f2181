/*
 * Raises the base hit points of everyone in the actor's party and heals them, at the cost of one
 * charge of the target. The action is offered while a charge is left; performing it takes the
 * charge, treats the members one after another and ends with a sound.
 */
#include "game/action/action_registry.h"
#include "game/action/commands/commands.h"
#include "game/base/feedback.h"
#include "game/character/health.h"
#include "game/character/party.h"

namespace tarnwick {
namespace {

constexpr int hit_points_gained = 4;
constexpr int healing = 100;
constexpr double chime_volume = 0.1;

class BlessParty : public Action {
 public:
  explicit BlessParty(Game& game)
      : Action{game,
               {.name = "bless party", .ident = "bless_party", .dur = Duration::Long, .help_topic = "bless_party"}} {}

  Validity validate() override { return charges() > 0; }

  Outcome perform() override {
    if (charges() <= 0) return cancel;
    // Spent first: input is not locked, and the obelisk could be asked again while the blessing plays.
    target().charges = charges() - 1;
    // Walks a copy of the member list, so a change to the party during the healing cannot upset
    // the loop.
    for (const EntityRef& member : std::vector{party_of(actor()).members}) bless(*member);
    play_sound(game(), "study", chime_volume);
    return hide;
  }

 private:
  // A target with no count set is good for one use: this reads 1, and perform() then stores 0.
  int charges() const { return target().charges.value_or(1); }

  void bless(Entity& member) {
    member.character->hp.base += hit_points_gained;
    animate_mod(game(), member, fmt::format("+{} max hp", hit_points_gained), palette::green, "sparkle_yellow",
                "vision");
    receive_healing(game(), member, healing, true);
  }
};

}  // namespace

void add_bless_party(Game& game) { game.actions.add<BlessParty>("bless_party"); }

}  // namespace tarnwick
