/*
 * Lets two members of a party attack one foe together. A member declares itself with ReadyCombo,
 * and Combo::pairings then offers another member one action for each ready mate that can_pair_with
 * accepts. The chosen pairing carries that mate in partner, which perform relies on, so a combo
 * has to come from pairings or have partner set by other means. The three combos differ in who
 * strikes and with what bonuses, and all deal their blows through make_single_attack.
 */
#include "game/action/combos/combos.h"

#include "game/action/action_registry.h"
#include "game/action/combat/manoeuvre.h"
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/base/plugins.h"
#include "game/character/health.h"
#include "game/character/missile.h"
#include "game/character/party.h"
#include "game/character/round.h"
#include "game/character/spellbook.h"
#include "host/host.h"
#include "util/dice.h"
#include "util/lists.h"
#include "util/numbers.h"

namespace tarnwick {
namespace {

constexpr int short_beat = 500;
constexpr int long_beat = 1000;

class ReadyCombo : public Action {
 public:
  explicit ReadyCombo(Game& game)
      : Action{game, {.name = "ready combo", .ident = "ready_combo", .dur = Duration::Full}} {}

  Validity validate() override {
    // A member that is already ready cannot declare itself again, and a full action must still be
    // open to it.
    return &target() == &actor() && !actor().character->temp.ready_for_combo &&
           can_act(game(), actor(), Duration::Full);
  }

  Outcome perform() override {
    actor().character->temp.ready_for_combo = true;
    float_text(game(), actor(), "ready for combo", palette::green);
    return hide;
  }
};

class MultiStrike : public Combo {
 public:
  explicit MultiStrike(Game& game)
      : Combo{game,
              {.ident = "multi_strike", .help_text = "You and allies make a synchronized attack against a single foe."},
              "strike"} {}

  Outcome perform() override {
    // The partner strikes first, then the actor.
    const std::vector<EntityRef> strikers{partner, actor_ref()};
    for (const EntityRef& striker : strikers) {
      play_effect(game(), *striker, "sparkle_blue");
      float_text(game(), *striker, "multi strike", palette::green);
    }
    hold(long_beat);
    pause(hide);
    // Two strikers plus 4 give each blow 6 to attack and to damage.
    const int bonus = length(strikers) + 4;
    for (const EntityRef& striker : strikers) {
      // Stops when the target can no longer be harmed, so the actor does not strike at the fallen.
      if (!strike(*striker, {.attack_bonus = bonus, .damage_bonus = bonus, .skip_delay = true})) break;
    }
    hold(long_beat);
    return hide;
  }
};

class FeintStrike : public Combo {
 public:
  explicit FeintStrike(Game& game)
      : Combo{
            game,
            {.ident = "feint_strike", .help_text = "You feint an enemy, while your ally makes a deadly sneak attack."},
            "assist"} {}

  Outcome perform() override {
    constexpr double lunge_speed = 4;
    float_text(game(), actor(), "feint", palette::green);
    // For show only: the actor lunges but makes no attack, and the one blow is the partner's
    // below.
    game().host.animations.lunge(actor_ref(), target().cell(), lunge_speed);
    hold(short_beat);
    pause(hide);
    play_effect(game(), *partner, "sparkle_green");
    hold(short_beat);
    pause(hide);
    strike(*partner, {.sneak_attack = true, .skip_delay = true});
    hold(long_beat);
    return hide;
  }
};

class BoltStrike : public Combo {
 public:
  explicit BoltStrike(Game& game)
      : Combo{game,
              {.ident = "bolt_strike",
               .help_text = "A spellcaster and a fighter combine magical and mundane destruction."},
              "bolt strike"} {}

  Outcome perform() override {
    constexpr int most_bolts = 7;
    // If the pair could act either way round, the actor is the one who casts.
    const bool actor_casts = can_cast(actor()) && reaches_target(*partner);
    Entity& caster = actor_casts ? actor() : *partner;
    Entity& striker = actor_casts ? *partner : actor();
    const int half_power = floor_div(magic_power(caster), 2);
    // A magic power of 5 halves to 2 and gives 3 bolts. The limit of 7 is reached at a power of
    // 12.
    const int bolts = std::min(most_bolts, half_power + 1);

    for (int bolt = 0; bolt < bolts; ++bolt) throw_bolt(caster, striker);
    hold(short_beat);
    pause(hide);
    float_text(game(), striker, "thunder", palette::green);
    play_effect(game(), striker, "sparkle_yellow");
    pause(hide);

    // Each bolt put into the striker adds 2 to the attack, so 3 bolts give 6.
    const auto attack = make_single_attack(game(), striker, target(), {.attack_bonus = 2 * bolts});
    attack->perform();
    // A miss releases none of the bolts. After a hit, each of 3 bolts at half_power 2 deals d6 +
    // 2.
    for (int bolt = 0; attack->hit && bolt < bolts; ++bolt) {
      throw_bolt(striker, target());
      receive_damage(game(), target(), &actor(), Damage(d6.roll(game().random) + half_power, Effect::Electricity));
    }
    hold(long_beat);
    return hide;
  }

 private:
  bool can_cast(const Entity& member) const {
    constexpr double bolt_range = 15;
    // The caster can stand well back, but a distance of exactly 15 is already too far.
    return has_spell(game(), member, "bolt") && Distance(member, target()) < bolt_range;
  }

  bool can_pair_with(const Entity& mate) const override {
    const auto casters = filtered(partners(), [&](const EntityRef& each) { return can_cast(*each); });
    const auto strikers = filtered(partners(), [&](const EntityRef& each) { return reaches_target(*each); });
    if (casters.empty() || strikers.empty() || (casters.size() == 1 && casters == strikers)) {
      game().log.line("-{} +{} =0 Can't spell combo, insufficient character combination.", casters.size(),
                      strikers.size());
      return false;
    }
    // Between them the two must fill both roles, one casting and one within reach, whichever way
    // round.
    return (can_cast(actor()) && reaches_target(mate)) || (reaches_target(actor()) && can_cast(mate));
  }

  void throw_bolt(const Entity& from, const Entity& to) {
    play_sound(game(), "bolt");
    fire_raw(game(), MissileKind::BoltLightning, from.cell(), to.cell());
    // One pause for each bolt, so they fly one after another.
    pause(hide);
  }
};

template <class Deed>
Plugin registering(const char* key) {
  // The lambda keeps the bare pointer and not a copy of the text, so key must outlive it, as a
  // string literal does.
  return {key, [key](Game& game) { game.actions.add<Deed>(key); }};
}

}  // namespace

// The base is built before pairing_name_, so name has its copy of the text by the time the
// parameter is moved from. info.ident must be the key the combo is registered under, because
// pairings makes new ones by it.
Combo::Combo(Game& game, ActionInfo info, std::string pairing_name)
    : Action{game,
             {.name = pairing_name,
              .ident = info.ident,
              .dur = Duration::Partial,
              .combo = true,
              .help_text = info.help_text}},
      pairing_name_{std::move(pairing_name)} {}

std::vector<EntityRef> Combo::partners() const {
  // Only the mates have to be ready; the actor's own flag is not asked.
  return filtered(party_of(actor()).members,
                  [&](const EntityRef& mate) { return mate != actor_ref() && mate->character->temp.ready_for_combo; });
}

// Less than 2 means adjacent, the reach of a plain melee attack in these combos.
bool Combo::reaches_target(const Entity& member) const { return Distance(member, target()) < 2; }

bool Combo::can_pair_with(const Entity& mate) const { return reaches_target(actor()) && reaches_target(mate); }

std::vector<std::shared_ptr<Combo>> Combo::pairings() const {
  if (!game().env.combat || !can_be_attacked(actor(), target())) return {};
  const auto mates = filtered(partners(), [&](const EntityRef& mate) { return can_pair_with(*mate); });
  return transformed_array(mates, [&](const EntityRef& mate) {
    // The cast is unchecked and holds because ident leads back to a class derived from Combo. Each
    // mate gets an action of its own, as partner and name differ.
    auto pairing = std::static_pointer_cast<Combo>(game().actions.make(ident, actor_ref(), target()));
    pairing->partner = mate;
    // A strike with a mate called Ann reads "strike @*@ Ann".
    pairing->name = pairing_name_ + " @*@ " + mate->name;
    return pairing;
  });
}

bool Combo::strike(Entity& member, const Swing& swing) {
  make_single_attack(game(), member, target(), swing)->perform();
  // The blow uses up the member's readiness whether it hit or not, so the member must declare
  // itself again.
  member.character->temp.ready_for_combo = false;
  return can_be_harmed(target());
}

void load_combos(Game& game) {
  game.actions.add<ReadyCombo>("ready_combo");
  // Each key here must equal the ident its class passes to Combo.
  LoadPlugins(game, "action/combo_actions/",
              {registering<BoltStrike>("bolt_strike"), registering<FeintStrike>("feint_strike"),
               registering<MultiStrike>("multi_strike")});
}

}  // namespace tarnwick
