#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tarnwick {

/// Also one pixel of an Image: four bytes in this order, straight alpha.
struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  constexpr Color with_alpha(int alpha) const { return {r, g, b, static_cast<std::uint8_t>(alpha)}; }
  /// Opacity runs from 0 to 1.
  constexpr Color faded(double opacity) const { return with_alpha(static_cast<int>(a * opacity)); }

  friend constexpr bool operator==(const Color&, const Color&) = default;
};

/// An opaque colour from 0xRRGGBB.
constexpr Color rgb(std::uint32_t hex) {
  return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex)};
}

/// `from` at 0, `to` at 1.
constexpr Color mix(Color from, Color to, double amount) {
  const auto channel = [amount](int a, int b) { return static_cast<std::uint8_t>(a + (b - a) * amount + 0.5); };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

/// Every colour of the interface: parchment-coloured type on dark leather.
namespace palette {

inline constexpr Color clear{0, 0, 0, 0};
inline constexpr Color black = rgb(0x0e0b09);
inline constexpr Color white = rgb(0xfbf7ee);
inline constexpr Color grey = rgb(0x8f887c);
inline constexpr Color darkgrey = rgb(0x4b4640);
inline constexpr Color red = rgb(0xf0604c);
inline constexpr Color green = rgb(0x84d468);
inline constexpr Color blue = rgb(0x6cb0f4);
inline constexpr Color yellow = rgb(0xf6d558);
inline constexpr Color orange = rgb(0xf29a3e);
inline constexpr Color purple = rgb(0xc08cf0);
inline constexpr Color brown = rgb(0x8a5c34);

inline constexpr Color text = rgb(0xeadcbc);
inline constexpr Color highlight = rgb(0xffc65a);
inline constexpr Color link = rgb(0x8fd0e0);
inline constexpr Color back = rgb(0x2b2019);
inline constexpr Color label = rgb(0x3b2c21);
inline constexpr Color button = rgb(0x5e4029);
inline constexpr Color button_down = rgb(0x80582f);
inline constexpr Color button2 = rgb(0x44503a);
inline constexpr Color select = rgb(0x99682a);
inline constexpr Color border = rgb(0x94744a);
inline constexpr Color parchment = rgb(0xe6d5ac);
inline constexpr Color ink = rgb(0x33241a);

}  // namespace palette

/// The palette colour of that name, for names that come from content or from files.
std::optional<Color> color_named(std::string_view name);

}  // namespace tarnwick
