#pragma once

#include "util/enum_names.h"

namespace tarnwick {

/// No creature lists the dark forest: those of the forest live there.
enum class Biome { Forest, DarkForest, Cave, Dungeon, Hell };
constexpr auto enum_names(Biome) { return names("forest", "dark_forest", "cave", "dungeon", "hell"); }

}  // namespace tarnwick
