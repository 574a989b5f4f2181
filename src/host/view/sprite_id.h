#pragma once

#include <compare>

namespace tarnwick {

/// A picture or an animation known to Sprites. A default one is "no picture": drawing it does nothing.
/// Ids last for one run only; files store names.
struct SpriteId {
  int index = 0;

  explicit constexpr operator bool() const { return index != 0; }
  friend constexpr auto operator<=>(const SpriteId&, const SpriteId&) = default;
};

}  // namespace tarnwick
