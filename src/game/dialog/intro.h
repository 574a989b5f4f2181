#pragma once

#include "game/base/dialogs.h"

namespace tarnwick {

/// The tale of the forest, and how to play.
DialogRecord intro_dialog();

/// Queues the conversation that opens a new game.
void start_intro(Game& game, Entity& leader);

}  // namespace tarnwick
