#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarnwick {

/// Lines in help markup: "@" highlights, "$" names another topic, "_" joins words.
using HelpLines = std::vector<std::string>;

/// A `long_info`: none, a text shown as it stands, or help lines.
using HelpText = std::variant<std::monostate, std::string, HelpLines>;

/// The lines of a help topic. An unknown topic is an Error.
HelpLines HelpInfo(std::string_view topic);

/// Help lines lose their markup and become paragraphs.
std::optional<std::string> shown_text(const HelpText& help);

}  // namespace tarnwick
