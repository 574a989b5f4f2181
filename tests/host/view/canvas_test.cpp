/*
 * Checks the pixels that Canvas leaves on the stage's screen: where clips and outlines end, how
 * colours mix, and that a shortcut for shadows cannot be seen. Expected places are in screen
 * pixels, while the drawing calls take units that the canvas scales and moves.
 */
#include <gtest/gtest.h>

#include "host/view/stage.h"

namespace tarnwick {
namespace {

constexpr Color red = rgb(0xff0000);
constexpr Color black = rgb(0);

TEST(Canvas, DrawsExactlyInsideItsClipWhateverTheWidth) {
  Stage stage;
  const SpriteId block = stage.save("items/block", Image{{40, 40}, red});
  for (int width = 0; width <= 9; ++width) {
    const Canvas canvas = stage.canvas(2).moved({3, 2});
    const Canvas clipped = canvas.clipped({1, 1, width, 3});
    const std::function<void()> ways[] = {[&] {
                                            clipped.fill({-50, -50, 500, 500}, red);
                                          },
                                          [&] {
                                            clipped.sprite(block, {-2, -2});
                                          },
                                          [&] {
                                            clipped.tile(block, {-7, -7, 90, 90});
                                          }};
    for (const auto& draw : ways) {
      stage.screen = Image{{32, 16}, black};
      draw();
      // The clip begins at (3 + 1) * 2 = 8 across and (2 + 1) * 2 = 6 down, and its three rows
      // become six. Width 0 must leave the screen black.
      const Rect expected{8, 6, 2 * width, 6};
      for (const Point p : stage.screen.bounds()) ASSERT_EQ(stage.screen[p], expected.contains(p) ? red : black);
    }
  }
}

TEST(Canvas, BlendsByAlphaAndKeepsTheScreenOpaque) {
  Stage stage;
  stage.canvas().fill({0, 0, 5, 1}, rgb(0x0000c8));
  stage.canvas().fill({0, 0, 5, 1}, red.faded(0.25));
  const Color mixed = stage.screen[{4, 0}];
  // A quarter of 255 is about 64 of red, and three quarters of 200 leave 150 of blue.
  EXPECT_NEAR(mixed.r, 64, 2);
  EXPECT_NEAR(mixed.b, 150, 2);
  EXPECT_EQ(mixed.a, 255);
}

TEST(Canvas, AnOutlineLeavesItsInsideAndItsRoundCornersAlone) {
  Stage stage;
  // Its last column is 50 and its last row 29, so the points below lie on the line, one pixel
  // inside it, one outside it, or in a corner that is rounded away.
  stage.canvas().outline({10, 10, 41, 20}, red, 6);
  for (const Point on : {Point{30, 10}, {30, 29}, {10, 20}, {50, 20}}) EXPECT_EQ(stage.screen[on], red);
  for (const Point off : {Point{10, 10}, {50, 29}, {30, 11}, {11, 20}, {51, 20}}) EXPECT_EQ(stage.screen[off], black);
}

TEST(Canvas, AShadowLeftOutUnderItsOpaqueCoverLeavesTheSamePicture) {
  Stage stage;
  for (const double scale : {1.0, 2.0, 3.0}) {
    for (const double radius : {0.0, 2.5, 7.0, 30.0}) {
      for (const Rect clip : {Rect{0, 0, 80, 60}, Rect{9, 7, 21, 30}}) {
        Image pictures[2];
        for (const bool covered : {false, true}) {
          stage.screen = Image{{240, 160}, rgb(0x405060)};
          const Canvas canvas = stage.canvas(scale).clipped(clip);
          const Rect rect{5, 4, 33, 19};
          // The radius given here must be that of the fill below, which must be opaque: a shadow
          // left out where the fill does not reach, as at the corners, would show. Radius 30 is
          // more than half of either side.
          canvas.shadow(rect, 4.5, palette::black.faded(0.55), covered ? std::optional{radius} : std::nullopt);
          canvas.fill_rounded(rect, radius, rgb(0x806040), rgb(0x203040));
          pictures[covered] = stage.screen;
        }
        ASSERT_EQ(pictures[0], pictures[1]) << scale << " " << radius;
      }
    }
  }
}

}  // namespace
}  // namespace tarnwick
