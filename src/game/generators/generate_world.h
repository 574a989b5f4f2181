#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/base/fwd.h"

namespace tarnwick {

class Generator;

inline constexpr int most_generation_attempts = 20;

struct GenerationReport {
  bool built = false;
  /// The error of each attempt that failed, in order.
  std::vector<std::string> failures;
};

struct GenerationHooks {
  /// While the finished world still stands in the live map, before it is saved and cleared away.
  std::function<void(const Generator&)> on_built;
  /// After the save, or when the last attempt has failed and just before the player is told so.
  std::function<void(const GenerationReport&)> on_finished;
};

/// Queues the action "generate", which runs the generator in silence until a world stands and then saves that world.
void generate_world(Game& game, Generator& generator, GenerationHooks hooks = {});

}  // namespace tarnwick
