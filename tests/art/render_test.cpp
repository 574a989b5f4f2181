/*
 * Renders small models and measures the pixels: the size and place of the visible part, or the
 * colour in the middle.
 */
#include "art/model/render.h"

#include <gtest/gtest.h>

namespace tarnwick::art {
namespace {

constexpr Finish bare{.shadow = false, .outline = false};

Color middle_of(const Model& model) { return render_framed(model, {8, 8, {}, 40, front_view}, bare)[{4, 4}]; }

TEST(Rendering, ACellsFloorIsOneTileCentredOnTheAnchor) {
  const Image image = render_standing(box({}, {0.5, 0.5, 0.001}, plain(0x808080)), bare);
  const Rect tile = image.visible_bounds();
  EXPECT_NEAR(tile.w, 112, 2);
  EXPECT_NEAR(tile.h, 56, 2);
  EXPECT_NEAR(tile.x + tile.w / 2.0, image.width() / 2.0, 0.5);
  // The anchor lies 48 pixels above the lower edge.
  EXPECT_NEAR(tile.y + tile.h / 2.0, image.height() - 48, 0.5);
}

TEST(Rendering, AnIconIsFilledWhateverTheModelsSizeAndPlace) {
  // One rod is 400 times the size of the other and both lie away from the origin, yet they must
  // fill the same 66 pixels.
  for (const double size : {0.05, 20.0}) {
    const Model rod = limb({3, 1, 0}, {3, 1, 1}, 0.1, 0.2, plain(0x808080)).scaled(size);
    const Rect shown = render_icon(rod).visible_bounds();
    EXPECT_NEAR(shown.h, 66, 2) << size;
    EXPECT_NEAR(shown.x + shown.w / 2.0, 36, 1) << size;
  }
}

TEST(Rendering, CutsAndPaintMoveWithTheirModel) {
  const Model block = box({1, 0, 0}, {0.3, 0.3, 0.3}, plain(0xff0000));
  const Model core = cylinder({1, -1, 0}, {1, 1, 0}, 0.1, plain(0x0000ff));
  // Brings x from 1 to -1, then to -2, then to 0, the middle of the picture. A cut or paint left
  // behind would miss it.
  const auto centred = [](const Model& model) { return model.turned(180).scaled(2).moved({2, 0, 0}); };
  EXPECT_GT(middle_of(centred(block)).r, 150);
  // The core is longer than the block, so the cut goes right through and leaves the middle clear.
  EXPECT_EQ(middle_of(centred(block.cut(core))).a, 0);
  EXPECT_GT(middle_of(centred(block.painted(core))).b, 150);
}

}  // namespace
}  // namespace tarnwick::art
