#pragma once

#include <optional>

#include "game/base/fwd.h"
#include "util/geometry.h"

namespace tarnwick {

class Menu;
class Ui;

/// Fills the menu with what the current actor can do about the entity and what shares its cell. Does not show it.
void generate(Ui& ui, Menu& menu, Entity& entity);

/// The same with only the name and the pack of a creature that is being robbed.
void generate_pockets(Ui& ui, Menu& menu, Entity& victim);

/// The neighbour of the cell from which the current actor would deal with it.
std::optional<Point> approach_cell(const Game& game, Point cell);

/// Walks the current actor there. False when there is no such neighbour.
bool ActionApproach(Ui& ui, Point cell);

}  // namespace tarnwick
