/*
 * Builds small models for furniture out of primitives such as blocks, posts and lathed profiles.
 * Each function returns its Model by value and keeps no state between calls. Where shapes vary,
 * the draws come from scatter and wobble, keyed by a book's number and the caller's seed. The row
 * and the stack both take their cover colours from binding, and the candlestick reuses the unlit
 * candle.
 */
#include "art/terrain/props.h"

#include "art/kits/beasts.h"
#include "art/kits/heads.h"
#include "art/terrain/parts.h"

namespace tarnwick::art {
namespace {

using namespace stuff;

// Scales the draw to an index: 0.5 * 7 = 3.5 picks dyes[3]. The draw must stay below 1, or the
// index runs past the table.
Material binding(int n, int seed) {
  constexpr Rgb dyes[] = {0x8c3430, 0x38587c, 0x44683c, 0xa8803c, 0x5c3c64, 0x6c4428, 0xc0b08c};
  return plain(dyes[static_cast<int>(scatter(n, seed) * std::size(dyes))]);
}

}  // namespace

Model flame(double height) { return blaze(0xf86c18, 0xffe060).scaled(height).facing_camera(); }

Model candle(double height, bool lit) {
  const Model wax = post({}, 0.022, height, plain(0xf0e4c0));
  if (!lit) return wax + post({0, 0, height}, 0.007, 0.025, darkness);
  return wax + limb({0, 0, height + 0.035}, {0, 0, height + 0.1}, 0.025, 0.005, glow(0xffc848));
}

Model candlestick() {
  return lathe({{0.055, 0}, {0.014, 0.03}, {0.014, 0.08}, {0.04, 0.1}}, brass) + candle(0.12, false).moved({0, 0, 0.1});
}

Model book_row(double width, int seed) {
  Model books;
  double left = -width / 2;
  // Stops once 0.06 or less is left. A draw from 0 to 1 makes a book 0.045 to 0.07 thick, so the
  // last one may pass the end by up to 0.01.
  for (int n = 0; left + 0.06 < width / 2; ++n) {
    const double thickness = 0.045 + 0.025 * scatter(n, seed, 1);
    const double height = 0.15 + 0.06 * scatter(n, seed, 2);
    if (scatter(n, seed, 3) > 0.1) {
      const Vec3 foot{left + thickness / 2, 0.01 * wobble(n, seed, 4), 0};
      books += block(foot, {thickness, 0.15, height}, binding(n, seed));
      books += block(foot + Vec3{0, 0.07, height * 0.7}, {thickness * 0.7, 0.016, 0.018}, brass, 0);
    }
    // A skipped book still takes up its width, which leaves a gap in the row.
    left += thickness;
  }
  return books;
}

Model book_stack(int seed) {
  Model stack;
  for (int n = 0; n < 3; ++n) {
    const Model book =
        block({}, {0.15, 0.2, 0.045}, binding(n, seed)) + block({0.005, 0, 0.01}, {0.145, 0.204, 0.025}, linen, 0);
    stack += book.turned(25 * wobble(n, seed)).moved({0, 0, 0.045 * n});
  }
  return stack;
}

Model open_book() {
  const Model page = block({0.07, 0, 0}, {0.15, 0.21, 0.012}, plain(0x7c2c28)) +
                     block({0.066, 0, 0.01}, {0.125, 0.185, 0.02}, plain(0xeee4c8)) +
                     block({0.068, -0.06, 0.03}, {0.08, 0.012, 0.002}, plain(0x6c5c48)).repeated(4, {0, 0.04, 0});
  return page.rolled(-8).paired();
}

Model bottle(Rgb color) {
  return ball({0, 0, 0.05}, 0.052, gloss(color)) + post({0, 0, 0.08}, 0.018, 0.07, gloss(lighter(color))) +
         post({0, 0, 0.15}, 0.015, 0.022, deal);
}

Model jar(Rgb color) {
  return lathe({{0.04, 0}, {0.07, 0.06}, {0.066, 0.11}, {0.036, 0.145}, {0.048, 0.17}}, plain(color)) +
         post({0, 0, 0.17}, 0.032, 0.002, darkness);
}

Model goblet() { return lathe({{0.04, 0}, {0.01, 0.02}, {0.01, 0.06}, {0.04, 0.09}, {0.046, 0.14}}, brass); }

Model loose_skull() { return skull_head(0, bone.color).scaled(0.095).moved({0, 0, 0.1}); }

}  // namespace tarnwick::art
