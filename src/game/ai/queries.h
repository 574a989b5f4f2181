#pragma once

#include <optional>
#include <vector>

#include "game/base/entity.h"

namespace tarnwick {

/// The hostile creatures that stand around the cell, by default the asker's own.
std::vector<EntityRef> adjacent_enemies(const Game& game, Entity& asker, std::optional<Point> cell = {});

}  // namespace tarnwick
