#pragma once

#include <vector>

#include "game/magic/cast.h"

namespace tarnwick {

/// The mean of some cells, which seldom is a cell itself.
struct Centre {
  double x = 0;
  double y = 0;

  /// The nearest.
  Point cell() const;
  double distance_to(Point cell) const;
};

Centre centre_of(const std::vector<EntityRef>& creatures);

/// Null for anything but a spell that covers more than one cell.
CastRef as_area_spell(const ActionRef& action);

/// Aims the cast at a cell and at all that its radius reaches from there, and answers it.
CastRef centred_on(CastRef cast, Point cell);

/// The action aimed at the target, or if it is an area spell, at the midst of the caster's enemies. Without a clear
/// line the answer is a movement to get one. Null when that fails too, or when the blast would do more harm than good.
ActionRef target_spell(Game& game, Entity& caster, const Entity& target, const ActionRef& action);

}  // namespace tarnwick
