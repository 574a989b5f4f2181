/*
 * Decides whether members of an owner's faction notice a theft or the opening of a container, and
 * what follows. Both entry points walk over visible cells, pick out witnesses and let each roll
 * against the culprit's sneaking. A theft is looked at from the thief's cell and ends with the
 * first who notices; an opening is looked at from the container and goes through all witnesses.
 * Those who notice go through protest(), which may start a fight.
 */
#include "game/action/commands/theft.h"

#include <array>

#include "game/action/skills/skills.h"
#include "game/ai/awareness.h"
#include "game/base/cells.h"
#include "game/base/feedback.h"
#include "game/base/game.h"
#include "game/character/hostility.h"
#include "game/character/map_checks.h"
#include "game/character/party.h"
#include "host/host.h"
#include "host/search/sight.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr double theft_seen_within = 8;
constexpr double watchfulness = 10;
constexpr double affinity_lost = -15;
constexpr std::array outcries{"That belongs to us!", "Stop! Thief!", "Put that back!"};

EntityRef witness_at(const Game& game, Point cell, const Faction& owner) {
  EntityRef creature = standing_creature_at(game, cell);
  // A creature without a party has no faction to compare, so it is never a witness.
  return creature && creature->party() && creature->party()->faction == owner ? creature : nullptr;
}

bool notices(Game& game, const Entity& witness, const Entity& culprit, int light, Point scene) {
  const double alertness = witness.character->watching_property ? watchfulness : 0;
  // A passed sneak check means unnoticed, hence the negation. Distance counts from the scene, not
  // from the culprit, and a witness set to watch property adds 10 to its side.
  return !sneak_check(game, culprit, 0, witness, alertness, light, Distance(scene, witness.cell()));
}

void protest(Game& game, Entity& witness, std::string_view outcry, Entity& culprit, Party& blamed) {
  float_text(game, witness, outcry, palette::red);
  // The loss is applied before affinity is read for the fight. If it takes the value from 10 to -5
  // a fight starts; from 20 to 5 it stays at the outcry.
  party_of(witness).mod_affinity(blamed, affinity_lost);
  if (affinity(witness, culprit) < 0) InitiateCombat(game, witness, culprit);
}

}  // namespace

void witness_theft(Game& game, Entity& thief, const Faction& owner, Point taken_from) {
  for (const SeenCell& seen : cells_in_sight(game, thief.cell(), theft_seen_within)) {
    const EntityRef witness = witness_at(game, seen.cell, owner);
    if (witness && notices(game, *witness, thief, seen.light, taken_from)) {
      // The blame falls on the main party, whoever the thief is, whereas witness_opening() blames
      // the opener's own party.
      return protest(game, *witness, random_item(game.random, outcries), thief, game.main_party);
    }
  }
  float_text(game, thief, "stole item", palette::green);
}

void witness_opening(Game& game, Entity& opener, const Faction& owner, const Entity& container) {
  const auto lets_through = [&](Point cell) { return CheckPassableSpell(game, cell); };
  for (const SeenCell& seen :
       game.host.sight.visible(container.cell(), container.container->area_range, lets_through)) {
    const EntityRef witness = witness_at(game, seen.cell, owner);
    if (!witness) continue;
    if (notices(game, *witness, opener, seen.light, container.cell())) {
      protest(game, *witness, "Hey! That belongs to us!", opener, party_of(opener));
    } else {
      float_text(game, opener, "sneakily opened", palette::green);
    }
  }
}

}  // namespace tarnwick
