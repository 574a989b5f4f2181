#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

/// At most 14 significant digits, and no decimal point for a whole number.
std::string number_text(double value);

/// As number_text, with a "+" before 0 and above.
std::string signed_text(double value);

inline bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string replaced(std::string_view text, std::string_view from, std::string_view to);
std::string joined(const std::vector<std::string>& parts, std::string_view separator);
/// Keeps empty pieces.
std::vector<std::string> split(std::string_view text, char separator);

}  // namespace tarnwick
