/*
 * Loads the object prototypes of a game. Wall pieces come first, by a direct call, and the rest
 * follow in four LoadPlugins calls, each with a path and a table that pairs names with loader
 * functions.
 */
#include "game/entities/objects/objects.h"

#include "game/base/plugins.h"

namespace tarnwick {

void load_objects(Game& game) {
  add_wall_pieces(game);
  // The loaders share one signature, void(Game&), which is what lets them stand in these tables.
  LoadPlugins(game, "entities/objects/wallportals/",
              {{"doors", add_doors}, {"fences", add_fences}, {"openings", add_openings}});
  LoadPlugins(game, "entities/objects/light_objects/",
              {{"candles", add_candles},
               {"candletray", add_candle_trays},
               {"fireplace", add_fireplaces},
               {"jack_o_lantern", add_jack_o_lantern},
               {"lamp", add_lamps},
               {"torch", add_torches}});
  LoadPlugins(game, "entities/objects/objects/",
              {{"containers", add_containers}, {"fittings", add_fittings}, {"furniture", add_furniture}});
  LoadPlugins(game, "entities/objects/terrain/",
              {{"fruit_trees", add_fruit_trees}, {"puddles", add_puddles}, {"rocks", add_rocks}, {"trees", add_trees}});
}

}  // namespace tarnwick
