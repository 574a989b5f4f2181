#pragma once

#include <string_view>

#include "util/random.h"

namespace tarnwick {

struct Die {
  int sides;

  int roll(Random& random) const { return random.roll(sides); }
};

inline constexpr Die d2{2}, d3{3}, d4{4}, d6{6}, d8{8}, d10{10}, d12{12}, d20{20}, d100{100};

/// The total of `count` dice. Only the whole part of the count is rolled, so below 1 the total is 0.
int Roll(Random& random, double count, Die die);

/// The total of a dice text such as "2d6". Anything else is an Error.
int Roll(Random& random, std::string_view dice);

}  // namespace tarnwick
