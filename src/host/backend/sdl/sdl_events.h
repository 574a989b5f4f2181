#pragma once

#include <SDL.h>

#include <optional>

#include "host/backend/backend.h"

namespace tarnwick {

/// Nothing for an event that the game has no use for. SDL measures the mouse in the points of `window`, which on a
/// dense display are fewer than its `pixels`.
std::optional<DeviceEvent> translate(const SDL_Event& event, Size window, Size pixels);

}  // namespace tarnwick
