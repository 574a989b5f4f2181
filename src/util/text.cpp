/*
 * Turns numbers into text, and replaces, joins and splits strings.
 */
#include "util/text.h"

#include <fmt/format.h>

namespace tarnwick {

// Negative zero equals 0 too, and so loses its sign.
std::string number_text(double value) { return value == 0 ? "0" : fmt::format("{:.14g}", value); }

std::string signed_text(double value) { return (value >= 0 ? "+" : "") + number_text(value); }

std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty from would be found at 0 without end, hence the check. The search goes on behind each
  // match, so "aaa" with "aa" to "b" gives "ba".
  for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
  return fmt::format("{}", fmt::join(parts, separator));
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  // The rest counts even when empty: "a," split at the comma gives "a" and "".
  pieces.emplace_back(text);
  return pieces;
}

}  // namespace tarnwick
