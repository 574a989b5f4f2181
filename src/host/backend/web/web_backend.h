#pragma once

#include <memory>

#include "host/backend/backend.h"

namespace tarnwick {

/// Plays on the canvas that the page has put in `Module.canvas`.
std::unique_ptr<Backend> open_web_backend();

}  // namespace tarnwick
