/*
 * Keeps the shared cursors, requests changes of actor through the action queue, and charges
 * finished actions. `actor` itself stays as it was until the queued switch has run.
 */
#include "game/base/env.h"

#include "game/action/turns.h"
#include "game/base/game_time.h"
#include "game/character/party.h"
#include "game/character/round.h"

namespace tarnwick {

Env::Env(Game& game) : game_{game} {}

Env::~Env() = default;

void Env::load_cursors() {
  for (const CursorColor color : every<CursorColor>()) cursors_.emplace_back(game_, color, Layer::Cursor);
}

// Indexed by the enumerator's value, so load_cursors() must have run first and in enum order;
// otherwise at() throws.
Cursor& Env::cursor(CursorColor color) { return cursors_.at(static_cast<std::size_t>(color)); }

Entity& Env::current_actor() const {
  require(actor, "there is no current actor");
  return *actor;
}

void Env::set_actor(Entity& character) {
  // One record serves every call, so that of two switches still queued the later choice wins.
  if (!actor_switch_) actor_switch_ = std::make_shared<SetActor>(game_);
  actor_switch_->set_target(character);
  queue_first(game_, actor_switch_);
}

void Env::did_action(const Action& action) {
  if (!action.actor_ref() || !action.actor().character) return;
  Entity& doer = action.actor();
  // An action without cost skips only this charge; the meter or the clock below is still updated.
  if (!action.no_cost) did_act(game_, doer, action.duration());
  if (!in_main_party(doer)) return;
  if (combat) {
    color_ap_meter(game_, doer);
  } else if (is_actor(doer)) {
    // Outside a fight the clock follows the current actor alone, so companions who act alongside
    // do not make time run faster.
    game_.time.increment(action.duration());
  }
}

}  // namespace tarnwick
