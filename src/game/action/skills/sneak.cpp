/*
 * Starts and stops sneaking for members of the main party, and settles the contest between a
 * sneaker and a spotter. Both actions change the state through set_sneaking() and share
 * may_order() as the rule for who may be told. sneak_check() stands apart from them: it reads only
 * the ranks and modifiers that it is given and changes no flag.
 */
#include "game/action/action_registry.h"
#include "game/action/skills/skills.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/character/attributes.h"
#include "game/character/party.h"
#include "game/character/pather.h"
#include "game/character/perception.h"
#include "host/host.h"
#include "host/light/light.h"
#include "util/dice.h"

namespace tarnwick {
namespace {

constexpr double any_distance = 100;

void set_sneaking(Game& game, Entity& character, bool sneaking) {
  game.pather.clear_steps();
  // The flag changes before the light is worked out, since a carried light goes with it: out on
  // starting, lit again on stopping.
  character.character->is_sneaking = sneaking;
  update_light(game, character);
  game.host.light.update();
}

/// In a fight nobody can decide for another.
bool may_order(const Action& order) {
  return in_main_party(order.target()) && (!order.game().env.combat || &order.target() == &order.actor());
}

class Sneak : public Action {
 public:
  explicit Sneak(Game& game)
      : Action{game, {.name = "sneak", .ident = "sneak", .range = any_distance, .help_topic = "sneak"}} {}

  Validity validate() override {
    if (!in_main_party(target()) || target().character->no_sneak) return false;
    // The namespace is spelled out because the action's own mod() would hide the free function
    // here.
    if (tarnwick::mod(target(), "cant_sneak") > 0) return "can't sneak in armor";
    return may_order(*this) && !target().character->is_sneaking;
  }

  Outcome perform() override {
    set_sneaking(game(), target(), true);
    if (const EntityRef& light = target().character->light_item)
      float_text(game(), target(), "extinguished " + light->name);
    float_text(game(), target(), "sneaking");
    return hide;
  }
};

class StopSneaking : public Action {
 public:
  explicit StopSneaking(Game& game)
      : Action{game,
               {.name = "stop sneaking",
                .ident = "stop sneaking",
                .range = any_distance,
                .help_topic = "stop_sneaking"}} {}

  // may_order() comes first, so the flag is read only for a member of the main party.
  Validity validate() override { return may_order(*this) && target().character->is_sneaking; }

  Outcome perform() override {
    set_sneaking(game(), target(), false);
    float_text(game(), target(), "stopped sneaking");
    if (const EntityRef& light = target().character->light_item) float_text(game(), target(), "relit " + light->name);
    return hide;
  }
};

}  // namespace

bool sneak_check(Game& game, const Entity& sneaker, double sneaker_mod, const Entity& spotter, double spotter_mod,
                 double light, double distance) {
  // Each side rolls its own d20, and a tie keeps the sneaker hidden. Ranks 6 with a roll of 10
  // make 16; a spotter with ranks 4 and a roll of 12 also has 16 at the default light and
  // distance, which cancel out. At distance 15 the spotter would drop to 6.
  const double hidden = skill_ranks(sneaker, Skill::Sneak) + d20.roll(game.random) + sneaker_mod;
  return hidden >= skill_ranks(spotter, Skill::Spot) + d20.roll(game.random) + (light - distance) + spotter_mod;
}

void add_sneaking(Game& game) {
  game.skills.add<Sneak>("sneak");
  game.skills.add<StopSneaking>("stop_sneaking");
}

}  // namespace tarnwick
