#pragma once

#include "game/base/vocabulary.h"

namespace tarnwick {

/// The round counter.
class Time {
 public:
  int rounds = 0;

  int now() const { return rounds; }
  void next_round() { ++rounds; }

  /// Outside a fight, the longer deeds take a round.
  void increment(Duration duration) {
    using enum Duration;
    if (duration == Wait || duration == Partial || duration == Full || duration == Long) next_round();
  }
};

}  // namespace tarnwick
