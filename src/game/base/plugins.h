#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "game/base/fwd.h"

namespace tarnwick {

struct Plugin {
  std::string_view name;
  std::function<void(Game&)> load;
};

/// Runs the modules of a folder in name order. For each text of `priority`, the first module whose name contains it
/// goes ahead of the others.
void LoadPlugins(Game& game, std::string_view folder, std::vector<Plugin> modules,
                 const std::vector<std::string_view>& priority = {});

}  // namespace tarnwick
