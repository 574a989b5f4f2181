/*
 * Holds each quick way of drawing against a plainer one that must give the same bytes. Quarters
 * are compared with four clipped blits, a row of colours with single fills, and eight pixels at a
 * time with four. The scenes are also drawn through a Recording, which is played back over the
 * image and must change nothing in the result. The random numbers start from fixed seeds, so a
 * failing scene comes up again on the next run.
 */
#include "host/view/blit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "host/view/image.h"
#include "host/view/picture.h"
#include "util/random.h"

namespace tarnwick {
namespace {

constexpr int step = 13;

/// A ragged diamond, opaque inside and translucent at its edges, that overhangs the quarters a little.
Picture ragged_diamond(Random& random) {
  // 57 by 30 pixels, while the four quarters together cover 52 by 26, so the diamond reaches past
  // them on each side.
  Image image{{4 * step + 5, 2 * step + 4}, Color{0, 0, 0, 0}};
  const Point middle{image.width() / 2, image.height() / 2};
  for (const Point p : image.bounds()) {
    // Rows count double, which makes the diamond twice as wide as it is high. The random part
    // frays its edge: at 28 and below a pixel is drawn, and only below 22 may it be made opaque on
    // purpose.
    const int distance = std::abs(p.x - middle.x) + 2 * std::abs(p.y - middle.y) + random.between(-3, 3);
    if (distance > 2 * step + 2) continue;
    const int alpha = distance < 2 * step - 4 && random.roll(4) > 1 ? 255 : random.between(0, 255);
    // No channel exceeds the alpha, as premultiplied colours require.
    const auto channel = [&] { return static_cast<std::uint8_t>(random.between(0, alpha)); };
    image[p] = Color{channel(), channel(), channel(), static_cast<std::uint8_t>(alpha)};
  }
  // The offset puts the middle of the image on the point at which the picture is drawn.
  return Picture{image, Point{0, 0} - middle};
}

/// Even across a quarter, and within 0 and 1 all over it.
Gradient some_light(Random& random) {
  const auto factor = [&] { return static_cast<float>(0.25 + 0.5 * random.fraction()); };
  // A slope changes the factor by at most 0.125 over its length. With both directions at their
  // worst, 0.25 - 0.25 is 0 and 0.75 + 0.25 is 1.
  const auto slope = [&](int length) { return static_cast<float>((random.fraction() - 0.5) * 0.25 / length); };
  return {{factor(), factor(), factor(), factor()},
          {slope(2 * step), slope(2 * step), slope(2 * step), slope(2 * step)},
          {slope(step), slope(step), slope(step), slope(step)}};
}

TEST(Blit, QuartersDrawWhatEachQuarterDrawsClippedToItselfInBandsOrNot) {
  Random random{21};
  const Picture diamond = ragged_diamond(random);
  const Point at{37, 24};
  const Quarters quarters{{2 * step, step},
                          {some_light(random), some_light(random), some_light(random), some_light(random)}};
  Image background{{80, 50}};
  for (Color& pixel : background) pixel = rgb(static_cast<std::uint32_t>(random.bits() & 0xffffff));

  // Clips that cut through quarters at odd places, leave out whole ones, or hold only a sliver about the middle.
  for (const Rect clip :
       {Rect{0, 0, 80, 50}, Rect{at.x - 19, at.y - 7, 31, 40}, Rect{at.x, 0, 80, 50}, Rect{0, at.y + 1, at.x - 3, 50},
        Rect{at.x - 3, at.y - step, 5, 2 * step}, Rect{at.x + 4, at.y - 9, 3, 5}}) {
    Image expected = background;
    const Surface whole{expected, clip};
    for (std::size_t quarter = 0; quarter < 4; ++quarter) {
      // The gradients go top left, top right, bottom left, bottom right: quarter 0 has its corner
      // at {11, 11} and quarter 3 at {37, 24}. These clips cut off what overhangs, so the single
      // blit must leave it out too.
      const Point corner{quarter % 2 == 0 ? at.x - 2 * step : at.x, quarter < 2 ? at.y - step : at.y};
      whole.clipped({corner.x, corner.y, 2 * step, step}).blit(diamond, at, quarters.gradients[quarter]);
    }

    Image drawn = background;
    Surface{drawn, clip}.blit(diamond, at, quarters);
    ASSERT_TRUE(drawn == expected) << "clip at " << clip.x << "," << clip.y;

    Image banded = background;
    Recording recording;
    Surface{banded, clip, &recording}.blit(diamond, at, quarters);
    // The upper and lower quarters meet at row 24, inside the band of rows 20 to 24, so that band
    // has to draw parts of both.
    for (int top = 0; top < banded.height(); top += 5) recording.play(banded, {0, top, banded.width(), 5});
    ASSERT_TRUE(banded == expected) << "clip at " << clip.x << "," << clip.y << ", in bands";
  }
}

TEST(Blit, ARowOfColoursBlendsEachPixelAsALoneFillOfItDoes) {
  // Every kind of alpha, over pixels that are opaque and some that are not, cut by the clip at either end.
  constexpr int alphas[] = {0, 1, 2, 64, 127, 128, 200, 254, 255};
  std::vector<Color> colors;
  for (int index = 0; index < 27; ++index) {
    // The casts wrap round at 256, which spreads the channels. The alphas repeat after nine
    // colours, so a run of nine holds each of them once.
    colors.push_back(Color{static_cast<std::uint8_t>(index * 37), static_cast<std::uint8_t>(255 - index * 11),
                           static_cast<std::uint8_t>(index * 90), static_cast<std::uint8_t>(alphas[index % 9])});
  }
  Image ground{{16, 2}};
  for (const Point p : ground.bounds()) {
    // The upper row is opaque; the lower one goes from wholly clear at x 0 to opaque at x 15.
    ground[p] = Color{static_cast<std::uint8_t>(p.x * 16), 200, static_cast<std::uint8_t>(p.x * 9),
                      static_cast<std::uint8_t>(p.y == 0 ? 255 : p.x * 17)};
  }
  const Rect clip{3, 0, 10, 2};
  // Runs begin at colours 0, 5, 10 and 15, so that different alphas come first.
  for (std::size_t first = 0; first + 9 <= colors.size(); first += 5) {
    for (int length = 1; length <= 9; ++length) {
      // The clip shows columns 3 to 12. From {0, 0} a run of up to three pixels shows nothing,
      // from {7, 0} a long one loses its end, and from {12, 1} only the first pixel shows.
      for (const Point at : {Point{0, 0}, {3, 1}, {7, 0}, {12, 1}}) {
        const std::span<const Color> run{colors.data() + first, static_cast<std::size_t>(length)};
        const Paints paints{run};
        Image expected = ground;
        for (int x = 0; x < length; ++x) Surface{expected, clip}.fill({at.x + x, at.y, 1, 1}, run[x]);
        Image drawn = ground;
        Surface{drawn, clip}.fill_row(at, paints);
        ASSERT_EQ(drawn, expected) << "from " << first << ", " << length << " pixels at " << at.x << ", " << at.y;
        Image played = ground;
        Recording recording;
        Surface{played, clip, &recording}.fill_row(at, paints);
        recording.play(played, played.bounds());
        ASSERT_EQ(played, expected);
      }
    }
  }
}

/// Rows of every length, ragged at both ends, some of them empty, and the rest wholly opaque, all but opaque, or
/// translucent.
Picture ragged_picture(Random& random) {
  Image image{{random.between(1, 40), random.between(1, 24)}, Color{0, 0, 0, 0}};
  for (int y = 0; y < image.height(); ++y) {
    const int begin = random.between(0, image.width());
    // The end may equal the beginning, which leaves the row empty.
    const int end = random.between(begin, image.width());
    // A row opaque but for a few pixels shows whether a batch is taken for opaque only when it is.
    const int kind = random.between(0, 2);
    const auto any_alpha = [&] {
      if (kind == 0) return 255;
      if (kind == 1) return random.roll(8) == 1 ? 254 : 255;
      return random.between(0, 255);
    };
    for (int x = begin; x < end; ++x) {
      const int alpha = any_alpha();
      const auto channel = [&] { return static_cast<std::uint8_t>(random.between(0, alpha)); };
      image[{x, y}] = Color{channel(), channel(), channel(), static_cast<std::uint8_t>(alpha)};
    }
  }
  return Picture{image, {-random.between(0, image.width()), -random.between(0, image.height())}};
}

/// None at times, which leaves opaque pixels opaque; otherwise within 0 and 1 over any picture of ragged_picture().
Gradient any_light(Random& random) {
  if (random.roll(3) == 1) return {};
  const auto factor = [&] { return static_cast<float>(0.3 + 0.4 * random.fraction()); };
  // At most 0.15 of change over 40 columns and again over 24 rows, the largest picture there is:
  // 0.3 - 0.3 is 0 and 0.7 + 0.3 is 1.
  const auto slope = [&](int length) { return static_cast<float>((random.fraction() - 0.5) * 0.3 / length); };
  return {{factor(), factor(), factor(), factor()},
          {slope(40), slope(40), slope(40), slope(40)},
          {slope(24), slope(24), slope(24), slope(24)}};
}

/// What a browser draws, four pixels at a time, while it lasts.
struct FourAtATime {
  FourAtATime() { blit_eight_at_a_time(false); }
  ~FourAtATime() { blit_eight_at_a_time(true); }
  // A copy would turn eight at a time back on when it was destroyed, while the first was still in
  // use.
  FourAtATime(const FourAtATime&) = delete;
  FourAtATime& operator=(const FourAtATime&) = delete;
};

TEST(Blit, FourPixelsAtATimeDrawTheBytesThatEightDraw) {
  // The call turns the wider drawing on and answers whether the processor can do it. Without it
  // both sides of the comparison would be drawn alike.
  if (!blit_eight_at_a_time(true)) GTEST_SKIP() << "the processor draws only four pixels at a time";
  Random random{8};
  for (int scene = 0; scene < 200; ++scene) {
    // Pictures laid over each other on an odd width, across its edges, with and without gradients and quarters.
    struct Drawn {
      Picture picture;
      Point at;
      Rect clip;
      Gradient gradient;
      std::optional<Quarters> quarters;
    };
    std::vector<Drawn> blits;
    for (int count = 0; count < 6; ++count) {
      Drawn& blit = blits.emplace_back();
      blit.picture = ragged_picture(random);
      blit.at = {random.between(-20, 87), random.between(-15, 60)};
      // A width or height of 0 is possible, and such a clip must draw nothing either way.
      blit.clip = {random.between(-5, 60), random.between(-5, 40), random.between(0, 80), random.between(0, 50)};
      if (random.roll(3) == 1) {
        blit.quarters = Quarters{{random.between(1, 30), random.between(1, 20)},
                                 {any_light(random), any_light(random), any_light(random), any_light(random)}};
      } else {
        blit.gradient = any_light(random);
      }
    }
    // 67 columns leave three over after groups of eight and after groups of four.
    Image background{{67, 45}};
    for (Color& pixel : background) pixel = rgb(static_cast<std::uint32_t>(random.bits() & 0xffffff));
    const int band_rows = random.between(1, 7);
    const auto draw = [&](bool in_bands) {
      Image image = background;
      Recording recording;
      // The blits overlap and many pixels are translucent, so a recording has to play them in the
      // order in which they were made.
      for (const Drawn& blit : blits) {
        const Surface surface{image, blit.clip, in_bands ? &recording : nullptr};
        if (blit.quarters) {
          surface.blit(blit.picture, blit.at, *blit.quarters);
        } else {
          surface.blit(blit.picture, blit.at, blit.gradient);
        }
      }
      // The last band may reach below the image: with seven rows to a band, it starts at row 42
      // and ends past row 44.
      for (int top = 0; in_bands && top < image.height(); top += band_rows) {
        recording.play(image, {0, top, image.width(), band_rows});
      }
      return image;
    };

    const Image eight = draw(false);
    const Image eight_in_bands = draw(true);
    // Made only after both pictures that need eight at a time. It goes at the end of each scene,
    // even when an assertion leaves the test early, so the next scene starts with eight again.
    const FourAtATime four_at_a_time;
    ASSERT_TRUE(draw(false) == eight) << "scene " << scene;
    ASSERT_TRUE(draw(true) == eight) << "scene " << scene << ", in bands of " << band_rows << " rows";
    ASSERT_TRUE(eight_in_bands == eight) << "scene " << scene << ", in bands of " << band_rows << " rows";
  }
}

}  // namespace
}  // namespace tarnwick
