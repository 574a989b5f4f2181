/*
 * Declares the registration functions of the magic commands.
 */
#pragma once

#include "game/base/fwd.h"

namespace tarnwick {

void add_cast_spell(Game& game);
void add_learn_spell(Game& game);
void add_use_scroll(Game& game);

}  // namespace tarnwick
