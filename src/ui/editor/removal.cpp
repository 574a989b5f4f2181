/*
 * Removes an entity from the map and returns a record that reverses it. A creature first leaves
 * its party, the active creatures and the fight, and the undo runs the other way: first the map,
 * then the party.
 */
#include "ui/editor/removal.h"

#include "game/ai/ai.h"
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/game.h"
#include "game/character/npc.h"
#include "game/character/party.h"
#include "host/map/map.h"

namespace tarnwick {
namespace {

// The name alone proves nothing: the party found under it must be this very one.
bool is_listed(const Game& game, const PartyRef& party) { return game.npc.get(party->ident) == party; }

/// Its old name may have gone to another party meanwhile.
void list_again(Game& game, const PartyRef& party) {
  if (is_listed(game, party)) return;
  // If another party holds the name, this one takes a fresh name and then replaces the new party
  // listed under it.
  if (game.npc.get(party->ident)) party->ident = game.npc.new_party()->ident;
  game.npc.set(party->ident, party);
}

UndoRecord leave_party(Game& game, const EntityRef& creature) {
  const PartyRef party = creature->party()->ref();
  const bool listed = is_listed(game, party);
  // The last member takes the party off the list, which must be settled while the size still
  // counts him.
  if (listed && party->size() == 1) game.npc.remove(*party);
  party->remove_member(*creature);
  game.ai.remove_active(*creature);
  game.env.remove_combatant(*creature);
  // Control passes to the party's leader, or to nobody if the party is now empty.
  if (party->is_main() && game.env.is_actor(*creature)) {
    if (const EntityRef leader = party->leader()) {
      game.env.set_actor(*leader);
    } else {
      game.env.actor = nullptr;
    }
  }

  return [&game, creature, party, listed] {
    if (listed) list_again(game, party);
    party->insert_member(creature);
    party->touched = Touched::Yes;
    game.ai.insert_active(*creature);
    if (game.env.combat && game.env.is_fighting(*party)) game.env.insert_combatant(*creature);
    // A size of 1 after the return means that the party had been empty, so he takes control.
    if (party->is_main() && party->size() == 1) game.env.set_actor(*creature);
  };
}

}  // namespace

UndoRecord take_away(Game& game, const EntityRef& entity) {
  const UndoRecord rejoin = entity->party() ? leave_party(game, entity) : UndoRecord{};
  game.map.remove(*entity);
  return [&game, entity, cell = entity->cell(), rejoin] {
    place(game, entity, cell);
    if (rejoin) rejoin();
  };
}

}  // namespace tarnwick
