/*
 * Defines the close combat manoeuvres, from the plain attack to the spin that goes round all
 * neighbours. Each perform first calls face_guardian, which may swap the target, and then turns
 * the actor's attributes into one or more swings passed to strike or strike_and_go_on. mod gives
 * the chance for the opening swing without striking. make_single_attack lets other code start a
 * plain attack with bonuses of its own, carried in given.
 */
#include "game/action/action_registry.h"
#include "game/action/combat/manoeuvre.h"
#include "game/base/cells.h"
#include "game/base/feedback.h"
#include "game/character/attributes.h"
#include "game/character/health.h"
#include "game/character/party.h"
#include "host/map/map.h"
#include "util/dice.h"
#include "util/lists.h"
#include "util/numbers.h"

namespace tarnwick {
namespace {

constexpr int two_weapon_penalty = 2;

class SingleAttack : public Manoeuvre {
 public:
  explicit SingleAttack(Game& game) : Manoeuvre{game, "attack", "single_attack", Duration::Partial, "attack"} {}

  std::optional<Chance> mod() const override { return chance_with(0); }

  Outcome perform() override {
    if (!face_guardian()) return hide;
    Swing swing = given;
    if (has_offhand_weapon()) {
      // Fighting with two weapons costs both swings 2, since the offhand swing below reuses this
      // one.
      swing.attack_bonus -= two_weapon_penalty;
      const bool go_on = strike_and_go_on(swing);
      hit = false;
      if (!go_on) return hide;
      swing.weapon = Slot::HandLeft;
    }
    strike(swing);
    return hide;
  }
};

class PowerStrike : public Manoeuvre {
 public:
  // A heavier blow for a full action. The knack is worked out for each hand separately, so a bonus
  // on one weapon does not help the other.
  explicit PowerStrike(Game& game) : Manoeuvre{game, "power strike", "power_strike", Duration::Full, "power_strike"} {}

  std::optional<Chance> mod() const override { return chance_with(knack(Slot::HandLeft) + bonus); }

  Outcome perform() override {
    if (!face_guardian()) return hide;
    // The argument names the hand to leave out: skipping the left gives the right hand's knack.
    const int right = knack(Slot::HandLeft);
    // With a knack of 1 and nothing given, the attack gains 3 and the damage 1 plus the strength
    // bonus.
    const bool go_on = strike_and_go_on({.attack_bonus = given.attack_bonus + right + bonus,
                                         .damage_bonus = given.damage_bonus + stat_bonus(actor(), Stat::Str) + right,
                                         .critical_bonus = 1});
    if (go_on && has_offhand_weapon()) {
      const int left = knack(Slot::HandRight);
      // The offhand blow takes neither given nor the flat bonus: a knack of 1 makes its attack -1.
      strike({.weapon = Slot::HandLeft,
              .attack_bonus = left - two_weapon_penalty,
              .damage_bonus = left,
              .critical_bonus = 1});
    }
    return hide;
  }

 private:
  static constexpr int bonus = 2;

  int knack(Slot other_hand) const { return actor_mod("power_strike", other_hand); }
};

class Trip : public Manoeuvre {
 public:
  explicit Trip(Game& game) : Manoeuvre{game, "trip", "trip_attack", Duration::Partial, "trip_attack"} {}

  Validity validate() override { return can_be_attacked(actor(), target()) && !target().character->prone; }
  std::optional<Chance> mod() const override { return chance_with(knack() - penalty); }

  Outcome perform() override {
    if (!face_guardian()) return hide;
    // Looks at prone again, because a guardian who stepped in may be lying down although the
    // chosen target was not. In that case no dice are rolled.
    const bool tripped = !target().character->prone && wins_the_struggle();
    const bool immune = is_immune(target(), Effect::Knockdown);
    Swing swing = given;
    // Read from right to left: the attack bonus is raised first and its total then becomes the
    // damage bonus. With nothing given and a knack of 3, both are 1.
    swing.damage_bonus = swing.attack_bonus += knack() - penalty;
    swing.will_trip = tripped && !immune;
    strike(swing);

    if (!hit || is_dead(target())) return hide;
    if (tripped) set_prone(game(), target(), true);
    if (swing.will_trip) float_if_seen(game(), target(), "prone", palette::red);
    if (!tripped) float_if_seen(game(), target(), "stable", palette::green);
    return hide;
  }

 private:
  static constexpr int penalty = 2;

  int knack() const { return actor_mod("trip_attack", Slot::HandLeft); }

  bool wins_the_struggle() {
    const int pull = d20.roll(game().random) + athletic_bonus(actor()) + knack();
    // A tie goes to the target.
    return pull > d20.roll(game().random) + athletic_bonus(target()) + tarnwick::mod(target(), "stable");
  }
};

// A run of swings, each 3 worse than the one before, until the bonus sinks too low, the swings run
// out or strike_and_go_on says stop.
class Flurry : public Manoeuvre {
 public:
  explicit Flurry(Game& game) : Manoeuvre{game, "flurry", "flurry", Duration::Full, "flurry"} {}

  Duration duration() const override { return actor_mod("fast_flurry") > 0 ? Duration::Partial : Duration::Full; }
  std::optional<Chance> mod() const override { return chance_with(actor_mod("flurry") - step); }

  Outcome perform() override {
    if (!face_guardian()) return hide;
    int bonus = floor_int(mod()->value);
    game().log.line("Base flurry mod for {} is {}", actor().name, bonus);
    const bool two_weapons = has_offhand_weapon();
    // Counts passes of the loop. The extra offhand swing in the first pass comes on top.
    const int most_swings = two_weapons ? 7 : 5;
    const auto swing_with = [&](Slot hand, int attack) {
      return strike_and_go_on({.weapon = hand, .attack_bonus = attack, .damage_bonus = -2});
    };

    // With base_attack 5, a starting bonus of 4 and one weapon, the swings go out at 4, 1, -2 and
    // -5; the next would be -8, and 5 - 8 is below zero.
    for (int swing = 1; swing <= most_swings && actor().character->base_attack + bonus >= 0; ++swing) {
      bonus -= step;
      game().log.line("- Updated flurry mod is {}", bonus);
      // bonus has already been lowered for the next pass, so the step is added back. With two
      // weapons the even passes use the left hand.
      if (!swing_with(two_weapons && swing % 2 == 0 ? Slot::HandLeft : Slot::HandRight, bonus + step)) break;
      // This swing uses the lowered bonus, the same value that the second pass will use.
      if (swing == 1 && two_weapons && !swing_with(Slot::HandLeft, bonus)) break;
    }
    return hide;
  }

 private:
  static constexpr int step = 3;
};

class Spin : public Manoeuvre {
 public:
  explicit Spin(Game& game) : Manoeuvre{game, "spin attack", "spin", Duration::Full, "spin_attack"} {}

  Validity validate() override { return can_be_attacked(actor(), target()) && spaces().size() >= 2; }
  std::optional<Chance> mod() const override { return chance_with(knack()); }

  Outcome perform() override {
    // The list is built once, before the first blow, so creatures that fall or move do not disturb
    // the loop. Who stands in a cell is looked up when its turn comes.
    for (const Point cell : spaces()) {
      const EntityRef creature = creature_at(game(), cell);
      // Once the actor has fallen, the remaining cells are all skipped here.
      if (!creature || !is_conscious(actor()) || is_ally(*creature) || !can_be_harmed(*creature)) continue;
      set_target(creature);
      // The result is dropped on purpose of the loop: a neighbour that falls or moves does not end
      // the spin.
      if (face_guardian()) strike_and_go_on({.attack_bonus = knack(), .damage_bonus = knack()});
    }
    return hide;
  }

 private:
  int knack() const { return actor_mod("spin_attack", Slot::HandLeft); }

  std::vector<Point> spaces() const {
    return AdjacentSpaces(actor().cell(), game().map.bounds(), [&](Point cell) {
      // Leaves out only the actor's own party. perform also passes over members of other parties
      // that are not hostile.
      const EntityRef creature = creature_at(game(), cell);
      return creature && !same_party(*creature, actor());
    });
  }

  bool is_ally(const Entity& creature) const {
    if (!creature.party()) game().log.line("WARNING: {} has no party!", creature.name);
    // A creature without a party is no ally, so the spin strikes it.
    return creature.party() && !party_of(actor()).is_hostile(*creature.party());
  }
};

}  // namespace

std::shared_ptr<Manoeuvre> make_single_attack(Game& game, Entity& attacker, Entity& target, Swing given) {
  auto attack = make_action<SingleAttack>(game, attacker.ref(), target);
  // The attack is only prepared; the caller performs or queues it.
  attack->given = given;
  return attack;
}

void add_melee_manoeuvres(Game& game) {
  game.actions.add<SingleAttack>("single_attack");
  game.actions.add<PowerStrike>("power_strike");
  game.actions.add<Trip>("trip_attack");
  game.actions.add<Flurry>("flurry");
  game.actions.add<Spin>("spin");
}

}  // namespace tarnwick
