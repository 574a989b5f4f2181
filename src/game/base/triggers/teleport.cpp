/*
 * Moves a lone stepper or a whole party to the destination in the trigger's route. teleport
 * chooses between teleport_alone, which acts at once, and teleport_party, which first checks that
 * there are enough free cells for the members. The main party then moves in arrive, which a timer
 * runs after the fade, while another party lands immediately.
 */
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/base/frontend.h"
#include "game/base/game.h"
#include "game/base/prototypes.h"
#include "game/base/triggers.h"
#include "game/base/triggers/kinds.h"
#include "game/character/map_checks.h"
#include "game/character/party.h"
#include "game/persistence/save_game.h"
#include "host/host.h"
#include "host/light/light.h"
#include "host/map/minimap.h"
#include "host/queue/timers.h"
#include "host/view/camera.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr double landing_range = 4;
constexpr int fade_time = 1000;

// Leaves out the destination cell itself, so a party lands around it and not on it.
std::vector<Point> landing_cells(const Game& game, Point location) {
  return filtered(cells_of(cells_in_range(game, location, landing_range)),
                  [&](Point cell) { return cell != location && is_free(game, cell); });
}

void land(Party& party, std::vector<Point> cells) {
  for (const EntityRef& member : party.members) {
    // Members left over when the cells run out stay where they are; teleport_party counts the
    // cells beforehand to avoid that.
    if (const auto cell = pop_front(cells)) member->set_cell(*cell);
  }
  party.touched = Touched::Yes;
}

void look_from(Game& game, Point cell) {
  game.host.light.set_view_point(cell);
  if (game.env.actor_cursor) game.env.actor_cursor->show_at(cell);
}

void arrive(Game& game, const std::vector<Point>& cells, std::optional<Rect> zone) {
  game.frontend().fade_out();
  // The party has to land before the leader's cell is read, or the view and camera would be set on
  // the place it left.
  land(game.main_party, cells);
  if (const EntityRef leader = game.main_party.leader()) {
    look_from(game, leader->cell());
    game.host.camera.center_on(leader->cell());
  }
  game.host.light.update();
  if (zone) game.host.minimap.set_zone(zone);
}

void take_in_surroundings(Game& game, Point location) {
  game.env.do_env_sfx(location);
  game.env.update_minimap(location);
}

void teleport_alone(Game& game, Entity& character, Point location) {
  character.set_cell(location);
  character.changed();
  if (game.env.is_actor(character)) look_from(game, location);
  take_in_surroundings(game, location);
}

void teleport(Game& game, Entity& teleporter, Entity& stepper, Point) {
  const Route& route = teleporter.route.view();
  // The prototype is registered without a destination, so a placed teleporter needs one of its own
  // or the step fails here.
  require(route.location, "Teleport trigger must have a destination!");
  if (route.party) {
    teleport_party(game, stepper, *route.location);
  } else {
    teleport_alone(game, stepper, *route.location);
  }
  did_trigger(game, teleporter);
}

}  // namespace

void teleport_party(Game& game, Entity& character, Point location, std::optional<Rect> zone) {
  Party& party = party_of(character);
  const std::vector<Point> cells = landing_cells(game, location);
  // A party of four needs four cells; with three, nobody moves.
  if (length(cells) < party.size()) {
    narrate(game, "The way is blocked by a brick wall. Maybe there's another way to get there...");
    return;
  }

  if (party.is_main()) {
    game.frontend().fade_in();
    // Runs after this function has returned, so `cells` and `zone` are captured by value. `game`
    // is held by reference and must still exist then.
    game.host.timers.after(fade_time, [&game, cells, zone] { arrive(game, cells, zone); });
    SaveGameIfNeeded(game);
  } else {
    land(party, cells);
  }
  take_in_surroundings(game, location);
}

void add_teleport_trigger(Game& game) {
  const EntityRef teleporter = LoadTrigger(game, {}, "triggerteleport", teleport);
  teleporter->route.ensure();
  ProtosAdd(game.triggers, "teleport", teleporter);
}

}  // namespace tarnwick
