#include "host/view/picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "util/numbers.h"

namespace tarnwick {
namespace {

/// The outline as its brush defines it: stamped round every pixel that shows, at the pixel's strength, the strongest
/// kept.
Image stamped_outline(const Image& pixels, double width, int threshold) {
  const int reach = ceil_int(width);
  Image line{{pixels.width() + 2 * reach, pixels.height() + 2 * reach}};
  for (const Point p : pixels.bounds()) {
    if (pixels[p].a <= threshold) continue;
    const int cover = (pixels[p].a - threshold) * 255 / (255 - threshold);
    for (const Point offset : Rect{0, 0, 2 * reach + 1, 2 * reach + 1}) {
      const double strength = std::clamp(width + 1 - Distance(offset, {reach, reach}), 0.0, 1.0);
      const auto alpha = static_cast<std::uint8_t>(cover * strength);
      Color& kept = line[p + offset];
      if (alpha > kept.a) kept = {alpha, alpha, alpha, alpha};
    }
  }
  return line;
}

TEST(Picture, AnOutlineIsTheBrushStampedRoundEveryPixelThatShowsWhateverItsWidth) {
  // Soft edges, a hole, faint pixels below the threshold and lone specks, which the brush paints each at its strength.
  Image pixels{{37, 29}};
  for (const Point p : pixels.bounds()) {
    const int ring = (p.x - 18) * (p.x - 18) + (p.y - 14) * (p.y - 14);
    const int alpha = ring < 30 ? 0 : ring < 140 ? 255 : ring < 200 ? (p.x * 37 + p.y * 11) % 256 : 0;
    pixels[p] = {0, 0, 0, static_cast<std::uint8_t>(alpha)};
  }
  pixels[{2, 3}] = {0, 0, 0, 200};
  pixels[{34, 26}] = {0, 0, 0, 90};
  // And a lone pixel, and nothing at all, which brushes wider than themselves go round.
  Image speck{{1, 1}};
  speck[{0, 0}] = {0, 0, 0, 230};
  for (const Image& shape : {pixels, speck, Image{}}) {
    const Picture picture{shape, {-7, -20}};
    // Whole widths odd and even, and a brush wider than the ring.
    for (const double width : {1.0, 1.6, 2.0, 2.5, 4.3, 6.0, 8.6, 23.0}) {
      for (const int threshold : {0, 40, shadow_alpha}) {
        const Picture outline = picture.outline(width, threshold);
        const int reach = ceil_int(width);
        const Picture stamped{stamped_outline(shape, width, threshold), {-7 - reach, -20 - reach}};
        ASSERT_EQ(outline.bounds(), stamped.bounds()) << shape.width() << ", " << width << ", " << threshold;
        ASSERT_TRUE(outline.pixels() == stamped.pixels()) << shape.width() << ", " << width << ", " << threshold;
      }
    }
  }
}

}  // namespace
}  // namespace tarnwick
