#pragma once

#include <memory>
#include <optional>

#include "host/backend/backend.h"

namespace tarnwick {

/// Opens a window of that size, or of one that suits the desktop. Throws Error when there is no display.
std::unique_ptr<Backend> open_sdl_backend(const char* title, const Image& icon, std::optional<Size> size);

}  // namespace tarnwick
