#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/base/fwd.h"
#include "util/geometry.h"

namespace tarnwick {

class Strategy;

struct Acquaintance {
  EntityLink creature;
  /// Below 0 is hostile.
  double affinity = 0;
  int spot_time = 0;
};

/// An acquaintance as a save names it, until every party is loaded.
struct StoredAcquaintance {
  std::string party_ident;
  int index = 0;
  double affinity = 0;
  int spot_time = 0;
};

/// The mind of a creature that acts on its own. Strategies go by ident.
struct AiActor {
  static constexpr auto missing = "has no AI";

  /// In the order in which they were noticed.
  std::vector<Acquaintance> awareness;
  std::vector<StoredAcquaintance> stored_awareness;
  bool relay_initial = true;
  bool relay_secondary = false;
  bool mindless = false;
  std::string current_strategy;
  std::vector<std::string> strategies;
  std::vector<std::string> natural_strategies;
  /// The running form of `current_strategy`, with whatever it remembers; never saved.
  std::shared_ptr<Strategy> strategy;

  std::optional<double> vision_range;
  std::optional<double> relay_range;
  std::optional<Point> anchor;
  std::optional<double> anchor_length;

  const Acquaintance* entry_for(const Entity& other) const;
  void forget(const Entity& other);
};

}  // namespace tarnwick
