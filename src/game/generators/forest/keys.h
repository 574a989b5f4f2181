#pragma once

#include <vector>

#include "game/generators/forest/forest.h"

namespace tarnwick {

/// Sees that the party can find the key to every door on its way to each staircase and to the necromancer before it
/// stands at that door: such a key that lies out of reach, behind its own lock or nowhere goes into the container
/// nearest the door among those that the party can reach. Doors and chests that no way needs keep their keys where
/// they are, or nowhere; their locks can still be picked. Fails, naming the door, when a door in the way has no key or
/// no container can take it; the world is then grown again.
void give_the_keys_a_way(Forest& forest, const std::vector<Point>& starts);

}  // namespace tarnwick
