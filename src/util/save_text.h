#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "util/geometry.h"
#include "util/value.h"

namespace tarnwick {

/// Writes one file of assignment lines:
///
///     hero = {}
///     hero["hp"] = 12
///     leader = hero
///
/// A table is written once; wherever it is met again, under any name, a line refers to its first path. A table that
/// holds itself cannot be written.
class SaveWriter {
 public:
  /// `path` is a name, or a dotted one such as "npcs.wolves". Nil writes nothing. A number that is not finite, a table
  /// that holds itself, or nesting too deep to be read back, throws Error; the whole lines written before it stay.
  void save(std::string_view path, const Value& value);

  /// Writes a table without building it first: `write_fields` calls `field` and `nested` for its content.
  void stream(std::string_view path, const std::function<void()>& write_fields);
  void field(const Value& key, const Value& value);
  void nested(const Value& key, const std::function<void()>& write_fields);

  /// A grid in the compact form, one line a column. `at` is asked for cells counted from 0; read back, that cell is
  /// grid[x + 1][y + 1].
  void save_cmap(std::string_view name, Size size, const std::function<double(Point)>& at);

  /// A line as it stands, such as "local h" or "return h".
  void write(std::string_view line);

  /// Fields of this name are left out at every depth until the skip is removed.
  void insert_skip(std::string_view key);
  void remove_skip(std::string_view key);
  template <class Keys>
  void insert_skips(const Keys& keys) {
    for (const auto& key : keys) insert_skip(key);
  }
  template <class Keys>
  void remove_skips(const Keys& keys) {
    for (const auto& key : keys) remove_skip(key);
  }

  const std::string& text() const { return text_; }

 private:
  class Step;

  bool skips(std::string_view key) const;
  /// Asked of every field, while the game's own files skip none.
  bool skips_field(const Value& key) const { return !skip_.empty() && key.is_text() && skips(key.text()); }
  void start_at(std::string_view path);
  void assign(const Value& value);
  void assign_table(const Value& table);
  void assign_text(std::string_view right_side);

  std::string text_;
  std::string path_;
  std::string literal_;
  int depth_ = 0;
  std::vector<std::string> skip_;
  /// Where a table's path stands in the text. Holding the table keeps its address from being used again.
  struct Written {
    Value table;
    std::size_t offset;
    std::size_t length;
    /// The levels of subscripts that its content takes, once it is done.
    int height = 0;
    bool done = false;
  };
  std::unordered_map<const Table*, Written> mem_;
  /// The levels that the value written last takes.
  int height_ = 0;
};

struct SaveFile {
  /// A record of the names that the file assigns, less those it declares local.
  Value names;
  /// What its "return" line names, or nil.
  Value result;
};

/// Anything outside the grammar throws Error, with `source` and the line number in its message. So does nesting deeper
/// than the writer writes, and a line whose value names a table unless that table holds plain values only and does
/// not change afterwards (as older files share cell records): nothing read can hold itself, and all of it can be
/// written again.
/// Also reads an entity text that follows "return ", as the result.
SaveFile read_save_text(std::string_view text, std::string_view source);

}  // namespace tarnwick
