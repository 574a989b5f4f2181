/*
 * Writes values as assignment lines, each beginning with the full path from a root name. start_at
 * sets that path, and Step lengthens it by a subscript around each field and then restores it. A
 * table gets a "{}" line and then passes its entries to field(), which leads back to assign() and
 * so walks the whole tree. mem_ lasts as long as the writer, so a table met again in a later
 * save() becomes a reference to its first path.
 */
#include <fmt/format.h>

#include <algorithm>

#include "util/error.h"
#include "util/literals.h"
#include "util/save_text.h"
#include "util/table.h"

namespace tarnwick {
namespace {

bool is_root(std::string_view path) {
  const auto dot = path.find('.');
  if (dot == std::string_view::npos) return is_name(path);
  const auto key = path.substr(dot + 1);
  // After the dot a digit may come first, so "npcs.7" passes, but a second dot does not.
  return is_name(path.substr(0, dot)) && !key.empty() && std::all_of(key.begin(), key.end(), continues_name);
}

}  // namespace

/// Lengthens the writer's path by one subscript for as long as it lives.
class SaveWriter::Step {
 public:
  Step(SaveWriter& writer, const Value& key) : writer_(writer), length_(writer.path_.size()) {
    // With a limit of 64, the 64th subscript passes and the 65th throws.
    require(writer_.depth_ < max_nesting, "Cannot write tables nested this deep.");
    writer_.path_ += '[';
    append_literal(writer_.path_, key);
    writer_.path_ += ']';
    ++writer_.depth_;
  }
  ~Step() {
    writer_.path_.resize(length_);
    --writer_.depth_;
  }
  Step(const Step&) = delete;
  Step& operator=(const Step&) = delete;

 private:
  SaveWriter& writer_;
  std::size_t length_;
};

void SaveWriter::save(std::string_view path, const Value& value) {
  if (value.is_nil() || skips(path)) return;
  start_at(path);
  assign(value);
}

void SaveWriter::stream(std::string_view path, const std::function<void()>& write_fields) {
  if (skips(path)) return;
  start_at(path);
  // This line must come before the fields, because the reader rejects a path that leads through no
  // table.
  assign_text("{}");
  write_fields();
}

void SaveWriter::field(const Value& key, const Value& value) {
  if (value.is_nil() || skips_field(key)) return;
  const Step step{*this, key};
  assign(value);
}

void SaveWriter::nested(const Value& key, const std::function<void()>& write_fields) {
  if (skips_field(key)) return;
  const Step step{*this, key};
  assign_text("{}");
  write_fields();
}

void SaveWriter::save_cmap(std::string_view name, Size size, const std::function<double(Point)>& at) {
  std::string block = "{\n";
  for (int x = 0; x < size.w; ++x) {
    block += "\t{";
    for (int y = 0; y < size.h; ++y) {
      append_literal(block, at({x, y}));
      // The reader demands a comma after each item, the last included: a column of 1 and 2 is
      // written {1, 2, }.
      block += ", ";
    }
    block += "},\n";
  }
  block += '}';
  start_at(name);
  assign_text(block);
}

void SaveWriter::write(std::string_view line) { text_.append(line) += '\n'; }

void SaveWriter::insert_skip(std::string_view key) { skip_.emplace_back(key); }

void SaveWriter::remove_skip(std::string_view key) { std::erase(skip_, key); }

bool SaveWriter::skips(std::string_view key) const { return std::find(skip_.begin(), skip_.end(), key) != skip_.end(); }

void SaveWriter::start_at(std::string_view path) {
  if (!is_root(path)) fail(fmt::format("Cannot write under the name '{}'.", path));
  path_ = path;
}

void SaveWriter::assign(const Value& value) {
  if (value.is_table()) {
    assign_table(value);
    return;
  }
  height_ = 0;
  literal_.clear();
  append_literal(literal_, value);
  assign_text(literal_);
}

void SaveWriter::assign_table(const Value& table) {
  // The next line written begins with path_, so the present end of the text is where this path
  // will stand. For "hero" as the first line that is offset 0, length 4.
  const auto [entry, is_new] = mem_.try_emplace(&table.contents(), Written{table, text_.size(), path_.size()});
  if (!is_new) {
    const Written& written = entry->second;
    // An entry not yet done belongs to a table whose fields are still being written further up the
    // call stack.
    if (!written.done) fail("Cannot write a table that holds itself.");
    // The reference brings all levels of the table along: at depth 60, a table of height 5 would
    // reach 65 and is refused.
    if (depth_ + written.height > max_nesting) fail("Cannot write tables nested this deep.");
    // substr makes a copy, which matters because assign_text appends to the same string and may
    // move its buffer.
    assign_text(text_.substr(written.offset, written.length));
    height_ = written.height;
    return;
  }
  const Table* contents = &table.contents();
  try {
    assign_text("{}");
    int height = 0;
    table.contents().for_each([&](const Value& key, const Value& value) {
      // Tested here as well as in field(), which would return without setting height_, and a stale
      // height would then be counted.
      if (value.is_nil() || skips_field(key)) return;
      field(key, value);
      // An empty table has height 0, one with plain values 1, and one that holds such a table 2.
      height = std::max(height, 1 + height_);
    });
    // Looked up again because nested tables may have grown the map, which invalidates the iterator
    // from above.
    Written& written = mem_.at(contents);
    written.height = height;
    written.done = true;
    height_ = height;
  } catch (...) {
    // Left unfinished, it must not be referred to.
    mem_.erase(contents);
    throw;
  }
}

void SaveWriter::assign_text(std::string_view right_side) {
  text_.append(path_).append(" = ").append(right_side) += '\n';
}

}  // namespace tarnwick
