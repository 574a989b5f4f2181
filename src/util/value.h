#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace tarnwick {

class Table;

/// What a file can hold: nothing (nil), a boolean, a number, a text or a table.
///
///     Value hero = Value::record({{"name", "Ada"}, {"hp", 12}, {"tags", Value::list({"brave"})}});
///     int hp = hero["hp"].integer();
///
/// Copies of a value share its table, so a table that holds itself lives until that field is removed.
/// Asking for the wrong kind throws Error, except that nil reads like an empty table.
class Value {
 public:
  enum class Kind { Nil, Boolean, Number, Text, Table };
  struct Field;

  Value() = default;
  Value(std::nullopt_t) {}
  Value(bool boolean) : data_(boolean) {}
  template <class Number, std::enable_if_t<std::is_arithmetic_v<Number>, int> = 0>
  Value(Number number) : data_(static_cast<double>(number)) {}
  Value(std::string text) : data_(std::move(text)) {}
  Value(std::string_view text) : data_(std::in_place_type<std::string>, text) {}
  Value(const char* text) : Value(std::string_view{text}) {}
  template <class T>
  Value(const std::optional<T>& maybe) : Value(maybe ? Value(*maybe) : Value()) {}
  Value(const void*) = delete;

  static Value table();
  /// Fields whose value is nil are left out.
  static Value record(std::initializer_list<Field> fields);
  /// Nil items are left out and the list closes up, here and in list_of and push.
  static Value list(std::initializer_list<Value> items);
  template <class Range, class Convert>
  static Value list_of(const Range& range, Convert convert) {
    Value result = table();
    for (const auto& item : range) result.push(convert(item));
    return result;
  }
  template <class Range>
  static Value list_of(const Range& range) {
    return list_of(range, [](const auto& item) { return Value(item); });
  }

  Kind kind() const { return static_cast<Kind>(data_.index()); }
  bool is_nil() const { return kind() == Kind::Nil; }
  bool is_boolean() const { return kind() == Kind::Boolean; }
  bool is_number() const { return kind() == Kind::Number; }
  bool is_text() const { return kind() == Kind::Text; }
  bool is_table() const { return kind() == Kind::Table; }
  /// Anything but nil and false.
  bool truthy() const { return is_boolean() ? boolean() : !is_nil(); }

  bool boolean() const { return as<bool>(Kind::Boolean); }
  double number() const { return as<double>(Kind::Number); }
  /// Throws for a fraction, and for a number that no int can hold.
  int integer() const;
  const std::string& text() const { return as<std::string>(Kind::Text); }

  /// The fallback stands in for nil only.
  bool boolean_or(bool fallback) const { return is_nil() ? fallback : boolean(); }
  double number_or(double fallback) const { return is_nil() ? fallback : number(); }
  int integer_or(int fallback) const { return is_nil() ? fallback : integer(); }
  std::string text_or(std::string_view fallback) const { return std::string{is_nil() ? fallback : text()}; }

  /// Nil when there is no such field. Lists count from 1.
  const Value& operator[](const Value& key) const;
  bool has(const Value& key) const { return !(*this)[key].is_nil(); }
  /// The length of the list: the fields 1, 2, ... up to the first gap.
  int size() const;
  std::vector<Value> items() const;
  /// The list in order, then the other fields in the order they were first set.
  std::vector<Field> fields() const;

  /// A key is a number, a text or a boolean. Setting nil removes the field.
  Value& set(Value key, Value value);
  Value& push(Value item);

  /// The shared table itself; its address is its identity.
  Table& contents() const { return *as<std::shared_ptr<Table>>(Kind::Table); }

  /// Tables are equal only when they are the same table; see same_content.
  friend bool operator==(const Value&, const Value&) = default;

 private:
  friend class Table;

  template <class T>
  const T& as(Kind wanted) const {
    if (kind() != wanted) fail_for_kind(wanted);
    return *std::get_if<T>(&data_);
  }
  [[noreturn]] void fail_for_kind(Kind wanted) const;

  std::variant<std::monostate, bool, double, std::string, std::shared_ptr<Table>> data_;
};

struct Value::Field {
  Value key;
  Value value;
};

/// Compares tables field by field, at every depth and whatever the order of their fields.
bool same_content(const Value& a, const Value& b);

struct DumpOptions {
  /// The deepest level of tables that is shown.
  int max = 10;
  bool no_newlines = false;
};

/// A readable text for the console. A table met again, or too deep, shows as "..".
std::string Dump(const Value& value, DumpOptions options = {});

}  // namespace tarnwick
