#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace tarnwick {

/// A number, or a flag (written `true`) that counts as 1 and is shown without a number.
struct Mod {
  int value = 0;
  bool is_flag = false;

  constexpr Mod() = default;
  constexpr Mod(int number) : value{number} {}
  constexpr Mod(bool flag) : value{flag ? 1 : 0}, is_flag{true} {}

  friend bool operator==(const Mod&, const Mod&) = default;
};

/// Modifiers by attribute name, in name order: `{{"flank", 2}, {"archer", true}}`.
using Mods = std::map<std::string, Mod, std::less<>>;

/// Whole numbers by name, in name order.
using Counts = std::map<std::string, int, std::less<>>;

inline int value_of(const Mods& mods, std::string_view attribute) {
  const auto found = mods.find(attribute);
  return found == mods.end() ? 0 : found->second.value;
}

inline int value_of(const Counts& counts, std::string_view name) {
  const auto found = counts.find(name);
  return found == counts.end() ? 0 : found->second;
}

}  // namespace tarnwick
