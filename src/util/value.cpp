/*
 * Carries out the parts of Value that need the whole Table, and compares and prints nested values.
 * Reads pass through readable, where nil stands for an empty table; writes go straight to
 * contents, which throws for nil. same_content walks tables with a stack of its own, and Dumper by
 * recursion down to a level. Both remember the tables they met, so that a table holding itself
 * does not keep them going.
 */
#include "util/value.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include "util/error.h"
#include "util/table.h"
#include "util/text.h"

namespace tarnwick {
namespace {

std::string_view name_of(Value::Kind kind) {
  switch (kind) {
    case Value::Kind::Nil: return "nothing";
    case Value::Kind::Boolean: return "a boolean";
    case Value::Kind::Number: return "a number";
    case Value::Kind::Text: return "a text";
    case Value::Kind::Table: break;
  }
  return "a table";
}

// One empty table serves for nil, and as a const it cannot be written to. Other kinds throw in
// contents.
const Table& readable(const Value& value) {
  static const Table empty;
  return value.is_nil() ? empty : value.contents();
}

class Dumper {
 public:
  explicit Dumper(int max_level) : max_level_(max_level) {}

  std::string dump(const Value& value, int level) {
    switch (value.kind()) {
      case Value::Kind::Nil: return "nil";
      case Value::Kind::Boolean: return value.boolean() ? "true" : "false";
      case Value::Kind::Number: return number_text(value.number());
      case Value::Kind::Text: return value.text();
      case Value::Kind::Table: break;
    }
    return dump_table(value.contents(), level);
  }

 private:
  std::string dump_table(const Table& table, int level) {
    // The level is tested first, so a table refused for its depth is not noted and can still be
    // shown where it turns up higher. Tables stay noted after they are printed: a second mention
    // beside the first is ".." too.
    if (level > max_level_ || !shown_.insert(&table).second) return "..";
    const std::string indent(level - 1, '\t');
    std::string text = fmt::format("\n{}{{\n", indent);
    table.for_each([&](const Value& key, const Value& value) {
      text += fmt::format("{}\t{} : {}\n", indent, dump(key, level + 1), dump(value, level + 1));
    });
    return text + indent + "}\n";
  }

  int max_level_;
  std::set<const Table*> shown_;
};

}  // namespace

Value Value::table() {
  Value result;
  result.data_ = std::make_shared<Table>();
  return result;
}

Value Value::record(std::initializer_list<Field> fields) {
  Value result = table();
  for (const auto& [key, value] : fields) result.set(key, value);
  return result;
}

Value Value::list(std::initializer_list<Value> items) { return list_of(items); }

int Value::integer() const {
  using Limits = std::numeric_limits<int>;
  const double value = number();
  // NaN differs from its own floor, and an infinity fails on the range. Both tests come before the
  // cast, which is undefined for a value that int cannot hold.
  if (value != std::floor(value) || value < Limits::min() || value > Limits::max()) {
    fail(fmt::format("Expected a whole number, found {}.", number_text(value)));
  }
  return static_cast<int>(value);
}

const Value& Value::operator[](const Value& key) const { return readable(*this).get(key); }

int Value::size() const { return static_cast<int>(readable(*this).list().size()); }

std::vector<Value> Value::items() const { return readable(*this).list(); }

std::vector<Value::Field> Value::fields() const {
  std::vector<Field> result;
  readable(*this).for_each([&](const Value& key, const Value& value) { result.push_back({key, value}); });
  return result;
}

Value& Value::set(Value key, Value value) {
  contents().set(std::move(key), std::move(value));
  return *this;
}

// With items 1 and 2 and a field 4, this fills key 3, the list takes in 4, and the next push goes
// to 5.
Value& Value::push(Value item) { return set(size() + 1, std::move(item)); }

void Value::fail_for_kind(Kind wanted) const {
  fail(fmt::format("Expected {}, found {}.", name_of(wanted), name_of(kind())));
}

bool same_content(const Value& a, const Value& b) {
  std::set<std::pair<const Table*, const Table*>> compared;
  std::vector<std::pair<Value, Value>> pending{{a, b}};
  while (!pending.empty()) {
    const auto [left, right] = std::move(pending.back());
    pending.pop_back();
    if (left == right) continue;
    if (!left.is_table() || !right.is_table()) return false;
    // A pair met before is already checked or has its fields pending, so a cycle ends here.
    if (!compared.emplace(&left.contents(), &right.contents()).second) continue;
    const auto fields = left.fields();
    if (fields.size() != right.fields().size()) return false;
    // fields() holds no nils, so a key that right lacks pairs a value with nil and fails. As the
    // counts are equal, right can then have no extra key either.
    for (const auto& [key, value] : fields) pending.emplace_back(value, right[key]);
  }
  return true;
}

std::string Dump(const Value& value, DumpOptions options) {
  std::string text = Dumper{options.max}.dump(value, 1);
  if (options.no_newlines) {
    // Line breaks and tabs inside the texts turn into blanks too.
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::replace(text.begin(), text.end(), '\t', ' ');
  }
  return text;
}

}  // namespace tarnwick
