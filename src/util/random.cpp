/*
 * Advances a 64-bit state by a fixed step and mixes it into each number drawn; a scripted result
 * is used up first and leaves the state alone.
 */
#include "util/random.h"

#include <algorithm>

#include "util/error.h"

namespace tarnwick {

int Random::between(int low, int high) {
  require(low <= high, "random interval is empty");
  if (!scripted_.empty()) {
    const int result = std::clamp(scripted_.front(), low, high);
    scripted_.pop_front();
    return result;
  }
  // Computed in 64 bits, since the full range of int holds one value more than 32 bits can.
  const auto width = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
  return static_cast<int>(low + static_cast<std::int64_t>(bits() % width));
}

double Random::fraction() { return static_cast<double>(bits() >> 11) * 0x1.0p-53; }

std::uint64_t Random::bits() {
  std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return mixed ^ (mixed >> 31);
}

}  // namespace tarnwick
