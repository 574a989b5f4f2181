/*
 * Carries out the magic powers of weapons and describes them. attach_powers stores idents on a
 * weapon, and after a damaging hit perform_weapon_power looks them up in the ItemPowers table and
 * runs their functions in the stored order. Each function gets a Blow that ties together game,
 * weapon, wielder and target. An earlier power may have killed the target, so the functions that
 * deal damage check for that themselves.
 */
#include "game/treasure/weapon_powers.h"

#include "game/action/combat/attack.h"
#include "game/base/cells.h"
#include "game/base/feedback.h"
#include "game/base/game_time.h"
#include "game/character/attributes.h"
#include "game/character/health.h"
#include "game/character/map_checks.h"
#include "game/character/missile.h"
#include "game/character/party.h"
#include "game/magic/cast.h"
#include "util/dice.h"
#include "util/lists.h"
#include "util/text.h"

namespace tarnwick {
namespace {

constexpr auto composite_power = "composite_power";
constexpr auto bane_races = names("kobold", "orc", "elf", "undead", "demon");

/// A blow that has just dealt damage. The target may have died of it.
struct Blow {
  Game& game;
  Entity& weapon;
  Entity& wielder;
  Entity& target;

  int bonus() const { return weapon.item->bonus.value_or(0); }
  int roll(Die die) const { return die.roll(game.random); }
  bool seen() const { return player_sees(game, target.cell()); }
  void hurt(Entity& victim, int amount, Effect kind) const {
    receive_damage(game, victim, &wielder, Damage(amount, kind));
  }
  /// What gets up to `limit` points past the target's damage reduction, once its energy resistance has had its share.
  int penetration(int limit) const { return std::min(limit, dr(target)) + er(target); }
};

void bolt(const Blow& blow) {
  if (can_be_harmed(blow.target)) blow.hurt(blow.target, blow.roll(d6), Effect::Electricity);
  play_effect(blow.game, blow.target, "zap_blue");
}

void knockdown(const Blow& blow) {
  Entity& target = blow.target;
  const int dc = 10 + blow.bonus() + mod(blow.wielder, "trip_attack");
  // The target wins ties. A +2 weapon with no trip modifier sets 12, so a roll of 9 with an
  // athletic bonus of 3 keeps it standing.
  if (blow.roll(d20) + athletic_bonus(target) + mod(target, "stable") >= dc) return;
  set_prone(blow.game, target, true);
  // The flag is read back so that the text shows only if the target really went down.
  if (target.character->prone) float_if_seen(blow.game, target, "knocked down", palette::red);
}

void chain_bolt(const Blow& blow) {
  Game& game = blow.game;
  const Point origin = blow.target.cell();
  std::vector<EntityRef> struck;
  // The weapon's bonus limits how far the bolts look for creatures. Members of the main party are
  // spared, and so is the cell of the target itself.
  for (const SeenCell& seen : cells_in_sight(game, origin, blow.bonus())) {
    const EntityRef creature = standing_creature_at(game, seen.cell);
    if (seen.cell == origin || !creature || in_main_party(*creature)) continue;
    const std::vector<Point> path = line_of_fire(game, origin, seen.cell);
    if (path.empty()) continue;
    // A path that ends where it began leaves no flight to show.
    if (path.back() != origin) fire_raw(game, MissileKind::BoltLightning, origin, path.back(), Playback::Background);
    struck.push_back(creature);
  }
  // Damage waits until the search is over, so that no creature dies while the cells are still
  // being walked. The references in struck keep hold of the creatures until then.
  for (const EntityRef& creature : struck) {
    if (can_be_harmed(*creature)) blow.hurt(*creature, blow.roll(d4) + 1, Effect::Electricity);
  }
}

void vampire(const Blow& blow) {
  if (!can_be_harmed(blow.target)) return;
  if (blow.target.race == "undead") {
    // Draining the undead backfires and costs the wielder d4.
    blow.hurt(blow.wielder, blow.roll(d4), Effect::Death);
  } else {
    // Heals by the weapon's bonus, however much damage the blow did.
    receive_healing(blow.game, blow.wielder, blow.bonus());
  }
}

void blinding(const Blow& blow) {
  Entity& target = blow.target;
  // Nothing would be left to go blind, and the effect and its text would show over a corpse.
  if (!can_be_harmed(target) || is_immune(target, Effect::Blind) || target.character->temp.blind) return;
  // The same number is the difficulty and the value stored as the blindness. A +3 weapon gives 8,
  // so a roll of 6 with a constitution bonus of 2 resists.
  const int strength = 5 + blow.bonus();
  if (blow.roll(d20) + stat_bonus(target, Stat::Con) >= strength) return;
  target.character->temp.blind = strength;
  // The blindness is already set, so a target out of sight goes blind without the show.
  if (!blow.seen()) return;
  play_effect(blow.game, target, "eye_blind");
  pause(blow.game, hide);
  float_text(blow.game, target, "blind", palette::red);
}

void doublestrike(const Blow& blow) {
  Game& game = blow.game;
  std::optional<int>& disabled = blow.weapon.item->disabled;
  // A +4 weapon needs a roll of 16 or more, a chance of 1 in 4.
  if (disabled == game.time.now() || blow.roll(d20) + blow.bonus() < 20 || !can_be_harmed(blow.target)) return;
  float_if_seen(game, blow.target, "double strike", in_main_party(blow.target) ? palette::red : palette::green);
  // The mark is set before the free attack is queued and cleared after the pause. While it stands,
  // another blow with this weapon at the same moment returns above, which keeps one double strike
  // from setting off the next.
  disabled = game.time.now();
  queue_free_attack(game, blow.wielder, blow.target);
  pause(game, hide);
  disabled.reset();
}

void bane(const Blow& blow) {
  // The weapon's race is the one drawn in attach_powers.
  if (!can_be_harmed(blow.target) || blow.target.race != blow.weapon.race) return;
  blow.hurt(blow.target, blow.roll(d20), Effect::Bane);
}

void pierce(const Blow& blow) {
  if (!can_be_harmed(blow.target) || dr(blow.target) <= 0) return;
  // Reaches one point further than fire or ice with the same bonus: a +2 weapon gets up to 3
  // points past the reduction.
  blow.hurt(blow.target, blow.penetration(blow.bonus() + 1), Effect::Death);
}

void warp(const Blow& blow) {
  Game& game = blow.game;
  // The chance is the bonus in 8, so a +4 weapon warps half the time and one of +8 or more does so
  // each time.
  if (!is_conscious(blow.target) || blow.roll(d8) > blow.bonus()) return;
  const CastRef cast = make_cast(game, game.spells.at("teleport"), blow.wielder, blow.target);
  cast->is_power = true;
  // A portal that leads to where the target stands throws it to a random cell.
  cast->target_spot = blow.target.cell();
  cast->no_cost = true;
  queue_first(game, cast);
  pause(game, hide);
}

void elemental(const Blow& blow, Effect kind, std::string_view effect) {
  Entity& target = blow.target;
  // Shown before the checks below, so an immune target still gets the visual effect.
  if (blow.seen()) play_effect(blow.game, target, effect);
  if (!can_be_harmed(target) || target.character->immune.contains(kind)) return;
  blow.hurt(target, blow.penetration(blow.bonus()), kind);
}

void ice(const Blow& blow) { elemental(blow, Effect::Cold, "blast_blue"); }
void fire(const Blow& blow) { elemental(blow, Effect::Fire, "blast_orange"); }

struct WeaponPower {
  std::string_view ident;
  /// "{}" stands for the race that the weapon is the bane of.
  std::string_view short_info;
  void (*perform)(const Blow&);
};

// The idents must match those in the tier sets and the table of unique swords, since an unmatched
// one does nothing and raises no error.
constexpr WeaponPower ItemPowers[]{
    {"bolt", "+d6 electricity damage", bolt},
    {"knockdown", "chance to knock prone", knockdown},
    {"chain_bolt", "bolts damage nearby creatures", chain_bolt},
    {"vampire", "steal hitpoints", vampire},
    {"blinding", "chance to blind", blinding},
    {"doublestrike", "chance to strike twice", doublestrike},
    {"bane", "bonus vs. {} enemies", bane},
    {"pierce", "penetrates damage reduction", pierce},
    {"warp", "chance to warp", warp},
    {"ice", "ice damage", ice},
    {"fire", "fire damage", fire},
};

/// An ident that names no power, as a file might hold, is passed over.
std::vector<const WeaponPower*> powers_of(const Item& weapon) {
  std::vector<const WeaponPower*> powers;
  // The loop runs over a temporary copy of the idents. The pointers collected lead into the
  // constant table, so they stay valid once the copy is gone.
  for (const std::string& ident : weapon.power == composite_power ? weapon.powers : std::vector{weapon.power}) {
    const WeaponPower* power = first(ItemPowers, [&](const WeaponPower& each) { return each.ident == ident; });
    if (power) powers.push_back(power);
  }
  return powers;
}

}  // namespace

void attach_powers(Game& game, Entity& weapon, std::vector<std::string> idents) {
  // The race must be drawn before the idents are moved away below.
  if (has_item(idents, "bane")) weapon.race = random_item(game.random, bane_races);
  const bool single = idents.size() == 1;
  weapon.item->power = single ? idents.front() : composite_power;
  // A lone power is held in the power field and the list is cleared, so nothing is left of powers
  // attached before.
  weapon.item->powers = single ? std::vector<std::string>{} : std::move(idents);
  weapon.short_info = Summary::ItemPowers;
}

void perform_weapon_power(Game& game, Entity& weapon, Entity& target) {
  for (const WeaponPower* power : powers_of(*weapon.item)) {
    // A vampiric blow against the undead can kill its own wielder.
    const EntityRef wielder = weapon.wielder();
    if (!wielder || !can_be_harmed(*wielder)) return;
    power->perform({game, weapon, *wielder, target});
  }
}

// One line for each power. A bane weapon with race orc reads "bonus vs. orc enemies", and a
// question mark stands in while no race is set.
std::string weapon_power_info(const Entity& weapon) {
  const auto lines = transformed_array(powers_of(weapon.item.view()), [&](const WeaponPower* power) {
    return replaced(power->short_info, "{}", weapon.race.empty() ? "?" : weapon.race);
  });
  return lines.empty() ? "?" : joined(lines, "\n");
}

}  // namespace tarnwick
