#pragma once

#include "game/base/fwd.h"

namespace tarnwick {

/// The playable races: their templates, and the bodies that player characters are copied from.
void load_races(Game& game);

/// Every creature that is no player character: the folders below, in order.
void load_monsters(Game& game);

namespace bestiary {

void load_abominations(Game& game);
void load_animals(Game& game);
void load_basilisks(Game& game);
void load_cyclops(Game& game);
void load_demons(Game& game);
void load_elementals(Game& game);
void load_elves(Game& game);
void load_evilclan(Game& game);
void load_extraplanar(Game& game);
void load_humans(Game& game);
void load_kobolds(Game& game);
void load_ogres(Game& game);
void load_orcs(Game& game);
void load_townfolk(Game& game);
void load_undead(Game& game);
void load_unique(Game& game);

}  // namespace bestiary
}  // namespace tarnwick
