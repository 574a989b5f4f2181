#include "util/dice.h"

#include <fmt/format.h>

#include <cstdlib>
#include <string>

#include "util/error.h"

namespace tarnwick {
namespace {

constexpr double most_dice = 10'000;
constexpr long most_sides = 100'000;

}  // namespace

int Roll(Random& random, double count, Die die) {
  int total = 0;
  for (int rolled = 1; rolled <= count; ++rolled) total += die.roll(random);
  return total;
}

int Roll(Random& random, std::string_view dice) {
  const std::string text{dice};
  char* rest = nullptr;
  const double count = std::strtod(text.c_str(), &rest);
  const long sides = rest != text.c_str() && *rest == 'd' ? std::strtol(rest + 1, nullptr, 10) : 0;
  // Dice texts are also read from saves, where they could ask for any amount.
  if (sides < 1 || sides > most_sides || count > most_dice) fail(fmt::format("'{}' is not a dice text", dice));
  return Roll(random, count, Die{static_cast<int>(sides)});
}

}  // namespace tarnwick
