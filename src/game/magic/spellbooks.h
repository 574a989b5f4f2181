#pragma once

#include <vector>

#include "game/base/fwd.h"

namespace tarnwick {

/// The prototypes of the books that teach spells, in the order of their keys.
std::vector<EntityRef> arcane_books(const Game& game);

/// Registers a book in `Items` for every spell that has one.
void load_spellbooks(Game& game);

}  // namespace tarnwick
