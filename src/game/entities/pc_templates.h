#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/base/fwd.h"

namespace tarnwick {

class PCTemplates {};

/// The `long_info` of the race template under that key.
std::optional<std::string> race_sheet(const Game& game, std::string_view race);

}  // namespace tarnwick
