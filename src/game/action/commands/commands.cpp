/*
 * Gives the plugin loader a table that pairs a name with the function that registers that group of
 * actions. The functions for casting, learning spells and using scrolls are not declared in
 * commands.h, which is why the magic header is needed as well.
 */
#include "game/action/commands/commands.h"

#include "game/base/plugins.h"
#include "game/magic/magic_commands.h"

namespace tarnwick {

void load_commands(Game& game) {
  // A new group needs a row here as well as its declaration: without the row it compiles but is
  // not registered.
  LoadPlugins(game, "action/actions/",
              {{"bless_party", add_bless_party},
               {"cast_spell", add_cast_spell},
               {"doors", add_door_commands},
               {"dropping", add_dropping},
               {"eating", add_eating},
               {"equipping", add_equipping},
               {"gather", add_gather},
               {"get_up", add_get_up},
               {"give_item", add_give_item},
               {"hide", add_hide},
               {"inspecting", add_inspecting},
               {"learn_spell", add_learn_spell},
               {"lights", add_light_commands},
               {"move_item", add_move_item},
               {"party_orders", add_party_orders},
               {"propagate", add_propagate},
               {"reading", add_reading},
               {"reforge", add_reforge},
               {"stairs", add_stairs},
               {"study", add_study},
               {"summoning", add_summoning},
               {"taking", add_taking},
               {"use_scroll", add_use_scroll},
               {"wait", add_wait},
               {"warping", add_warping}});
}

}  // namespace tarnwick
