#pragma once

#include "game/base/fwd.h"

namespace tarnwick {

class Dialogs {};

/// Queues the conversation that opens a new game.
void start_intro(Game& game, Entity& leader);

}  // namespace tarnwick
