#pragma once

#include <vector>

#include "game/base/entity.h"

namespace tarnwick {

// What stands on a cell, as the rules see it. Each answers null for an empty layer or a cell off the map.

EntityRef entity_at(const Game& game, Point cell, Layer layer);
EntityRef standing_creature_at(const Game& game, Point cell);
/// The one standing there, or else the one lying there.
EntityRef creature_at(const Game& game, Point cell);
/// One for each occupied layer, from the wall up to the standing creature.
std::vector<EntityRef> entities_at(const Game& game, Point cell);

/// Puts an entity on the map, or moves it if it is there already.
void place(Game& game, const EntityRef& entity, Point cell);

inline double Distance(const Entity& a, const Entity& b) { return Distance(a.cell(), b.cell()); }

}  // namespace tarnwick
