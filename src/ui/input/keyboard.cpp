/*
 * Dispatches keys to registered handlers and implements the commands for changing the leader and
 * for ending a turn or gathering the party. Handlers are tried in the order of insertion, so
 * registering earlier means precedence.
 */
#include "ui/input/keyboard.h"

#include "game/action/action_registry.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/base/plugins.h"
#include "game/character/party.h"
#include "game/persistence/save_game.h"
#include "ui/ui.h"
#include "ui/widgets/message_pane.h"
#include "util/lists.h"

namespace tarnwick {

void InputKeyboard::handle_key_code(Key code) const {
  const auto takes_it = [&](const KeyHandler& each) {
    return each.code == code && (!each.validate || each.validate());
  };
  // A handler whose validate refuses does not swallow the key; the search goes on to the next one
  // with the same code.
  if (const KeyHandler* handler = first(handlers_, takes_it)) handler->perform();
}

void add_game_keys(Ui& ui) {
  const auto add_save_key = [&](Game& game) { ui.keyboard->insert_handler({Key::S, [&game] { SaveGame(game); }}); };
  LoadPlugins(ui.game, "UI/keyhandlers/", {{"save", add_save_key}});
}

void cycle_char(Ui& ui) {
  Game& game = ui.game;
  if (ui.help_enabled) return ui.message_pane->show_info("Sets the next member of your party as leader.");
  if (!game.IsInGame || game.queue.input_locked()) return;
  if (game.env.combat) return float_refusal(game, "not during a fight");
  if (game.main_party.size() < 2) return float_refusal(game, "nobody to lead but you");
  // The size check above guarantees that index 1 exists.
  game.env.set_actor(*game.main_party.members[1]);
}

void end_turn(Ui& ui) {
  Game& game = ui.game;
  if (game.env.combat) {
    // The actor is both the doer and the target. The action is queued only if its validation
    // offers it.
    const ActionRef waiting = game.actions.make("wait", game.env.actor, game.env.actor);
    if (waiting->validate().offered()) queue_first(game, waiting);
  } else if (game.main_party.size() > 1) {
    game.main_party.gather(true);
  } else {
    float_refusal(game, "nobody to gather");
  }
}

}  // namespace tarnwick
