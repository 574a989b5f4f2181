/*
 * Hands the plugin loader the function that adds each skill's actions, under its plugin name.
 */
#include "game/action/skills/skills.h"

#include "game/base/plugins.h"

namespace tarnwick {

void load_skills(Game& game) {
  LoadPlugins(game, "action/skill_actions/",
              {{"pick_lock", add_pick_lock}, {"pick_pocket", add_pick_pocket}, {"sneak", add_sneaking}});
}

}  // namespace tarnwick
