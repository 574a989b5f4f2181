#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "util/value.h"

namespace tarnwick {

/// The storage behind a table Value: a list for the keys 1 to n, and the other fields beside it.
class Table {
 public:
  Table() = default;
  ~Table();
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  const Value& get(const Value& key) const;
  void set(Value key, Value value);

  const std::vector<Value>& list() const { return list_; }

  /// Calls visit(key, value) in the order of Value::fields, without copying. The table must not change meanwhile.
  template <class Visit>
  void for_each(Visit visit) const {
    for (std::size_t i = 0; i < list_.size(); ++i) visit(Value{i + 1}, list_[i]);
    for (const auto& [key, value] : fields_) {
      if (!value.is_nil()) visit(key, value);
    }
  }

 private:
  struct KeyHash {
    std::size_t operator()(const Value& key) const;
  };
  using Index = std::unordered_map<Value, std::size_t, KeyHash>;

  std::optional<std::size_t> field_position(const Value& key) const;
  void set_field(Value key, Value value);
  void append(Value item);
  void cut_list_at(std::size_t position);
  void release_tables(std::vector<Value>& released);

  std::vector<Value> list_;
  /// A removed field stays as a nil, so that positions in the index hold.
  std::vector<Value::Field> fields_;
  /// Only for tables with too many fields to search one by one.
  std::unique_ptr<Index> index_;
};

}  // namespace tarnwick
