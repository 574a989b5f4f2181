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
  SaveReader(std::string_view text, std::string_view source) : scanner_(text, source) {}

  SaveFile read() {
    Value result;
    for (scanner_.skip_space(); !scanner_.at_end(); scanner_.skip_space()) {
      if (scanner_.accept_word("return")) {
        result = read_result();
      } else if (scanner_.accept_word("local")) {
        read_local();
      } else {
        read_assignment(scanner_.name());
      }
    }
    for (const std::string_view name : locals_) names_.set(name, {});
    return {names_, result};
  }

 private:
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
    if (!accept_line_end()) read_assignment(name);
  }

  void read_assignment(std::string_view root) {
    int depth = 0;
    Place place = read_path(root, depth);
    if (shared_.count(place.table) > 0) scanner_.reject("a table that is held in two places cannot change");
    scanner_.skip_blanks();
    scanner_.expect('=');
    scanner_.skip_blanks();
    place.table->set(std::move(place.key), read_right_side(*place.table, depth));
    if (!accept_line_end()) scanner_.reject("expected the end of the line");
  }

  bool accept_line_end() {
    scanner_.skip_blanks();
    return scanner_.at_end() || scanner_.accept('\n');
  }

  /// `depth` becomes the number of subscripts, which the writer never makes more than max_nesting.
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
    if (const auto found = shared_.find(contents); found != shared_.end()) return found->second;
    if (contents == &container) scanner_.reject("a value names a table instead of giving one");
    int height = 0;
    for (const auto& field : table.fields()) {
      height = std::max(height, field.value.is_table() ? 1 + seal(field.value, container) : 1);
      if (height > max_nesting) scanner_.reject("nested too deep");
    }
    shared_.emplace(contents, height);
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

  Scanner scanner_;
  Value names_ = Value::table();
  std::set<std::string_view> locals_;
  /// The tables that a value has named, and those in them, with the levels that their content takes.
  std::unordered_map<const Table*, int> shared_;
};

}  // namespace

SaveFile read_save_text(std::string_view text, std::string_view source) { return SaveReader{text, source}.read(); }

}  // namespace tarnwick
