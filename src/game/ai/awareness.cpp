/*
 * Turns what a creature sees, or is told, into acquaintances, and bad ones into fights.
 * update_awareness() goes over the cells in view, and whoever is spotted passes through
 * did_notice() to record_notice(), which writes the entry, activates a hostile creature, tells
 * party mates and may begin combat. Entries then fade by a roll. The creature must have an AI,
 * since its memory is kept there.
 */
#include "game/ai/awareness.h"

#include <cmath>

#include "game/ai/ai.h"
#include "game/ai/queries.h"
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/game.h"
#include "game/base/game_time.h"
#include "game/character/attributes.h"
#include "game/character/health.h"
#include "game/character/hostility.h"
#include "game/character/map_checks.h"
#include "game/character/party.h"
#include "game/character/perception.h"
#include "util/dice.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

enum class Relay { No, Yes };

// The result points into `awareness`, so it must not be kept across a notice, which can add to
// that vector.
Acquaintance* entry_of(Entity& creature, const Entity& other) {
  return first(creature.ai->awareness,
               [&](const Acquaintance& known) { return known.creature.lock().get() == &other; });
}

/// A notice never raises an affinity. One that changes what the creature knows changes its party, which the next save
/// writes and a reload reads back.
void remember(Game& game, Entity& creature, Entity& other, std::optional<double> given) {
  constexpr double fondest = 100;
  Acquaintance* entry = entry_of(creature, other);
  if (!entry) {
    // A first meeting is written down with the given affinity, or with that of first sight, even
    // when it is friendly.
    creature.ai->awareness.push_back({other.ref(), given ? *given : guage_affinity(creature, other), game.time.now()});
  } else if (entry->affinity > given.value_or(fondest)) {
    entry->affinity = given.value_or(fondest);
    entry->spot_time = game.time.now();
  } else {
    return;
  }
  creature.changed();
}

std::vector<EntityRef> mates_in_earshot(const Entity& creature) {
  constexpr double usual_range = 8;
  const double range = creature.ai->relay_range.value_or(usual_range);
  return filtered(party_of(creature).members, [&](const EntityRef& mate) {
    // Distance must be below the teller's range: at the usual 8, a mate exactly 8 away hears
    // nothing.
    return mate.get() != &creature && mate->ai && Distance(*mate, creature) < range;
  });
}

void record_notice(Game& game, Entity& creature, Entity& other, std::optional<double> given, Relay relay) {
  if (&creature == &other) return;
  remember(game, creature, other, given);
  if (!other.party()) game.ai.log("WARNING: {} has no party!", other.name);
  if (!creature.party()) return;
  // remember() has to come first, because affinity() reads the entry that it writes.
  if (affinity(creature, other) < 0) game.ai.insert_active(creature);

  if (relay == Relay::Yes) {
    // Mates are told without a relay of their own, or the news would go round the party for ever.
    // If no affinity is given, each forms its own.
    for (const EntityRef& mate : mates_in_earshot(creature)) record_notice(game, *mate, other, given, Relay::No);
  }

  // Looked up only now, since the relay can have changed what is known. The entry's own value
  // decides here, without the party's standing that affinity() adds.
  const Acquaintance* entry = creature.ai.view().entry_for(other);
  if (entry && entry->affinity < 0 && can_be_harmed(creature) && other.party()) InitiateCombat(game, creature, other);
}

bool wins_spotting_roll(Game& game, const Entity& creature, const Entity& other, const SeenCell& seen) {
  constexpr int in_the_open = 5;
  // Someone not sneaking is 5 easier to spot, and a tie goes to the spotter: 3 + 1 + 5 and a roll
  // of 4 make 13, enough against a sneak of 6 and a roll of 7.
  const double spot = skill(creature, Skill::Spot) + spot_mod(game, creature, seen.cell, seen.light) +
                      (other.character->is_sneaking ? 0 : in_the_open) + d10.roll(game.random);
  return spot >= skill(other, Skill::Sneak) + d10.roll(game.random);
}

void pick_fight_if_hated(Game& game, Entity& creature, Entity& other) {
  if (game.env.combat || !creature.party() || !other.party() || affinity(creature, other) >= 0) return;
  game.ai.log("Picking a fight with {}", other.name);
  InitiateCombat(game, creature, other);
}

/// Whom it notices on the cell, or null. One that it knows and that does not hide is no news.
EntityRef does_see(Game& game, Entity& creature, const SeenCell& seen) {
  EntityRef other = creature_at(game, seen.cell);
  if (creature.character->temp.blind || !other || !other->character || other.get() == &creature) return nullptr;

  // A sneaker must be spotted by a roll each time, even if known or carrying a light. In the open,
  // a stranger with a light is seen without one.
  if (!other->character->is_sneaking) {
    if (creature.ai->entry_for(*other)) {
      pick_fight_if_hated(game, creature, *other);
      return nullptr;
    }
    if (other->character->light_item) return other;
  }
  if (!wins_spotting_roll(game, creature, *other, seen)) return nullptr;
  game.ai.log("Spotted {}", other->name);
  return other;
}

bool slips_its_mind(Game& game, const Entity& creature, const Acquaintance& known) {
  constexpr int rounds_surely_remembered = 2;
  const EntityRef other = known.creature.lock();
  if (!other) return true;
  const int age = game.time.now() - known.spot_time;
  if (age <= rounds_surely_remembered) return false;

  const int sneak = other->character ? skill_ranks(*other, Skill::Sneak) : 0;
  // With an intelligence of 10, an age of 5, sneak ranks of 4 and spot ranks of 3, the entry goes
  // when the roll is below 6. The roll's size is kept at 1 or more for a lower intelligence.
  return game.random.roll(std::max(stat(creature, Stat::Int), 1)) < age + sneak - skill_ranks(creature, Skill::Spot);
}

void update_vision(Game& game, Entity& creature) {
  // A copy, since a notice can start a fight that looks around again.
  const std::vector<SeenCell> in_sight = get_valid_fov(game, creature);
  for (const SeenCell& seen : in_sight) {
    if (const EntityRef other = does_see(game, creature, seen)) did_notice(game, creature, *other);
  }
  std::vector<Acquaintance>& awareness = creature.ai->awareness;
  // Forgetting comes after looking, so whoever was first noticed just now is recent enough to
  // stay.
  awareness = filtered(awareness, [&](const Acquaintance& known) { return !slips_its_mind(game, creature, known); });
}

}  // namespace

bool aware_of_enemy(Entity& creature) {
  return any_of(creature.ai->awareness, [&](const Acquaintance& known) {
    const EntityRef other = known.creature.lock();
    return other && is_conscious(*other) && affinity(creature, *other) <= 0;
  });
}

void update_awareness(Game& game, Entity& creature) {
  if (!creature.party()) game.log.line("AI entity without party: {}", creature.ident);
  creature.changed();
  // Drops the stored view, so that the look below does not rest on an earlier one.
  creature.character->temp.fov.reset();
  update_vision(game, creature);
}

void did_notice(Game& game, Entity& creature, Entity& other, std::optional<double> affinity) {
  record_notice(game, creature, other, affinity, creature.ai->relay_initial ? Relay::Yes : Relay::No);
}

void react_to_damage(Game& game, Entity& creature, Entity* dealer, const DamageList& damage) {
  constexpr double most_points_resented = 3;
  constexpr double grudge_per_point = 2;
  if (!dealer || same_party(creature, *dealer)) return;

  double points = 0;
  for (const DamagePart& part : damage) points += part.amount;
  // A stranger must be noticed first, so that there is an entry to lower. Mates in earshot are
  // given this creature's figure and do not form their own.
  if (!creature.ai->entry_for(*dealer)) did_notice(game, creature, *dealer, guage_affinity(creature, *dealer));
  if (Acquaintance* entry = entry_of(creature, *dealer)) {
    // The loss stops at 6: 1 point of damage costs 2, while 3 points or 30 cost 6.
    entry->affinity -= grudge_per_point * std::min(std::abs(points), most_points_resented);
  }
}

}  // namespace tarnwick
