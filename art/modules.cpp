#include "art/catalogue.h"
#include "art/creatures/creatures.h"
#include "art/sounds/sounds.h"
#include "art/ground/ground.h"
#include "art/terrain/scenery.h"

namespace tarnwick::art {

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

  // Effects and the interface

  // Sound
  add_sounds(catalogue);

  return catalogue;
}

}  // namespace tarnwick::art
