#pragma once

#include "game/base/fwd.h"

namespace tarnwick {

/// The creature's own attitude towards the other plus its party's towards the other's. Below 0 is hostile.
double affinity(Entity& creature, Entity& other);

/// The attitude that it takes at first sight. This contains its party's, which affinity() adds once more.
double guage_affinity(Entity& creature, Entity& other);

}  // namespace tarnwick
