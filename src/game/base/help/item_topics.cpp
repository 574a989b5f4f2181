/*
 * Supplies the help for a few carried things as one table, built once and searched by HelpInfo
 * after the combat and command topics.
 */
#include "game/base/help/topics.h"

namespace tarnwick {

// Underscores keep a name of several words together behind its dollar sign and turn into spaces on
// display: "$warp_stone" reads "warp stone".
const HelpTopics& item_topics() {
  // A second dollar sign ends a name in mid-word, so "$sneak$ing" is displayed as "sneaking".
  static const HelpTopics topics{
      {"carried_light",
       {"Casts light around whoever carries it.", "Enemies $spot a party more easily in the light.",
        "It is put out when its bearer starts $sneak$ing.", "It is lit again when the sneaking stops."}},
      {"elixer",
       {"Raises maximum hit points by @2@ for good, and then heals @5d8@.",
        "Drinking it is a $partial_action. Outside a fight it can be given to a companion."}},
      {"keyring",
       {"Holds every key that the party finds, so that none takes up room in a pack.",
        "Anyone in the party can $unlock a door or chest whose key hangs here. Each key fits one lock."}},
      {"shield_brew",
       {"Grants @6d6@ temporary hit points, which are lost before real ones.",
        "They fade by @1@ with each round of a fight and each step outside one, so drink it late.",
        "Drinking it is a $move_action. Outside a fight it can be given to a companion."}},
      {"warp_orb",
       {"Carries the party back to a $warp_stone. The orb is bound to the first stone that is activated while the "
        "party carries it, and does nothing until then.",
        "Used within @5@ cells of an activated stone that is in sight, it leads where that stone leads.",
        "It cannot be used during a fight."}},
  };
  return topics;
}

}  // namespace tarnwick
