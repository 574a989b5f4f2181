#pragma once

#include "art/model/model.h"

namespace tarnwick::art {

/// The game's name in gilt capitals about 1 high, centred on x = 0 and facing +y.
Model wordmark();

}  // namespace tarnwick::art
