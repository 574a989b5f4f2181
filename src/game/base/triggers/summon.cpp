/*
 * Registers a trap that queues a summoning on the passable cells around it when a main-party
 * member sets it off. It is used up only once a summoning is queued, so a trap with no protos or
 * no room stays on the map.
 */
#include "game/action/commands/trigger_summon.h"
#include "game/base/game.h"
#include "game/base/prototypes.h"
#include "game/base/triggers.h"
#include "game/base/triggers/kinds.h"
#include "game/character/map_checks.h"
#include "game/character/party.h"
#include "game/character/pather.h"
#include "host/map/map.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

void spring(Game& game, Entity& trap, Entity& stepper, Point) {
  const Trigger& fields = *trap.trigger;
  if (!in_main_party(stepper) || fields.protos.empty()) return;
  // Halts the walk even if the search for room below then gives up.
  game.pather.stop_moving();

  auto spaces = AdjacentSpaces(trap.cell(), game.map.bounds(), [&](Point cell) { return CheckPassable(game, cell); });
  if (spaces.empty()) return;
  shuffle(game.random, spaces);
  queue_first(game, trigger_summon(game, std::move(spaces), fields.num, fields.protos));
  // Comes after the trap's cell and fields have been read, because `once` takes the trap off the
  // map here.
  did_trigger(game, trap);
}

}  // namespace

void add_summon_trigger(Game& game) {
  ProtosAdd(game.triggers, "summon", LoadTrigger(game, {.adjacent = true, .once = true}, "triggercustom", spring));
}

}  // namespace tarnwick
