#pragma once

#include "game/base/fwd.h"
#include "util/geometry.h"

namespace tarnwick {

struct Workbench;

/// Puts the main party on the free cells around this one, if there are enough of them.
void warp_party(Game& game, Point cell);
/// Puts the leader alone on the cell, and looks there.
void warp_char(Game& game, Point cell);

/// Leaves no ground, no entity, no creature party and no hero.
void wipe_map(Game& game);
/// The party of a creature of that race within reach of it, or else a new one.
PartyRef party_for(Game& game, const Entity& creature);
/// Puts every living creature on the map that is in no party into one, as if the brush had placed it: a template may
/// hold creatures, and it holds no parties.
void gather_strays(Game& game);
/// Flattens and empties the cells that have no ground.
void clean_area(Game& game);
/// Puts a large building of template rooms in the map's corner, over whatever is there.
void build_test_dungeon(Game& game);

/// One undo record brings back, and selects, all that were on the map. Those in a container are only taken out of it,
/// for good; the answer says whether there were any.
bool delete_selection(Workbench& bench);
/// These two change the first selected entity, if there is one.
void make_container(Workbench& bench, Size space = {1, 1});
void light_selected(Workbench& bench);

}  // namespace tarnwick
