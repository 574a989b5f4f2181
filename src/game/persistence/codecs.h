/*
 * Converts C++ values to the Value tree of a save and back. encode and decode choose a Codec by
 * the static type, and the codecs of containers, optionals and structs call them again for their
 * parts, so a nested type works once each part has a codec. Scalars, enums and a few special types
 * have codecs of their own; a plain struct gets one from an overload of `layout` that pairs its
 * members with their saved names.
 */
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "game/base/components.h"
#include "game/character/character.h"
#include "util/error.h"
#include "util/value.h"

namespace tarnwick {

/// How a type stands in a file. Reading a value of the wrong shape is an Error.
template <class T>
struct Codec;

template <class T>
Value encode(const T& value) {
  return Codec<T>::write(value);
}

template <class T>
T decode(const Value& value) {
  return Codec<T>::read(value);
}

// `Get` is the accessor of Value that reads this type, so the shape that is accepted, and the
// Error for another, are the accessor's own.
template <class T, auto Get>
struct ScalarCodec {
  static Value write(const T& value) { return value; }
  static T read(const Value& value) { return (value.*Get)(); }
};

template <>
struct Codec<bool> : ScalarCodec<bool, &Value::truthy> {};
template <>
struct Codec<int> : ScalarCodec<int, &Value::integer> {};
template <>
struct Codec<double> : ScalarCodec<double, &Value::number> {};
template <>
struct Codec<std::string> : ScalarCodec<std::string, &Value::text> {};

template <NamedEnum Enum>
struct Codec<Enum> {
  static Value write(Enum value) { return name_of(value); }
  // Enums are stored by name, so their values may be renumbered without harm to a save, but a
  // renamed one no longer reads: an unknown word is an Error, not a default.
  static Enum read(const Value& value) {
    const auto known = enum_named<Enum>(value.text());
    if (!known) fail("unknown word '" + value.text() + "'");
    return *known;
  }
};

/// A missing field means the prototype's value, so "none" is written as false.
template <class T>
struct Codec<std::optional<T>> {
  // False stands for "none", so an optional<bool> that holds false is written the same way and
  // comes back empty.
  static Value write(const std::optional<T>& value) { return value ? encode(*value) : Value{false}; }
  static std::optional<T> read(const Value& value) {
    return value.truthy() ? std::optional<T>{decode<T>(value)} : std::nullopt;
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static Value write(const std::vector<T>& list) { return Value::list_of(list, encode<T>); }
  static std::vector<T> read(const Value& value) {
    std::vector<T> list;
    for (const Value& item : value.items()) list.push_back(decode<T>(item));
    return list;
  }
};

template <class T>
struct Codec<std::set<T>> {
  static Value write(const std::set<T>& members) {
    Value table = Value::table();
    // The members become the keys: a set of a and b is written as {a = true, b = true}.
    for (const T& member : members) table.set(encode(member), true);
    return table;
  }
  static std::set<T> read(const Value& value) {
    std::set<T> members;
    for (const auto& [key, included] : value.fields()) {
      // A key set to false counts as not in the set.
      if (included.truthy()) members.insert(decode<T>(key));
    }
    return members;
  }
};

template <class T>
struct Codec<std::map<std::string, T, std::less<>>> {
  using ByName = std::map<std::string, T, std::less<>>;

  static Value write(const ByName& values) {
    Value table = Value::table();
    for (const auto& [name, value] : values) table.set(name, encode(value));
    return table;
  }
  static ByName read(const Value& table) {
    ByName values;
    for (const auto& [name, value] : table.fields()) {
      // An entry with a false value is dropped, so a map of bools gets back only its true entries.
      if (value.truthy()) values.emplace(name.text(), decode<T>(value));
    }
    return values;
  }
};

/// Numbers by name; those that are 0 are left out.
template <class Enum>
struct Codec<EnumArray<Enum, int>> {
  static Value write(const EnumArray<Enum, int>& numbers) {
    Value table = Value::table();
    for (const Enum key : every<Enum>()) {
      if (numbers[key] != 0) table.set(name_of(key), numbers[key]);
    }
    return table;
  }
  static EnumArray<Enum, int> read(const Value& table) {
    EnumArray<Enum, int> numbers;
    // Goes over the enum and not the table: a name left out reads as 0, and a name that the enum
    // does not know is passed over.
    for (const Enum key : every<Enum>()) numbers[key] = table[name_of(key)].integer_or(0);
    return numbers;
  }
};

template <>
struct Codec<Mod> {
  // The kind of value carries `is_flag`: a modifier of 2 is written as the number 2 and a set flag
  // as true, and reading tells them apart by is_number.
  static Value write(Mod mod) { return mod.is_flag ? Value{mod.value != 0} : Value{mod.value}; }
  static Mod read(const Value& value) { return value.is_number() ? Mod{value.integer()} : Mod{true}; }
};

template <>
struct Codec<Critical> {
  // Kept by position, threat first and multiplier second. When reading, a missing half takes the
  // value of a default Critical.
  static Value write(Critical critical) { return Value::list({critical.threat, critical.multiplier}); }
  static Critical read(const Value& pair) {
    return {pair[1].integer_or(Critical{}.threat), pair[2].integer_or(Critical{}.multiplier)};
  }
};

template <>
struct Codec<ChartMarker> {
  // Written by hand, because the cell's x and y stand directly in the marker's record; a `layout`
  // would nest them in a record of their own. Only the color has a fallback when read.
  static Value write(const ChartMarker& marker) {
    return Value::record(
        {{"x", marker.cell.x}, {"y", marker.cell.y}, {"ident", marker.ident}, {"color", marker.color}});
  }
  static ChartMarker read(const Value& record) {
    return {{record["x"].integer(), record["y"].integer()}, record["ident"].text(), record["color"].text_or("")};
  }
};

template <>
struct Codec<ChartGateway> {
  // Flattens the cell as a marker does; here a missing orientation reads as empty.
  static Value write(const ChartGateway& gate) {
    return Value::record({{"x", gate.cell.x}, {"y", gate.cell.y}, {"orientation", gate.orientation}});
  }
  static ChartGateway read(const Value& record) {
    return {{record["x"].integer(), record["y"].integer()}, record["orientation"].text_or("")};
  }
};

// A struct is saved as a record once `layout` names its members.

template <class Record, class T>
struct Member {
  // The key in the file. After a change here, older saves no longer match and the member quietly
  // keeps its default.
  const char* name;
  T Record::*pointer;
};

// Deduces the struct and the member's type from the pointer, so that a `layout` need not spell
// them out.
template <class Record, class T>
constexpr Member<Record, T> member(const char* name, T Record::*pointer) {
  return {name, pointer};
}

// The argument only selects the overload; its value is not used. Having such an overload is what
// gives a struct the Codec at the end of this header.
constexpr auto layout(const Point&) { return std::tuple{member("x", &Point::x), member("y", &Point::y)}; }
constexpr auto layout(const Size&) { return std::tuple{member("w", &Size::w), member("h", &Size::h)}; }
constexpr auto layout(const Rect&) {
  return std::tuple{member("x", &Rect::x), member("y", &Rect::y), member("w", &Rect::w), member("h", &Rect::h)};
}
constexpr auto layout(const Faction&) {
  return std::tuple{member("race", &Faction::race), member("color", &Faction::color)};
}
constexpr auto layout(const FloorMessage&) {
  return std::tuple{member("dc", &FloorMessage::dc), member("text", &FloorMessage::text)};
}
constexpr auto layout(const Summonable&) {
  return std::tuple{member("proto", &Summonable::proto), member("AI", &Summonable::AI)};
}
constexpr auto layout(const HitPoints&) {
  return std::tuple{member("base", &HitPoints::base), member("current", &HitPoints::current),
                    member("temp", &HitPoints::temp)};
}
constexpr auto layout(const Threshold&) {
  return std::tuple{member("bonus", &Threshold::bonus), member("threshold", &Threshold::threshold)};
}
// `Record` is the struct of that name here, not the template parameter that Member and member()
// have.
constexpr auto layout(const Record&) {
  return std::tuple{member("kills", &Record::kills),   member("attacks", &Record::attacks),
                    member("hits", &Record::hits),     member("critical", &Record::critical),
                    member("snipes", &Record::snipes), member("damage", &Record::damage),
                    member("sneaks", &Record::sneaks), member("spells", &Record::spells),
                    member("fruit", &Record::fruit),   member("steps", &Record::steps)};
}

// Fits each type for which a call of `layout` compiles.
template <class T>
requires requires(const T& value) { layout(value); }
struct Codec<T> {
  static Value write(const T& value) {
    Value record = Value::table();
    // The comma fold runs from left to right, so the fields are set in the order of the layout.
    std::apply([&](auto... each) { (record.set(each.name, encode(value.*each.pointer)), ...); }, layout(value));
    return record;
  }
  static T read(const Value& record) {
    // Without this, a stray number or text could pass for a record with all its fields missing.
    require(record.is_table(), "expected a record");
    T value{};
    const auto take = [&](auto each) {
      auto& field = value.*each.pointer;
      // A missing key leaves the member as T{} has it, so {x = 3} reads as a Point with x 3 and
      // the default y. Keys outside the layout are ignored.
      if (record.has(each.name)) field = decode<std::decay_t<decltype(field)>>(record[each.name]);
    };
    std::apply([&](auto... each) { (take(each), ...); }, layout(value));
    return value;
  }
};

}  // namespace tarnwick
