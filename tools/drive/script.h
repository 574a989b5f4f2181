#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

class Player;

/// Does what one line of a script says. Empty lines and those that start with # say nothing.
/// A line that cannot be read or done is an Error.
void run_line(Player& player, std::string_view line);

/// Prints every visible text with its rectangle.
void print_texts(Player& player);

/// How the run went, as `key=value` pairs.
std::string summary(Player& player);

}  // namespace tarnwick
