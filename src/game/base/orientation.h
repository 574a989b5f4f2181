#pragma once

#include <optional>

#include "game/base/fwd.h"
#include "game/base/vocabulary.h"

namespace tarnwick {

/// Which way a wall object faces, as its light or its ident tells: NS on a wall along y, EW on a wall along x.
std::optional<Axis> get_orientation(const Entity& entity);

}  // namespace tarnwick
