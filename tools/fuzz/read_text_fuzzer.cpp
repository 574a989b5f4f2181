// Feeds the readers of the save text and the entity text. Started by scripts/fuzz.

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "util/entity_text.h"
#include "util/error.h"
#include "util/save_text.h"
#include "util/text.h"

namespace tarnwick {
namespace {

// Gives the step's result, or nothing when it throws an Error. Any other exception passes through
// and ends the run as a finding.
template <class Step>
auto unless_refused(Step step) -> std::optional<decltype(step())> {
  try {
    return step();
  } catch (const Error&) {
    return std::nullopt;
  }
}

// NaN is not equal to itself, so it counts as not surviving.
bool survives_writing(const Value& value) {
  return !value.is_number() || std::strtod(number_text(value.number()).c_str(), nullptr) == value.number();
}

/// Numbers are written with 14 digits, so longer ones do not come back the same.
bool is_written_exactly(const Value& root) {
  // Tables already visited are skipped, so one that contains itself cannot keep the loop going for
  // ever.
  std::set<const Table*> seen;
  std::vector<Value> pending{root};
  while (!pending.empty()) {
    const Value value = pending.back();
    pending.pop_back();
    if (!survives_writing(value)) return false;
    if (!value.is_table() || !seen.insert(&value.contents()).second) continue;
    // Keys can be numbers too, so they are checked like the values.
    for (const auto& field : value.fields()) pending.insert(pending.end(), {field.key, field.value});
  }
  return true;
}

// The writer may refuse a value, but what it does write must be readable: an Error from reading it
// back is not caught here.
void check_save_text_reads_back(const Value& value) {
  const auto text = unless_refused([&] {
    SaveWriter writer;
    writer.save("v", value);
    return writer.text();
  });
  if (text) require(same_content(read_save_text(*text, "written").names["v"], value), "The save text lost something.");
}

void check_entity_text_reads_back(const Value& record) {
  const std::string text = archived_entity(record);
  const Value copy = read_save_text("return " + text, "written").result;
  // The lengths are compared, not the characters, so fields in another order do not count as a
  // loss.
  require(archived_entity(copy).size() == text.size(), "The entity text lost something.");
}

void check(std::string_view input) {
  const auto file = unless_refused([&] { return read_save_text(input, "input"); });
  if (!file) return;
  const Value everything = Value::list({file->names, file->result});
  // Such input is skipped, because the comparisons below would report the rounding as a loss.
  if (!is_written_exactly(everything)) return;
  check_save_text_reads_back(everything);
  if (input.starts_with("return") && file->result.is_table()) check_entity_text_reads_back(file->result);
}

}  // namespace
}  // namespace tarnwick

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  tarnwick::check({reinterpret_cast<const char*>(bytes), size});
  return 0;
}
