#pragma once

#include "game/base/fwd.h"
#include "ui/editor/undo.h"

namespace tarnwick {

/// Takes the entity off the map, and a creature out of its party and its fight. The record owns the entity, and puts
/// it back on the map and into its party.
UndoRecord take_away(Game& game, const EntityRef& entity);

}  // namespace tarnwick
