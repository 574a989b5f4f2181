#pragma once

#include <filesystem>

#include "bakery.h"

namespace tarnwick {

/// Draws every picture over its name, on pages named for their resource folder: terrain_1.png, terrain_2.png, ...
void write_contact_sheets(const Pictures& pictures, const std::filesystem::path& folder);

}  // namespace tarnwick
