#include <algorithm>
#include <set>
#include <unordered_map>
#include <utility>

#include "util/entity_text.h"
#include "util/literals.h"
#include "util/save_text.h"
#include "util/scanner.h"
#include "util/table.h"

namespace tarnwick {
namespace {

/// What a path leads to: one field of one table.
struct Place {
  Table* table;
  Value key;

  const Value& value() const { return table->get(key); }
};

class SaveReader {
 public:
  SaveReader(std::string_view text, std::string_view source) : text_(text), scanner_(text, source) {}

  SaveFile read() {
    Value result;
    for (scanner_.skip_space(); !scanner_.at_end(); scanner_.skip_space()) {
      if (resume_last_path()) {
        read_assignment();
      } else if (scanner_.accept_word("return")) {
        result = read_result();
      } else if (scanner_.accept_word("local")) {
        read_local();
      } else {
        start_path(scanner_.name());
        read_assignment();
      }
    }
    for (const std::string_view name : locals_) names_.set(name, {});
    return {names_, result};
  }

 private:
  /// A subscript of the path on the left of the last line: where its "[" stands, counted from the start of the path,
  /// the table it looks into, and how many subscripts come before it.
  struct Step {
    std::size_t offset;
    Table* table;
    int depth;
  };

  Value read_result() {
    scanner_.skip_space_and_comments();
    Value result = scanner_.peek() == '{' ? read_entity_record(scanner_) : names_[scanner_.name()];
    scanner_.skip_space_and_comments();
    if (!scanner_.at_end()) scanner_.reject("expected the end of the file");
    return result;
  }

  void read_local() {
    scanner_.skip_space();
    const auto name = scanner_.name();
    locals_.insert(name);
    if (accept_line_end()) return;
    start_path(name);
    read_assignment();
  }

  /// `root` has been read from the text.
  void start_path(std::string_view root) {
    path_start_ = static_cast<std::size_t>(root.data() - text_.data());
    steps_.clear();
    depth_ = 0;
    target_ = {&names_.contents(), root};
    if (scanner_.accept('.')) target_ = {&table_at(target_).contents(), scanner_.word()};
  }

  /// Most lines begin with the path of the line before, or with a part of it that ends before one of its subscripts,
  /// or with the whole of it when it was given a table. The tables that the line before found along that part are
  /// found again without reading it: they cannot have changed, since a line changes only the last table on its path,
  /// and no table holds itself.
  bool resume_last_path() {
    const std::size_t start = scanner_.position();
    const std::string_view line = text_.substr(start);
    const std::string_view last = text_.substr(path_start_, path_length_);
    for (std::size_t taken = steps_.size(); taken-- > 0;) {
      const Step step = steps_[taken];
      if (step.offset >= line.size() || line[step.offset] != '[' ||
          line.substr(0, step.offset) != last.substr(0, step.offset)) {
        continue;
      }
      steps_.resize(taken);
      path_start_ = start;
      depth_ = step.depth;
      scanner_.move_to(start + step.offset);
      read_subscripts(step.table);
      return true;
    }
    return false;
  }

  /// The scanner stands where the subscripts of the path on the left begin, or go on, into `known` when that is
  /// given.
  void read_subscripts(Table* known = nullptr) {
    while (scanner_.accept('[')) {
      // The writer never nests deeper than max_nesting.
      if (++depth_ > max_nesting) scanner_.reject("nested too deep");
      Table& table = known ? *std::exchange(known, nullptr) : table_at(target_).contents();
      steps_.push_back({scanner_.position() - 1 - path_start_, &table, depth_ - 1});
      target_ = {&table, scanner_.literal()};
      scanner_.expect(']');
    }
    path_length_ = scanner_.position() - path_start_;
  }

  /// The path on the left has been begun.
  void read_assignment() {
    read_subscripts();
    Table& table = *target_.table;
    if (shared_.count(&table) > 0) scanner_.reject("a table that is held in two places cannot change");
    scanner_.skip_blanks();
    scanner_.expect('=');
    scanner_.skip_blanks();
    Value value = read_right_side(table, depth_);
    if (value.is_table()) steps_.push_back({path_length_, &value.contents(), depth_});
    table.set(std::move(target_.key), std::move(value));
    if (!accept_line_end()) scanner_.reject("expected the end of the line");
  }

  bool accept_line_end() {
    scanner_.skip_blanks();
    return scanner_.at_end() || scanner_.accept('\n');
  }

  /// A path on the right, which names a table. `depth` becomes the number of subscripts.
  Place read_path(std::string_view root, int& depth) {
    Place place{&names_.contents(), root};
    if (scanner_.accept('.')) place = {&table_at(place).contents(), scanner_.word()};
    for (depth = 0; scanner_.accept('[');) {
      if (++depth > max_nesting) scanner_.reject("nested too deep");
      place = {&table_at(place).contents(), scanner_.literal()};
      scanner_.expect(']');
    }
    return place;
  }

  const Value& table_at(const Place& place) const {
    const Value& value = place.value();
    if (!value.is_table()) scanner_.reject("the path leads to no table");
    return value;
  }

  /// A value that names a table puts that table in a second place. The table, and every table in it, cannot change
  /// afterwards, and it must not hold the place, so that no table can come to hold itself. Nor may it nest deeper
  /// there than the writer writes.
  Value read_right_side(const Table& container, int depth) {
    if (scanner_.accept('{')) {
      if (scanner_.accept('}')) return Value::table();
      if (depth + 2 > max_nesting) scanner_.reject("nested too deep");
      return read_grid();
    }
    if (!scanner_.at_name()) return scanner_.literal();
    int ignored = 0;
    const Value table = table_at(read_path(scanner_.name(), ignored));
    if (depth + seal(table, container) > max_nesting) scanner_.reject("nested too deep");
    return table;
  }

  /// How many levels of subscripts the table's content takes. The content of a table that is already shared cannot
  /// hold the container, which can still change.
  int seal(const Value& table, const Table& container) {
    const Table* contents = &table.contents();
    if (const auto found = shared_.find(contents); found != shared_.end()) return found->second.height;
    if (contents == &container) scanner_.reject("a value names a table instead of giving one");
    int height = 0;
    for (const auto& field : table.fields()) {
      height = std::max(height, field.value.is_table() ? 1 + seal(field.value, container) : 1);
      if (height > max_nesting) scanner_.reject("nested too deep");
    }
    shared_.emplace(contents, Shared{table, height});
    return height;
  }

  Value read_grid() {
    return read_list([this] {
      scanner_.expect('{');
      return read_list([this] { return scanner_.literal(); });
    });
  }

  /// Items, each followed by a comma, up to the closing brace.
  template <class ReadItem>
  Value read_list(ReadItem read_item) {
    Value list = Value::table();
    for (scanner_.skip_space(); !scanner_.accept('}'); scanner_.skip_space()) {
      list.push(read_item());
      scanner_.expect(',');
    }
    return list;
  }

  std::string_view text_;
  Scanner scanner_;
  Value names_ = Value::table();
  std::set<std::string_view> locals_;
  /// The tables that a value has named, and those in them, with the levels that their content takes. Each is held, so
  /// that a table made after the lines have dropped it cannot take its address.
  struct Shared {
    Value table;
    int height;
  };
  std::unordered_map<const Table*, Shared> shared_;

  /// Where the path on the left of the present line leads, and the number of its subscripts.
  Place target_{};
  int depth_ = 0;
  /// Where it begins in the text, its length, and its subscripts.
  std::size_t path_start_ = 0;
  std::size_t path_length_ = 0;
  std::vector<Step> steps_;
};

}  // namespace

SaveFile read_save_text(std::string_view text, std::string_view source) { return SaveReader{text, source}.read(); }

}  // namespace tarnwick
