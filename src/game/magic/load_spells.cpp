/*
 * Fills the game with its spells from a table that pairs each spell's name with the function that
 * adds it, then makes their books. A new spell needs an entry here.
 */
#include "game/magic/load_spells.h"

#include "game/base/plugins.h"
#include "game/magic/magic_commands.h"
#include "game/magic/spellbooks.h"
#include "game/magic/spells/spells.h"

namespace tarnwick {

void load_spells(Game& game) {
  LoadPlugins(game, "action/spell_actions/",
              {{"acid", add_acid},
               {"banish", add_banish},
               {"blast", add_blast},
               {"bolt", add_bolt},
               {"chain_bolt", add_chain_bolt},
               {"charm", add_charm},
               {"curse", add_curse},
               {"drain", add_drain},
               {"escape", add_escape},
               {"fireball", add_fireball},
               {"flash", add_flash},
               {"golem", add_golem},
               {"heal", add_heal},
               {"heal_all", add_heal_all},
               {"iceray", add_iceray},
               {"portal", add_portal},
               {"psybomb", add_psybomb},
               {"push", add_push},
               {"quicken", add_quicken},
               {"shield", add_shield},
               {"undead", add_undead},
               {"vision", add_vision},
               {"web", add_web}});
  // Must come after the spells: it walks those already in game.spells, and one added later would
  // get no book.
  load_spellbooks(game);
}

}  // namespace tarnwick
