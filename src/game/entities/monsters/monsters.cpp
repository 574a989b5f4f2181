/*
 * Runs the sixteen bestiary loaders one after another, without conditions and in alphabetical
 * order. A new folder needs its loader declared in the header and called here; load_races isn't
 * called from here.
 */
#include "game/entities/monsters/monsters.h"

namespace tarnwick {

void load_monsters(Game& game) {
  bestiary::load_abominations(game);
  bestiary::load_animals(game);
  bestiary::load_basilisks(game);
  bestiary::load_cyclops(game);
  bestiary::load_demons(game);
  bestiary::load_elementals(game);
  bestiary::load_elves(game);
  bestiary::load_evilclan(game);
  bestiary::load_extraplanar(game);
  bestiary::load_humans(game);
  bestiary::load_kobolds(game);
  bestiary::load_ogres(game);
  bestiary::load_orcs(game);
  bestiary::load_townfolk(game);
  bestiary::load_undead(game);
  bestiary::load_unique(game);
}

}  // namespace tarnwick
