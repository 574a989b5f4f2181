/*
 * Switches the game to another acting creature and, if it belongs to the main party, turns view
 * and controls over to it. The old actor's cursor, prepared display and planned steps are cleared
 * first, whoever comes next. For a party member the camera moves, the action pauses, and then
 * minimap, light, cursor and pane are brought up to date.
 */
#include "game/action/turns.h"
#include "game/base/env.h"
#include "game/base/frontend.h"
#include "game/character/party.h"
#include "game/character/pather.h"
#include "game/character/perception.h"
#include "host/host.h"
#include "host/light/light.h"
#include "host/map/minimap.h"
#include "host/view/animations.h"

namespace tarnwick {
namespace {

void close_side_pane(Frontend& frontend) {
  if (frontend.open_pane() == Pane::Right) frontend.swipe(Direction::Right, true);
  if (frontend.open_pane() == Pane::Left) frontend.swipe(Direction::Left, true);
}

void turn_view_to(Game& game, const Entity& member, Entity* previous) {
  game.host.animations.center_on(member.cell());
  // What follows waits for the pause to end, so the open pane is asked for afterwards and not
  // remembered from before.
  pause(game, hide);

  game.env.update_minimap(member.cell());
  const auto pane = game.frontend().open_pane();
  if (pane && pane != Pane::Bottom) game.host.minimap.shown = false;

  game.host.light.set_view_point(member.cell());
  // There is no previous actor the first time one is set, hence the test.
  if (previous) update_light(game, *previous);
  game.host.light.update();
}

void hand_control_to(Game& game, Entity& member) {
  Env& env = game.env;
  env.actor_cursor = &env.cursor(CursorColor::Green);
  env.actor_cursor->show_at(member.cell());

  // In a fight the actor changes with the turns, and that must not change who leads the party.
  if (!env.combat) game.main_party.set_leader(member);
  if (game.frontend().open_pane()) {
    game.frontend().show_in_open_pane(member);
  } else {
    game.frontend().ShowMeek();
  }
  update_light(game, member);
  game.host.light.update();
}

}  // namespace

SetActor::SetActor(Game& game)
    : Action{game, {.name = "set actor", .ident = "set_actor", .lock_input = true, .help_topic = "set_actor"}} {}

Outcome SetActor::perform() {
  Env& env = game().env;
  if (env.combat) close_side_pane(game().frontend());

  const EntityRef next = target().ref();
  const EntityRef previous = std::exchange(env.actor, next);
  game().frontend().hide_prepared();
  game().frontend().HideMeek();
  game().pather.clear_steps();
  // The pointer is nulled as the cursor is unset, so during the turn of someone outside the main
  // party no stale cursor remains in env.
  if (Cursor* cursor = std::exchange(env.actor_cursor, nullptr)) cursor->unset();

  if (in_main_party(*next)) {
    turn_view_to(game(), *next, previous.get());
    hand_control_to(game(), *next);
  }
  return hide;
}

}  // namespace tarnwick
