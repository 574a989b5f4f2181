/*
 * Lets creatures near the party leader act while there is no combat. update_active() queues one
 * update task and, behind it, the hiding of the prompt. The task drops unconscious creatures from
 * the active list, then gives turns around the leader's position, with the player's cursor taken
 * away meanwhile. If a turn starts combat, the round of turns ends there.
 */
#include "game/action/action_registry.h"
#include "game/ai/ai.h"
#include "game/base/env.h"
#include "game/character/health.h"
#include "game/character/party.h"
#include "host/host.h"
#include "host/map/minimap.h"
#include "host/panels/text_panes.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

// Shared by the task and by the check that one is already queued, so both must use the same name.
constexpr auto update_ident = "update";

/// Where creatures act: the rest of the world stands still.
struct Vicinity {
  Point leader;
  std::optional<Rect> zone;

  bool contains(Point cell) const {
    constexpr double radius = 13;
    // Without a zone the distance alone decides; exactly 13 still counts as near.
    return (!zone || zone->contains(cell)) && Distance(leader, cell) <= radius;
  }
};

bool is_fighting(const Env& env, const Entity& creature) {
  return env.combat && creature.party() && env.is_fighting(*creature.party());
}

void give_turns(Game& game, const Vicinity& vicinity) {
  // Works on a copy, because a turn may change the active list. Membership is checked again before
  // each turn, so a creature removed by an earlier one does not act.
  const std::vector<EntityRef> snapshot = game.ai.active();
  for (const EntityRef& creature : snapshot) {
    const bool takes_turn = vicinity.contains(creature->cell()) && !is_fighting(game.env, *creature) &&
                            has_item(game.ai.active(), creature);
    if (takes_turn) {
      game.ai.log("Updating AI for {}", creature->name);
      game.actions.make("actor_act", creature, creature)->perform();
      if (game.env.combat) return;
    }
    pause(game);
  }
}

void update_around(Game& game, Point leader) {
  Env& env = game.env;
  Cursor& green = env.cursor(CursorColor::Green);
  // Remembered before the turns begin, since they may change who the actor is.
  const bool players_turn = env.actor && in_main_party(*env.actor);
  if (players_turn) green.unset();
  // The pointer is cleared along with the cursor, so nothing refers to a marker that is no longer
  // displayed.
  if (Cursor* cursor = std::exchange(env.actor_cursor, nullptr)) cursor->unset();

  give_turns(game, {leader, game.host.minimap.zone()});

  if (players_turn) {
    env.actor_cursor = &green;
    green.show_at(leader);
  }
}

}  // namespace

ActionRef AI::update() {
  return make_task(game_, {.name = "update AI", .ident = update_ident, .lock_input = true}, [this] {
    std::erase_if(active_, [](const EntityRef& creature) { return !is_conscious(*creature); });
    // Without a leader there is no centre to measure from, and nobody acts.
    if (const EntityRef leader = game_.main_party.leader()) update_around(game_, leader->cell());
    return done;
  });
}

void AI::update_active() {
  if (game_.env.combat) return;
  if (game_.queue.count(update_ident) > 0) {
    game_.log.line("AI Update already scheduled.");
    return;
  }
  // What the player is reading, such as the news of dusk, matters more.
  if (TextPanes& panes = game_.host.text_panes; panes.prompt().empty())
    panes.show_prompt(std::string{ai_working_prompt});
  queue_last(game_, update());
  queue_last(game_, hide_prompt());
}

}  // namespace tarnwick
