#pragma once

#include <cstddef>
#include <variant>
#include <vector>

#include "game/base/fwd.h"
#include "host/map/map.h"

namespace tarnwick {

/// Something to paint with.
using Paint = std::variant<Tile, WallSet, EntityRef>;

struct PaletteGroup {
  std::vector<Paint> members;
  /// The member that stands for the group: the one chosen last.
  std::size_t face = 0;
};

struct PaletteCategory {
  Paint face;
  std::vector<PaletteGroup> groups;
};

/// Ground, terrain, objects, items and creatures, in the groups in which they were registered.
std::vector<PaletteCategory> palette_categories(const Game& game);

}  // namespace tarnwick
