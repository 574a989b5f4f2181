/*
 * Resolves one swing or shot from the die to the damage. perform() collects the bonuses of the
 * moment in a Situation, rolls, lunges unless the weapon is ranged, and lets resolve() decide
 * between hit, graze and miss. The menu number from mod() comes from the same situation(). The
 * outcome stays in hit and critical for the caller to read, and a riposte is queued as a further
 * Attack.
 */
#include "game/action/combat/attack.h"

#include "game/ai/queries.h"
#include "game/base/cells.h"
#include "game/base/feedback.h"
#include "game/character/attributes.h"
#include "game/character/combat_numbers.h"
#include "game/character/health.h"
#include "game/character/hostility.h"
#include "game/character/party.h"
#include "game/treasure/weapon_powers.h"
#include "host/host.h"
#include "host/map/map.h"
#include "host/view/animations.h"
#include "util/dice.h"
#include "util/lists.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tarnwick {

// The running totals of one swing. They start from the caller's Swing, and each method below adds
// its bonus and a note. Only perform() floats the notes, so asking mod() for a number shows
// nothing.
struct Attack::Situation {
  const Game& game;
  Entity& attacker;
  Entity& target;
  Slot other_hand;
  int attack;
  int damage;
  int threat;
  /// What floats over the target.
  std::vector<std::pair<std::string, Color>> notes{};

  /// Good news when the target is a stranger, and bad when it is one of the player's.
  void note_advantage(std::string_view word, int amount, bool signed_by_side) {
    // With signed_by_side, a bonus of 3 reads "+3" in green over a stranger and "-3" in red over
    // one of the player's.
    const bool bad = in_main_party(target);
    notes.emplace_back(fmt::format("{} {}{}", word,
                                   bad && signed_by_side ? "-"
                                   : amount >= 0         ? "+"
                                                         : "",
                                   amount),
                       bad ? palette::red : palette::green);
  }

  void add(int bonus) {
    attack += bonus;
    damage += bonus;
  }

  void sneak_attack() {
    // A target that has the attacker in its view cannot be surprised, unless it is blind.
    if (target.ai.view().entry_for(attacker) && !target.character->temp.blind) return;
    const int stealth = skill(attacker, Skill::Sneak);
    // A skill of 12 lowers the threat by 2 and adds 8 to attack and damage. A skill of 3 still
    // lowers the threat by 1.
    threat -= std::max(floor_div(stealth, 5), 1);
    add(ceil_int(3.0 * stealth / 5));
    // The plus stays even before a negative skill.
    notes.emplace_back(fmt::format("sneak attack +{}", stealth), in_main_party(target) ? palette::red : palette::green);
  }

  void high_ground() {
    const int height = floor_int(game.map.level(attacker.cell()) - game.map.level(target.cell()));
    if (height < 1 || height > 4) return;
    // Qualified because plain mod would name Attack::mod() here.
    const int bonus = height + tarnwick::mod(attacker, "high_ground", Slot::HandLeft);
    attack += bonus;
    note_advantage("high ground", bonus, false);
  }

  void cover() {
    // The first layer with cover decides, so covers do not add up. A cover of 50 costs the attack
    // 3.
    for (const Layer layer : {Layer::WallObject, Layer::Object, Layer::Item, Layer::Lying}) {
      const EntityRef shelter = entity_at(game, target.cell(), layer);
      if (!shelter || !shelter->cover) continue;
      const int penalty = ceil_int(*shelter->cover / 20.0);
      attack -= penalty + tarnwick::mod(target, "cover");
      const bool good = in_main_party(target);
      notes.emplace_back(fmt::format("cover {}{}", good ? "+" : "-", penalty), good ? palette::green : palette::red);
      return;
    }
  }

  void flanking() {
    const auto holds_a_mate = [&](Point cell) {
      const EntityRef creature = standing_creature_at(game, cell);
      return creature && creature.get() != &attacker && same_party(*creature, attacker);
    };
    // The cell mirrored through the target: from (4, 5) against (5, 5) it is (6, 5). Without a
    // mate there, mates on other sides give nothing.
    const Point opposite = target.cell() * 2 - attacker.cell();
    if (!holds_a_mate(opposite)) return;
    const auto is_further_mate = [&](Point cell) { return cell != opposite && holds_a_mate(cell); };
    // The mate opposite is worth the 2 and is left out of the count. One more mate beside the
    // target makes 3, before modifiers.
    const int bonus = tarnwick::mod(attacker, "flank", other_hand) + 2 +
                      length(AdjacentSpaces(target.cell(), game.map.bounds(), is_further_mate));
    add(bonus);
    note_advantage("flanking", bonus, true);
  }

  void precise_shot() {
    const int pressing = length(adjacent_enemies(game, target));
    if (pressing == 0) return;
    add(pressing + tarnwick::mod(attacker, "precise_shot"));
    note_advantage("precise shot", pressing, true);
  }
};

Attack::Attack(Game& game, Swing swing)
    : Action{game, {.name = "attack", .ident = "attack", .dur = Duration::Partial, .lock_input = true}},
      swing_{swing} {}

Validity Attack::validate() { return can_be_attacked(actor(), target()); }

std::optional<Chance> Attack::mod() const { return Chance{static_cast<double>(situation().attack)}; }

Attack::Situation Attack::situation() const {
  const Slot other_hand = swing_.weapon == Slot::HandLeft ? Slot::HandRight : Slot::HandLeft;
  // The lowest roll that can be critical: a weapon's 19 with a critical_bonus of 2 gives 17.
  const int threat =
      critical_threat(actor(), swing_.weapon) - swing_.critical_bonus - tarnwick::mod(actor(), "critical", other_hand);
  Situation now{game(), actor(), target(), other_hand, swing_.attack_bonus, swing_.damage_bonus, threat};

  const bool ranged = swing_.weapon == Slot::Ranged;
  // Sneaking by itself helps only in melee; a shot needs the caller's sneak_attack.
  if (swing_.sneak_attack || (actor().character->is_sneaking && !ranged)) now.sneak_attack();
  if (swing_.weapon == Slot::HandRight) now.high_ground();
  now.cover();
  if (ranged) {
    now.precise_shot();
  } else {
    now.flanking();
  }
  return now;
}

Outcome Attack::perform() {
  constexpr double lunge_speed = 4;
  // Cleared because the same object may be performed again.
  hit = critical = false;
  const auto both_live = [&] { return can_be_harmed(actor()) && can_be_harmed(target()); };
  if (!both_live()) return hide;
  count(&Record::attacks);

  // Bonuses and roll are fixed before the lunge, so whatever runs during the pause does not alter
  // them.
  const Situation now = situation();
  for (const auto& [text, color] : now.notes) float_text(game(), target(), text, color);
  const int roll = d20.roll(game().random);
  DieLog(*this, roll);
  if (swing_.is_riposte) float_text(game(), actor(), "riposte", palette::green);

  if (swing_.weapon != Slot::Ranged) {
    game().host.animations.lunge(actor_ref(), target().cell(), lunge_speed);
    if (!swing_.skip_delay) pause(hide);
    // A riposte can kill the attacker during the lunge.
    if (!both_live()) return hide;
  }

  const int dealt = resolve(now, roll);
  // A graze sets off the weapon's power too, since only the points count.
  if (const EntityRef weapon = actor().character->equip[swing_.weapon]; weapon && dealt > 0) {
    perform_weapon_power(game(), *weapon, target());
  }
  provoke_riposte();
  HostileAction(game(), actor(), target());
  return hide;
}

int Attack::resolve(const Situation& now, int roll) {
  const int defence = target().character->prone ? 0 : armor_class(target());
  // Zero or less is a hit. Defence 18 against bonuses of 5 and 2 and a roll of 9 leaves a
  // shortfall of 2.
  const int shortfall = defence - (attack_bonus(actor(), swing_.weapon) + now.attack + roll);
  // The player's party never suffers a critical. Against others the highest roll hits whatever the
  // defence, while a lower roll within the threat range must also reach it.
  critical = !in_main_party(target()) && (roll == d20.sides || (shortfall <= 0 && roll >= now.threat));
  hit = critical || shortfall <= 0 || defence == 0;

  if (hit) {
    const int rolled = roll_damage(game(), actor(), swing_.weapon, &target());
    // Only the rolled damage is multiplied: 6 rolled, times 2, plus a bonus of 3 makes 15, where a
    // plain hit deals 9.
    const int points = critical ? std::max(rolled, 1) * critical_multiplier(actor(), swing_.weapon) + now.damage
                                : std::max(rolled + now.damage, 1);
    DieLog(*this, points, "dmg");
    if (critical) count(&Record::critical);
    count(&Record::hits);
    land(points, critical ? "critical hit!" : "hit");
    if (!swing_.skip_delay) pause(hide);
    return points;
  }

  critical = roll == 1;
  // Damage bonus beyond the shortfall still gets through: a bonus of 4 with a shortfall of 2
  // grazes for 2. A roll of 1 rules that out.
  const int graze = critical ? 0 : damage_bonus(actor(), swing_.weapon, &target()) - shortfall;
  if (graze > 0) {
    land(graze, "graze");
  } else {
    miss(critical ? "miss!" : "miss");
  }
  return graze;
}

void Attack::land(int points, std::string_view text) {
  play_sound(game(), "hit");
  play_effect(game(), target(), "strike_clear");
  float_text(game(), target(), text);
  receive_damage(game(), target(), &actor(), Damage(points));
}

void Attack::miss(std::string_view text) {
  play_sound(game(), "miss");
  float_text(game(), target(), text);
}

void Attack::provoke_riposte() {
  // A riposte never provokes another, which would let two fighters answer each other without end.
  if (swing_.will_trip || swing_.is_riposte || swing_.weapon == Slot::Ranged) return;
  if (target().character->prone || !can_be_harmed(target())) return;
  // Rolled after hits and misses alike. A riposte modifier of 25 succeeds on 25 or less.
  if (d100.roll(game().random) <= tarnwick::mod(target(), "riposte")) {
    queue_free_attack(game(), target(), actor(), {.is_riposte = true});
  }
}

void Attack::count(int Record::*deeds) const {
  // A character without a record is skipped.
  if (auto& record = actor().character->record) ++(*record.*deeds);
}

bool can_be_attacked(const Entity& attacker, const Entity& target) {
  return can_be_harmed(target) && !same_party(attacker, target);
}

void queue_free_attack(Game& game, Entity& attacker, Entity& target, Swing swing) {
  const auto attack = make_action<Attack>(game, attacker.ref(), target, swing);
  attack->no_cost = true;
  queue_first(game, attack);
}

}  // namespace tarnwick
