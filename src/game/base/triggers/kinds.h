/*
 * Declares the functions that load_triggers pairs with the names of the kinds.
 */
#pragma once

#include "game/base/fwd.h"

namespace tarnwick {

void add_dialog_trigger(Game& game);
void add_heal_trigger(Game& game);
void add_summon_trigger(Game& game);
void add_teleport_trigger(Game& game);
void add_text_trigger(Game& game);

}  // namespace tarnwick
