/*
 * Checks how names turn into sprites, when a fault is logged, and where a sprite's picture lies.
 * Most tests use a Stage, whose sprites read a temporary folder that the test fills first; one
 * uses a bare Sprites with an empty folder name. The log's fault count is read beside the returned
 * ids, so a silent failure and a reported one can be told apart.
 */
#include <gtest/gtest.h>

#include "host/view/picture.h"
#include "host/view/stage.h"

namespace tarnwick {
namespace {

TEST(Sprites, AMissingNameIsReportedOnce) {
  Stage stage;
  EXPECT_FALSE(stage.sprites.find("items/none"));
  EXPECT_EQ(stage.log.faults(), 0);
  EXPECT_FALSE(stage.sprites.image("items/none"));
  // The same path as in the call before, given in two parts; both calls together leave one fault.
  EXPECT_FALSE(stage.sprites.image("items/", "none"));
  EXPECT_EQ(stage.log.faults(), 1);
}

TEST(Sprites, ADamagedFileIsNoticedOnlyWhenDrawnAndDrawsNothing) {
  Stage stage;
  write_file(stage.folder.path() + "/broken.png", "not a picture");
  const SpriteId broken = stage.sprites.image("broken");
  EXPECT_EQ(stage.log.faults(), 0);
  const Image before = stage.screen;
  // Six drawing calls leave a single fault between them, and the default id is drawn as nothing
  // too.
  for (const SpriteId sprite : {broken, stage.sprites.lying(broken), SpriteId{}}) {
    stage.canvas().sprite_centered(sprite, {20, 20}, {.outline = palette::red});
    stage.canvas().tile(sprite, {0, 0, 9, 9});
  }
  EXPECT_EQ(stage.screen, before);
  EXPECT_EQ(stage.log.faults(), 1);
}

TEST(Sprites, WithoutAFolderEveryNameIsItsOwnSprite) {
  Log log;
  Sprites sprites{log, ""};
  const SpriteId wall = sprites.image("terrain/wall1/wallbrickEW");
  EXPECT_EQ(sprites.name(wall), "wall1/wallbrickEW");
  EXPECT_EQ(sprites.image("terrain/", "wall1/wallbrickEW"), wall);
  EXPECT_NE(sprites.image("terrain/grass01"), wall);
  EXPECT_TRUE(sprites.effect("blast"));
  EXPECT_EQ(log.faults(), 0);
}

TEST(Sprites, AnEffectHasAsManyFramesAsThereAreFiles) {
  Stage stage;
  for (const char* frame : {"effects/puff_01", "effects/puff_02", "effects/puff_03"}) stage.save(frame, Image{{2, 2}});
  const SpriteId puff = stage.sprites.effect("puff");
  EXPECT_EQ(stage.sprites.frame_count(puff), 3);
  // Frame numbers wrap round: 4 with three files comes to 1, counted from 0, so the second file.
  EXPECT_EQ(stage.sprites.name(stage.sprites.frame(puff, 4)), "puff_02");
  EXPECT_EQ(stage.log.faults(), 0);
}

TEST(Sprites, AStandingPictureKeepsItsFootingThroughTrimmingAndScaling) {
  Stage stage;
  Image post{{100, 200}};
  for (const Point p : Rect{46, 112, 8, 40}) post[p] = palette::red;
  const SpriteId sprite = stage.save("terrain/post", post);
  // The post covers x 46 to 54 and y 112 to 152, so its footing is (50, 152), the middle of its
  // lower edge.
  EXPECT_EQ(stage.sprites.picture(sprite, 2, Anchor::Ground).bounds(), (Rect{-4, -40, 8, 40}));
  EXPECT_EQ(stage.sprites.picture(sprite, 1, Anchor::Ground).bounds(), (Rect{-2, -20, 4, 20}));

  const Rect fallen = stage.sprites.picture(stage.sprites.lying(sprite), 2, Anchor::Ground).bounds();
  EXPECT_GT(fallen.w, fallen.h);
  EXPECT_TRUE(fallen.contains({0, 0}));
}

}  // namespace
}  // namespace tarnwick
