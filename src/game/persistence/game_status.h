#pragma once

#include <string>
#include <vector>

#include "game/base/fwd.h"
#include "util/value.h"

namespace tarnwick {

// "misc.save": the mushrooms, the time, the keys, the dusk and a running fight.

std::string game_status_text(Game& game);

/// What "misc.save" gives, read whole but not yet put into the game.
struct GameStatus {
  Value names;
  std::vector<EntityRef> keys;
  std::vector<int> key_history;
};

/// Throws Error on any value that the game could not take, and changes nothing, so that a reload can refuse the file
/// before it has changed anything.
GameStatus read_misc(Game& game, Value names);

/// What the file does not name stays as it is, but for the keys.
void load_misc(Game& game, const GameStatus& status);

}  // namespace tarnwick
