#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>

namespace tarnwick {

/// A SplitMix64 generator with its own range mapping, so that a seed gives the same numbers on every platform.
///
/// C++ leaves the order of a call's arguments and of an operator's operands open: draw at most once per expression.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_{seed} {}

  void seed(std::uint64_t seed) { state_ = seed; }

  /// Uniform from `low` to `high`, both included. An empty interval is an Error.
  int between(int low, int high);
  /// One die: uniform from 1 to `sides`.
  int roll(int sides) { return between(1, sides); }
  /// Uniform in [0, 1).
  double fraction();
  std::uint64_t bits();

  /// Loads the dice: the next calls of between() and roll() answer these, each clamped to its interval.
  void script(std::initializer_list<int> results) { scripted_.assign(results); }

 private:
  std::uint64_t state_;
  std::deque<int> scripted_;
};

}  // namespace tarnwick
