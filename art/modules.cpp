#include "art/catalogue.h"

namespace tarnwick::art {

Catalogue full_catalogue() {
  Catalogue catalogue;
  // The world

  // Creatures

  // Items and spells

  // Effects and the interface

  // Sound

  return catalogue;
}

}  // namespace tarnwick::art
