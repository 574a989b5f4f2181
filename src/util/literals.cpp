/*
 * Writes a boolean, a number or a text as a literal that the scanner can read back, appended to
 * the caller's string, and tells which words can stand as names.
 */
#include "util/literals.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "util/error.h"

namespace tarnwick {
namespace {

// From here on the format with 14 digits turns to an exponent: 1e14 comes out as 1e+14, while
// 99999999999999 is still written in full.
constexpr double least_number_with_exponent = 1e14;

void append_number(std::string& text, double number) {
  require(std::isfinite(number), "Cannot write a number that is not finite.");
  // As an integer, -0.0 would lose its sign; the general format writes -0.
  const bool negative_zero = number == 0 && std::signbit(number);
  // Nearly every number is a small whole one, and those are much faster to format as integers.
  if (std::abs(number) < least_number_with_exponent && number == std::trunc(number) && !negative_zero) {
    const fmt::format_int digits{static_cast<long long>(number)};
    text.append(digits.data(), digits.size());
  } else {
    text += fmt::format("{:.14g}", number);
  }
}

void append_quoted(std::string& text, std::string_view bytes) {
  text += '"';
  for (const char byte : bytes) {
    switch (byte) {
      case '"': text += "\\\""; break;
      case '\\': text += "\\\\"; break;
      case '\n': text += "\\\n"; break;
      case '\r': text += "\\r"; break;
      // All three digits are needed: the reader takes up to three, so a digit that follows in the
      // text would otherwise join the escape.
      case '\0': text += "\\000"; break;
      default: text += byte;
    }
  }
  text += '"';
}

}  // namespace

bool is_name(std::string_view word) {
  if (word.empty() || word == "true" || word == "false" || word == "local" || word == "return") return false;
  return starts_name(word.front()) && std::all_of(word.begin(), word.end(), continues_name);
}

void append_literal(std::string& text, const Value& value) {
  if (value.is_boolean()) {
    text += value.boolean() ? "true" : "false";
  } else if (value.is_number()) {
    append_number(text, value.number());
  } else {
    append_quoted(text, value.text());
  }
}

}  // namespace tarnwick
