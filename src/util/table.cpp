/*
 * Splits a table's fields between a list for the keys 1 to n and a vector of the others in the
 * order they were first set. get and set try list_position first and fall back on field_position.
 * set keeps the list free of nils: append pulls waiting fields in when a gap closes, and
 * cut_list_at pushes items out when one opens. Beyond 24 fields an index joins the vector, and it
 * relies on the slots there staying where they are.
 */
#include "util/table.h"

#include <cmath>
#include <utility>

#include "util/error.h"

namespace tarnwick {
namespace {

constexpr std::size_t usual_field_count = 4;
constexpr std::size_t most_fields_unindexed = 24;

const Value nil;

/// Where the key stands, counted from 0, in a list of that length.
std::optional<std::size_t> list_position(const Value& key, std::size_t length) {
  if (!key.is_number()) return std::nullopt;
  const double number = key.number();
  // Negated so that NaN fails too, and tested before the cast, which is undefined for a number out
  // of range. With length 4, key 3 gives 2, while 2.5 is cut to 2 and refused below.
  if (!(number >= 1 && number <= static_cast<double>(length))) return std::nullopt;
  const auto whole = static_cast<std::size_t>(number);
  if (static_cast<double>(whole) != number) return std::nullopt;
  return whole - 1;
}

// NaN does not equal itself, so a field under it could not be found again.
bool can_be_key(const Value& key) {
  return key.is_text() || key.is_boolean() || (key.is_number() && std::isfinite(key.number()));
}

}  // namespace

// A file can chain any number of tables by reference; freeing them recursively would overflow the stack.
Table::~Table() {
  std::vector<Value> released;
  release_tables(released);
  while (!released.empty()) {
    const Value last = std::move(released.back());
    released.pop_back();
    // The last owner hands over its own tables before it dies, so its destructor finds none left
    // to descend into.
    if (std::get<std::shared_ptr<Table>>(last.data_).use_count() == 1) last.contents().release_tables(released);
  }
}

void Table::release_tables(std::vector<Value>& released) {
  const auto release = [&](Value& value) {
    if (value.is_table()) released.push_back(std::exchange(value, {}));
  };
  for (Value& item : list_) release(item);
  for (Value::Field& field : fields_) release(field.value);
}

const Value& Table::get(const Value& key) const {
  if (const auto position = list_position(key, list_.size())) return list_[*position];
  if (const auto position = field_position(key)) return fields_[*position].value;
  return nil;
}

void Table::set(Value key, Value value) {
  require(can_be_key(key), "A key must be a finite number, a text or a boolean.");
  // One longer than the list, so that the key just past the end counts as a place and appends.
  const auto position = list_position(key, list_.size() + 1);
  if (!position) {
    set_field(std::move(key), std::move(value));
  } else if (value.is_nil()) {
    cut_list_at(*position);
  } else if (*position == list_.size()) {
    append(std::move(value));
  } else {
    list_[*position] = std::move(value);
  }
}

std::size_t Table::KeyHash::operator()(const Value& key) const { return std::hash<decltype(key.data_)>{}(key.data_); }

std::optional<std::size_t> Table::field_position(const Value& key) const {
  if (index_) {
    const auto found = index_->find(key);
    return found == index_->end() ? std::nullopt : std::optional{found->second};
  }
  // From the back, since a file being read mostly asks for what it set last.
  for (std::size_t position = fields_.size(); position-- > 0;) {
    if (fields_[position].key == key) return position;
  }
  return std::nullopt;
}

void Table::set_field(Value key, Value value) {
  if (const auto position = field_position(key)) {
    fields_[*position].value = std::move(value);
    return;
  }
  if (value.is_nil()) return;
  fields_.reserve(usual_field_count);
  fields_.push_back({std::move(key), std::move(value)});
  if (fields_.size() <= most_fields_unindexed) return;
  if (!index_) index_ = std::make_unique<Index>();
  // The 25th field finds the index empty and enters all 25; later ones enter just themselves, as
  // each slot has one entry.
  for (std::size_t position = index_->size(); position < fields_.size(); ++position) {
    index_->emplace(fields_[position].key, position);
  }
}

// The new item may close a gap, and then the fields beyond it join the list.
void Table::append(Value item) {
  list_.push_back(std::move(item));
  while (const auto next = field_position(list_.size() + 1)) {
    Value& waiting = fields_[*next].value;
    // A removed field still has its slot, so a nil here is a gap.
    if (waiting.is_nil()) return;
    list_.push_back(std::exchange(waiting, {}));
  }
}

// With five items, removing key 3 gives position 2: keys 4 and 5 become fields and two items stay.
// Setting key 3 again brings them back through append.
void Table::cut_list_at(std::size_t position) {
  for (std::size_t beyond = position + 1; beyond < list_.size(); ++beyond) {
    set_field(beyond + 1, std::move(list_[beyond]));
  }
  list_.resize(position);
}

}  // namespace tarnwick
