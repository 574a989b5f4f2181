/*
 * Turns nested tables into indented text and such text back into tables. RecordWriter keeps a
 * stack of the tables it is inside, which gives both the indentation and the check for a record
 * that holds itself. RecordReader calls itself for each inner brace and draws on the caller's
 * Scanner. Both accept max_nesting levels, so the depth that can be written can also be read.
 */
#include "util/entity_text.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "util/error.h"
#include "util/literals.h"
#include "util/scanner.h"
#include "util/table.h"

namespace tarnwick {
namespace {

class RecordWriter {
 public:
  explicit RecordWriter(const EntityTextOptions& options) : options_(options) {}

  // Callable on a temporary only, as it moves the text out of the writer.
  std::string write(const Table& record) && {
    write_record(record);
    return std::move(text_);
  }

 private:
  void write_record(const Table& record) {
    // Tables are compared by address, and only with those still open. One table held by two
    // sibling fields is simply written twice.
    require(std::find(open_.begin(), open_.end(), &record) == open_.end(), "Cannot write a record that holds itself.");
    require(std::ssize(open_) < max_nesting, "Cannot write records nested this deep.");
    text_ += '\n';
    indent() += "{\n";
    // Pushed after the opening brace and popped before the closing one, so both braces stand one
    // tab left of the fields.
    open_.push_back(&record);
    record.for_each([this](const Value& key, const Value& value) { write_field(key, value); });
    open_.pop_back();
    indent() += open_.empty() ? "}\n" : "},\n";
  }

  void write_field(const Value& key, const Value& value) {
    if (!value.truthy() || (key.is_text() && options_.left_out.contains(key.text()))) return;
    if (key.is_text()) write_annotation(key.text());
    write_key(key);
    if (value.is_table()) {
      write_record(value.contents());
    } else {
      append_literal(text_, value);
      text_ += ",\n";
    }
    text_ += '\n';
  }

  void write_annotation(const std::string& key) {
    const auto found = options_.annotations.find(key);
    if (found != options_.annotations.end()) indent().append("--[[").append(found->second).append("--]]\n");
  }

  // List positions are written out as bracketed keys, so an item that is left out does not shift
  // those after it.
  void write_key(const Value& key) {
    if (key.is_text() && is_name(key.text())) {
      indent() += key.text();
    } else {
      indent() += '[';
      append_literal(text_, key);
      text_ += ']';
    }
    text_ += " = ";
  }

  // Adds one tab for each open table and returns the whole text, ready for appending.
  std::string& indent() { return text_.append(open_.size(), '\t'); }

  const EntityTextOptions& options_;
  std::string text_;
  std::vector<const Table*> open_;
};

class RecordReader {
 public:
  explicit RecordReader(Scanner& scanner) : scanner_(scanner) {}

  Value read_record(int depth) {
    if (depth > max_nesting) scanner_.reject("nested too deep");
    next().expect('{');
    Value record = Value::table();
    int keyless_items = 0;
    while (next().peek() != '}') {
      Value key = read_key();
      // Only items without a key are counted: {5, a = 1, 6} puts 5 at 1 and 6 at 2.
      if (key.is_nil()) key = ++keyless_items;
      Value value = next().peek() == '{' ? read_record(depth + 1) : scanner_.literal();
      record.set(std::move(key), std::move(value));
      // A comma may follow the last item, as the loop then meets the brace. Without a comma, only
      // the closing brace is accepted.
      if (!next().accept(',')) break;
    }
    scanner_.expect('}');
    return record;
  }

 private:
  /// With its "=". Nil before an item that has none.
  Value read_key() {
    Value key;
    if (scanner_.at_name()) {
      key = scanner_.name();
    } else if (scanner_.accept('[')) {
      key = next().literal();
      next().expect(']');
    }
    if (!key.is_nil()) next().expect('=');
    return key;
  }

  Scanner& next() {
    scanner_.skip_space_and_comments();
    return scanner_;
  }

  Scanner& scanner_;
};

}  // namespace

std::string archived_entity(const Value& record, const EntityTextOptions& options) {
  return RecordWriter{options}.write(record.contents());
}

Value read_entity_record(Scanner& scanner) { return RecordReader{scanner}.read_record(1); }

}  // namespace tarnwick
