#include "art/catalogue.h"
#include "art/sounds/sounds.h"

namespace tarnwick::art {

Catalogue full_catalogue() {
  Catalogue catalogue;
  // The world

  // Creatures

  // Items and spells

  // Effects and the interface

  // Sound
  add_sounds(catalogue);

  return catalogue;
}

}  // namespace tarnwick::art
