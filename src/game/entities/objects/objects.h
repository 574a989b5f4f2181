/*
 * Declares the functions that add each family of object prototypes to a game; load_objects is the
 * entry point and runs the others.
 */
#pragma once

#include "game/base/fwd.h"

namespace tarnwick {

/// Wall pieces, portals, lights, furniture and terrain.
void load_objects(Game& game);

// Called directly by load_objects, ahead of the loaders below, which it passes to LoadPlugins.
void add_wall_pieces(Game& game);
void add_doors(Game& game);
void add_fences(Game& game);
void add_openings(Game& game);
void add_candles(Game& game);
void add_candle_trays(Game& game);
void add_fireplaces(Game& game);
void add_jack_o_lantern(Game& game);
void add_lamps(Game& game);
void add_torches(Game& game);
void add_furniture(Game& game);
void add_containers(Game& game);
void add_fittings(Game& game);
void add_trees(Game& game);
void add_fruit_trees(Game& game);
void add_rocks(Game& game);
void add_puddles(Game& game);

}  // namespace tarnwick
