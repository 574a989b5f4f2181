#include "game/base/game.h"
#include "game/base/prototypes.h"
#include "game/base/triggers.h"
#include "game/base/triggers/kinds.h"
#include "game/character/party.h"

namespace tarnwick {
namespace {

// A spot cannot name an entity on the map, so it never finds its talker and lets the leader walk on.
void find_no_talker(Game& game, Entity& spot, Entity& stepper, Point) {
  if (game.main_party.leader().get() != &stepper) return;
  spot.trigger->stop = false;
  did_trigger(game, spot);
}

}  // namespace

void add_dialog_trigger(Game& game) {
  ProtosAdd(game.triggers, "dialog", LoadTrigger(game, {}, "triggerdialog", find_no_talker));
}

}  // namespace tarnwick
