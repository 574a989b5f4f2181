#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

/// The name under which a modifier is shown; its key, if it has no other.
std::string_view Readable(std::string_view key);

/// What a label of the character sheet means, such as "str" or "damage resist".
std::optional<std::string> readable_long_info(std::string_view label);

}  // namespace tarnwick
