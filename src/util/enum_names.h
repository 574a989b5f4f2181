/*
 * Ties enumerators to their names through the array that enum_names returns. The position in that
 * array is the enumerator's value, and counting, listing, lookup and EnumArray are all built on
 * this. The names must therefore stand in the order of the enumerators, with none skipped.
 */
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tarnwick {

// An enum whose enumerators count from 0 gets its names for files and screens by declaring, beside it,
//   constexpr auto enum_names(Fruit) { return names("apple", "mango"); }

template <class... Names>
constexpr std::array<std::string_view, sizeof...(Names)> names(Names... each) {
  return {each...};
}

template <class Enum>
concept NamedEnum = requires {
  enum_names(Enum{});
};

template <NamedEnum Enum>
inline constexpr std::size_t enum_count = enum_names(Enum{}).size();

template <NamedEnum Enum>
constexpr std::string_view name_of(Enum value) {
  // The index is not checked, so the value must be one of the named enumerators.
  return enum_names(Enum{})[static_cast<std::size_t>(value)];
}

template <NamedEnum Enum>
constexpr std::array<Enum, enum_count<Enum>> every() {
  std::array<Enum, enum_count<Enum>> values{};
  for (std::size_t index = 0; index < values.size(); ++index) values[index] = static_cast<Enum>(index);
  return values;
}

template <NamedEnum Enum>
constexpr std::optional<Enum> enum_named(std::string_view name) {
  // Names are compared exactly, case included. If two enumerators share a name, the first is
  // found.
  for (const Enum value : every<Enum>()) {
    if (name_of(value) == name) return value;
  }
  return std::nullopt;
}

/// One T for each enumerator.
template <NamedEnum Enum, class T>
struct EnumArray {
  // The braces give numbers a start of zero instead of leaving them unset.
  std::array<T, enum_count<Enum>> values{};

  constexpr T& operator[](Enum key) { return values[static_cast<std::size_t>(key)]; }
  constexpr const T& operator[](Enum key) const { return values[static_cast<std::size_t>(key)]; }
  constexpr auto begin() const { return values.begin(); }
  constexpr auto end() const { return values.end(); }

  friend bool operator==(const EnumArray&, const EnumArray&) = default;
};

}  // namespace tarnwick
