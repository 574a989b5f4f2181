/*
 * Turns a harmful deed into notice or into a fight. HostileAction lets a creature with ai notice
 * its attacker, and sends a member of the main party without ai to InitiateCombat, which hands
 * both parties to the environment.
 */
#include "game/character/hostility.h"

#include "game/ai/awareness.h"
#include "game/base/env.h"
#include "game/base/game.h"
#include "game/character/health.h"
#include "game/character/party.h"

namespace tarnwick {
namespace {

constexpr double towards_own_race = 25;
constexpr double towards_other_race = -80;

}  // namespace

void HostileAction(Game& game, Entity& attacker, Entity& defender) {
  // The attacker may have died of its own deed, or of a riposte.
  if (!is_conscious(defender) || !defender.party() || !attacker.party()) return;

  if (defender.ai && !same_party(attacker, defender)) {
    did_notice(game, defender, attacker, attacker.race == defender.race ? towards_own_race : towards_other_race);
  } else if (in_main_party(defender)) {
    InitiateCombat(game, attacker, defender);
  }
}

void InitiateCombat(Game& game, Entity& attacker, Entity& defender) {
  if (same_party(attacker, defender)) return;
  // The call back into HostileAction cannot loop: the parties differ and the defender has ai, so
  // it returns early or ends in did_notice.
  if (game.env.combat && defender.ai && !defender.ai->entry_for(attacker)) HostileAction(game, attacker, defender);
  game.env.initiate_combat({party_of(attacker).ref(), party_of(defender).ref()});
}

}  // namespace tarnwick
