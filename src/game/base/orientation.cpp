/*
 * Derives a wall object's axis from its lamp's offset and its ident.
 */
#include "game/base/orientation.h"

#include "game/base/entity.h"
#include "util/text.h"

namespace tarnwick {

std::optional<Axis> get_orientation(const Entity& entity) {
  const Point light = entity.lamp.view().light_offset;
  // NS is tested first, so an ident ending in "S" gives NS even when light.y is 1.
  if (light.x == 1 || contains(entity.ident, "NS") || entity.ident.ends_with('S')) return Axis::NS;
  if (light.y == 1 || contains(entity.ident, "EW") || entity.ident.ends_with('W')) return Axis::EW;
  return std::nullopt;
}

}  // namespace tarnwick
