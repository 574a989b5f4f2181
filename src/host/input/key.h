#pragma once

#include <optional>
#include <string_view>

namespace tarnwick {

// clang-format off
/// A key that types a character has that character's lower-case code.
enum class Key {
  None,
  Backspace = '\b', Tab = '\t', Return = '\r', Escape = 27, Space = ' ', Backquote = '`', Delete = 127,
  Digit0 = '0', Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Left = 256, Right, Up, Down, LeftShift, RightShift,
};
// clang-format on

/// A letter or digit stands for itself; the other keys go by their enumerators' names.
std::optional<Key> key_named(std::string_view name);

}  // namespace tarnwick
