/*
 * Builds the complete catalogue by handing one Catalogue to the add function of each group of art
 * and sound in turn, then returning it.
 */
#include "art/catalogue.h"
#include "art/creatures/creatures.h"
#include "art/effects/effects.h"
#include "art/ground/ground.h"
#include "art/interface/interface.h"
#include "art/items/items.h"
#include "art/sounds/sounds.h"
#include "art/spells/emblems.h"
#include "art/terrain/scenery.h"

namespace tarnwick::art {

// A new group needs its call here, or its entries will be absent from the result.
Catalogue full_catalogue() {
  Catalogue catalogue;
  // The world
  add_natural_ground(catalogue);
  add_hard_ground(catalogue);
  add_rugs(catalogue);
  add_cliffs(catalogue);
  add_terrain(catalogue);

  // Creatures
  add_creatures(catalogue);

  // Items and spells
  add_items(catalogue);
  add_spell_icons(catalogue);

  // Effects and the interface
  add_effects(catalogue);
  add_missiles(catalogue);
  add_marks(catalogue);
  add_symbols(catalogue);
  add_backgrounds(catalogue);
  add_key_guide(catalogue);
  add_title(catalogue);

  // Sound
  add_sounds(catalogue);

  return catalogue;
}

}  // namespace tarnwick::art
