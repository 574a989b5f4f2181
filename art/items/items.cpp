/*
 * Opens one shelf on the catalogue with the prefix "items/" and lets each family of items fill it
 * in turn.
 */
#include "art/items/items.h"

namespace tarnwick::art {

void add_items(Catalogue& catalogue) {
  Shelf shelf{catalogue, "items/"};
  for (const auto add : {add_blades, add_hafted_weapons, add_bows, add_staves, add_armor, add_clothes, add_jewellery,
                         add_keys, add_books, add_provisions, add_tools}) {
    add(shelf);
  }
}

}  // namespace tarnwick::art
