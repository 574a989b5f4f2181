/*
 * Changes hit points and tells the player what came of it, and handles falling prone and guardians
 * who step in. The main path is receive_damage, which goes from custom behaviour and the AI's
 * reaction through immunity and resistance to temporary and then real points, and on to die. Rage
 * and stoic are not stored as on or off but worked out from current health at each call, so they
 * follow a change of hit points by themselves. The meter is a copy and has to be set again.
 */
#include "game/character/health.h"

#include "game/action/action_registry.h"
#include "game/ai/awareness.h"
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/base/game_time.h"
#include "game/character/attributes.h"
#include "game/character/death.h"
#include "game/character/map_checks.h"
#include "game/character/movement.h"
#include "game/character/party.h"
#include "util/lists.h"
#include "util/numbers.h"

namespace tarnwick {
namespace {

constexpr auto hp_meter = "hp";

/// Whatever its hit points.
Threshold with_equipment(const Entity& character, const std::optional<Threshold>& own, std::string_view attribute) {
  constexpr double highest = 0.75;
  Threshold total = own.value_or(Threshold{});
  for (const EntityRef& item : character.character->equip) {
    if (!item || !item->item->mods || !item->item->mods->contains(attribute)) continue;
    const int value = value_of(*item->item->mods, attribute);
    // Modifiers are whole numbers, added to bonus and threshold alike: a bonus of 1 at 0.5 with an
    // item of 2 becomes a bonus of 3 at 0.75, as the cap cuts 2.5 down.
    total = {total.bonus + value, std::min(total.threshold + value, highest)};
  }
  return total;
}

Threshold full_rage(const Entity& character) { return with_equipment(character, character.character->rage, "rage"); }

Threshold full_stoic(const Entity& character) { return with_equipment(character, character.character->stoic, "stoic"); }

Threshold when_hurt(const Entity& character, Threshold state) {
  return health(character) < state.threshold ? state : Threshold{};
}

bool lies_between(Threshold state, double lower, double upper) {
  // The uneven signs match when_hurt, where health equal to the threshold is not yet hurt. At a
  // threshold of 0.5, a fall from 0.6 to 0.5 is no crossing, but one from 0.5 to 0.4 is. A
  // threshold of 0 means there is no such state to announce.
  return state.threshold > 0 && lower < state.threshold && upper >= state.threshold;
}

int resistance(const Entity& victim, Effect kind) {
  if (kind == Effect::Physical) return dr(victim);
  // With er 2 and fr 3, fire loses 5 and other kinds that are not physical lose 2.
  return er(victim) + (kind == Effect::Fire ? fr(victim) : 0);
}

int damage_that_gets_through(Game& game, const Entity& victim, const DamageList& damage) {
  double total = 0;
  for (const auto& [amount, kind] : damage) {
    if (is_immune(victim, kind)) {
      float_if_seen(game, victim, "immune", palette::green);
    } else {
      // Each part stops at 0, so one that is resisted outright takes nothing off the others.
      // Fractions are summed before the one rounding: 2.5 and 2.5 unresisted make 5, not 4.
      total += std::max(amount - resistance(victim, kind), 0.0);
    }
  }
  return floor_int(total);
}

void lose_hit_points(Game& game, Entity& victim, int points) {
  HitPoints& hp = victim.character->hp;
  const double before = health(victim);
  // Temporary points go first: 5 damage against 3 of them takes those 3 and 2 real ones. The clamp
  // needs `points` to be 0 or more, which damage_that_gets_through ensures.
  const int absorbed = std::clamp(hp.temp, 0, points);
  hp.temp -= absorbed;
  hp.current -= points - absorbed;

  const auto announce = [&](std::string_view word, Threshold state) {
    if (!lies_between(state, health(victim), before)) return;
    float_if_seen(game, victim, fmt::format("{} +{}", word, state.bonus), palette::green);
  };
  announce("raging", full_rage(victim));
  announce("stoic", full_stoic(victim));
}

}  // namespace

double health(const Entity& character) {
  // Temporary points do not count here. The lower limit of 1 avoids a division by zero when the
  // maximum is 0.
  return static_cast<double>(character.character->hp.current) / std::max(max_hp(character), 1);
}

int dr(const Entity& character) { return character.character->base_dr + equipment_mod(character, "dr"); }

int er(const Entity& character) { return character.character->base_er + equipment_mod(character, "er"); }

int fr(const Entity& character) { return character.character->base_fr + equipment_mod(character, "fr"); }

bool is_immune(const Entity& character, Effect effect) {
  return character.character->immune.contains(effect) || any_of(character.character->equip, [&](const EntityRef& item) {
           return item && item->item->immune && item->item->immune->contains(effect);
         });
}

Threshold get_rage(const Entity& character) { return when_hurt(character, full_rage(character)); }

Threshold get_stoic(const Entity& character) { return when_hurt(character, full_stoic(character)); }

void receive_damage(Game& game, Entity& victim, Entity* dealer, DamageList damage) {
  if (!can_be_harmed(victim)) return;
  // The meter is set even after a death, so the victim has to outlast die.
  const EntityRef kept = victim.ref();
  victim.changed();

  const auto& custom_damage = victim.behaviour().custom_damage;
  // Runs before immunity and resistance are applied. A reincarnated creature no longer has this
  // behaviour.
  if (custom_damage && !victim.character->reincarnated) custom_damage(game, victim, damage);
  if (victim.ai) react_to_damage(game, victim, dealer, damage);

  const int points = damage_that_gets_through(game, victim, damage);
  float_if_seen(game, victim, fmt::format("-{}", points), palette::red);
  // The dealer is credited before temporary points absorb anything, and however few points the
  // victim had left.
  if (dealer && dealer->character.view().record) dealer->character->record->damage += points;
  lose_hit_points(game, victim, points);

  // A character at exactly 0 is still alive and conscious; death starts at -1.
  if (victim.character->hp.current < 0) die(game, victim, dealer);
  set_meter_level_for_hp(victim);
}

void receive_healing(Game& game, Entity& character, int amount, bool quiet) {
  HitPoints& hp = character.character->hp;
  // Asked before the healing, so that a character already at its maximum gets no message.
  const bool was_whole = hp.current == hp.base;
  const double before = health(character);
  hp.current = std::min(hp.current + amount, hp.base);
  if (was_whole) return;
  character.changed();
  if (!player_sees(game, character.cell())) return;

  if (!quiet) {
    // Healing that is cut off at the maximum lands on the first text, so "+5" appears only when
    // all 5 were gained.
    float_text(game, character, hp.current == hp.base ? "fully healed!" : fmt::format("+{}", amount), palette::green);
    set_meter_level_for_hp(character);
    if (in_main_party(character)) play_sound(game, "heal");
  }
  // By now get_rage would answer all zero, so the full state is needed to see which threshold was
  // crossed. `quiet` does not silence these two.
  if (lies_between(full_rage(character), before, health(character))) float_text(game, character, "rage ended");
  if (lies_between(full_stoic(character), before, health(character))) float_text(game, character, "stoic ended");
}

void decrement_temp_hp(Game& game, Entity& character) {
  int& points = character.character->hp.temp;
  // With a shield of 5 and 3 points the step is +1; with no shield it is -1 until the points reach
  // 0. A negative modifier counts as 0.
  const int step = sign(std::max(mod(character, "shield"), 0) - points);
  if (step == 0) return;
  points += step;
  set_meter_level_for_hp(character);
  if (game.env.combat && in_main_party(character)) {
    float_text(game, character, fmt::format("{:+} temp hp", step), step > 0 ? palette::green : palette::red);
  }
}

void set_prone(Game& game, Entity& character, bool prone) {
  Character& record = *character.character;
  if (record.dead || record.prone == prone) return;
  if (prone && is_immune(character, Effect::Knockdown)) {
    float_if_seen(game, character, "immune", palette::green);
    return;
  }
  if (!prone && !has_room_to_stand(game, character)) return;
  // Comes after the immunity check, so a knockdown that fails leaves the character sneaking.
  if (prone && record.is_sneaking) game.skills.make("stop_sneaking", character.ref(), character)->perform();
  record.prone = prone;
  character.lying = prone;
  character.set_layer(prone ? Layer::Lying : Layer::Creature);
}

bool has_room_to_stand(const Game& game, const Entity& character) {
  if (!character.on_map()) return true;
  const EntityRef standing = standing_creature_at(game, character.cell());
  return !standing || standing.get() == &character;
}

EntityRef check_guardian(Game& game, Entity& ward, Action& attack) {
  constexpr int dearest_step = 2;
  std::optional<Guardianship>& guard = ward.character->temp.guardian;
  // A guard set at time 10 holds at 10 and 11 and has lapsed at 12.
  if (!guard || guard->time + 1 < game.time.now()) return nullptr;
  EntityRef guardian = guard->guardian.lock();
  if (!guardian || !is_conscious(*guardian) || Distance(*guardian, ward) >= 2) return nullptr;
  if (CheckMoveCost(game, guardian->cell(), ward.cell()) > dearest_step) return nullptr;

  float_if_seen(game, *guardian, "guarding", palette::green);
  queue_first(game, make_action<FiveFootStep>(game, guardian, ward.cell()));
  // Cleared only on success: a guard serves once, while one whose guardian is too far off stays
  // for a later attack until it lapses.
  guard.reset();
  attack.set_target(guardian);
  return guardian;
}

void insert_hp_meter(Entity& character) {
  character.insert_meter(hp_meter, palette::red);
  set_meter_level_for_hp(character);
}

void set_meter_level_for_hp(Entity& character) {
  const HitPoints& hp = character.character->hp;
  // The bar covers base and temporary points together: 10 of 10 with 5 temporary shows as 10/15
  // and 5/15, though health answers 1.
  const double whole = std::max(hp.base + hp.temp, 1);
  character.set_meter_level(hp_meter, hp.current / whole, hp.temp / whole);
}

}  // namespace tarnwick
