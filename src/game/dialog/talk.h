#pragma once

#include "game/base/dialogs.h"

namespace tarnwick {

void add_talk_actions(Game& game);

/// These queue a talk, if the listener can have it.
bool StartDialog(Game& game, Entity& talker, Entity& listener, bool modal = true);
bool StartDialog(Game& game, const DialogRecord& record, Entity& listener, bool modal = true);

}  // namespace tarnwick
