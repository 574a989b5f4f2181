#include "art/catalogue.h"
#include "art/creatures/creatures.h"
#include "art/sounds/sounds.h"

namespace tarnwick::art {

Catalogue full_catalogue() {
  Catalogue catalogue;
  // The world

  // Creatures
  add_creatures(catalogue);

  // Items and spells

  // Effects and the interface

  // Sound
  add_sounds(catalogue);

  return catalogue;
}

}  // namespace tarnwick::art
