/*
 * Declares one loading function and the adders that it passes to the plugin loader. With only free
 * functions exposed, a source file can keep its action classes in an unnamed namespace.
 */
#pragma once

#include "game/base/fwd.h"

namespace tarnwick {

/// Registers the everyday deeds in `Actions`.
void load_commands(Game& game);

void add_bless_party(Game& game);
void add_door_commands(Game& game);
void add_dropping(Game& game);
void add_eating(Game& game);
void add_equipping(Game& game);
void add_gather(Game& game);
void add_get_up(Game& game);
void add_give_item(Game& game);
void add_hide(Game& game);
void add_inspecting(Game& game);
void add_light_commands(Game& game);
void add_move_item(Game& game);
void add_party_orders(Game& game);
void add_propagate(Game& game);
void add_reading(Game& game);
void add_reforge(Game& game);
void add_stairs(Game& game);
void add_study(Game& game);
void add_summoning(Game& game);
void add_taking(Game& game);
void add_wait(Game& game);
void add_warping(Game& game);

}  // namespace tarnwick
