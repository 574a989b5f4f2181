#pragma once

#include "game/base/fwd.h"

namespace tarnwick {

/// Wall pieces, portals, lights, furniture and terrain.
void load_objects(Game& game);

void add_wall_pieces(Game& game);
void add_doors(Game& game);
void add_fences(Game& game);
void add_openings(Game& game);
void add_lights(Game& game);
void add_furniture(Game& game);
void add_containers(Game& game);
void add_fittings(Game& game);
void add_trees(Game& game);
void add_fruit_trees(Game& game);
void add_rocks(Game& game);
void add_puddles(Game& game);

}  // namespace tarnwick
