/*
 * Turns a key's name into its code: a single letter or digit is computed from the character
 * itself, and other names are looked up in a fixed table.
 */
#include "host/input/key.h"

#include <cctype>
#include <utility>

namespace tarnwick {

std::optional<Key> key_named(std::string_view name) {
  if (name.size() == 1) {
    // std::isalnum and std::tolower are undefined for negative values, which a plain char may
    // hold.
    const auto c = static_cast<unsigned char>(name.front());
    // "A" and "a" both give 97, which is Key::A, and "7" gives 55, which is Key::Digit7.
    if (std::isalnum(c)) return static_cast<Key>(std::tolower(c));
  }
  static constexpr std::pair<std::string_view, Key> keys[] = {{"Backspace", Key::Backspace},
                                                              {"Tab", Key::Tab},
                                                              {"Return", Key::Return},
                                                              {"Escape", Key::Escape},
                                                              {"Space", Key::Space},
                                                              {"Backquote", Key::Backquote},
                                                              {"Delete", Key::Delete},
                                                              {"Left", Key::Left},
                                                              {"Right", Key::Right},
                                                              {"Up", Key::Up},
                                                              {"Down", Key::Down},
                                                              {"LeftShift", Key::LeftShift},
                                                              {"RightShift", Key::RightShift}};
  // The match is exact, so "escape" finds nothing, and neither does an empty name or a lone
  // punctuation mark.
  for (const auto& [known, key] : keys) {
    if (known == name) return key;
  }
  return std::nullopt;
}

}  // namespace tarnwick
