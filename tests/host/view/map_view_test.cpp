#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "host/view/bands.h"
#include "host/view/minimap_view.h"
#include "host/view/stage.h"

namespace tarnwick {
namespace {

constexpr Color grey = rgb(0xc8c8c8);

/// Its feet are on the centre of its cell.
Image standing_block(Size size, Color color) { return Image{size, color}.cropped({0, 0, size.w, size.h + 48}); }

Color above(const Stage& stage, Point cell, double height) {
  return stage.screen[stage.camera.to_pixels(stage.camera.world_point(cell) - Spot{0, height})];
}

TEST(MapView, GroundShowsNoSeamsAndHillsNoHoles) {
  Stage stage;
  stage.lay_ground(grey);
  stage.light.set_enabled(false);
  stage.draw();
  const Color first = stage.screen[{0, 0}];
  for (const Color pixel : stage.screen) ASSERT_EQ(pixel, first);

  for (const Point cell : stage.map.bounds()) stage.map.set_level(cell, (cell.x * 7 + cell.y * 3) % 5 * 1.5);
  stage.camera.zoom_by(1.13, {});
  stage.draw();
  for (const Color pixel : stage.screen) ASSERT_GT(pixel.r, 20);
}

/// Hilly ground of two patterned kinds, with trees, seen through a camera that has zoomed in and out.
struct Woods : Stage {
  explicit Woods(const std::vector<double>& zooms) {
    Image pattern{{448, 224}};
    for (const Point p : pattern.bounds()) {
      pattern[p] = {static_cast<std::uint8_t>(p.x * 7 % 256), static_cast<std::uint8_t>(p.y * 13 % 256), 90};
    }
    const Tile grass{save("terrain/grass", pattern), GroundKind::Grass};
    const Tile dirt{save("terrain/dirt", Image{{448, 224}, rgb(0x806040)}), GroundKind::Grass};
    const SpriteId tree = save("terrain/tree", standing_block({30, 80}, rgb(0x208020)));
    for (const Point cell : map.bounds()) {
      map.set_tile(cell, (cell.x + 2 * cell.y) % 5 == 0 ? dirt : grass);
      map.set_level(cell, (cell.x * 7 + cell.y * 3) % 5 * 0.5);
      if ((cell.x * 3 + cell.y) % 11 == 0) put(cell, Layer::Object, tree);
    }
    put(middle, Layer::Creature, save("creatures/imp", standing_block({40, 90}, rgb(0xc0c0ff))))->outline =
        Outline::Hostile;
    light.set_enabled(false);
    screen = Image{{640, 400}, rgb(0)};
    camera.set_viewport(screen.size(), 1);
    camera.center_on(middle);
    for (const double zoom : zooms) camera.zoom_by(zoom, Point{320, 200});
  }
};

TEST(MapView, AZoomIsDrawnRoughlyWithoutGapsAndThenSharpenedAsIfDrawnAfresh) {
  Woods zoomed{{}};
  Milliseconds now = 0;
  const auto frame = [&](MapView::Sharpening sharpening = MapView::Sharpening::OverFrames) {
    zoomed.screen = Image{zoomed.screen.size(), rgb(0)};
    zoomed.view.draw(zoomed.canvas(), now += 16, sharpening);
  };
  frame();
  for (const double zoom : {1.1, 1.1, 1 / 1.15}) {
    zoomed.camera.zoom_by(zoom, Point{320, 200});
    frame();
    for (const Color pixel : zoomed.screen) ASSERT_GT(std::max({pixel.r, pixel.g, pixel.b}), 20);
    ASSERT_EQ(zoomed.view.next_change(), now + 150);
  }
  const Image rough = zoomed.screen;

  Woods afresh{{1.1, 1.1, 1 / 1.15}};
  afresh.view.draw(afresh.canvas(), 0);
  EXPECT_NE(rough, afresh.screen);
  int frames = 0;
  for (now += 150; zoomed.view.next_change() && frames < 100; ++frames) frame();
  EXPECT_GT(frames, 1);
  EXPECT_EQ(zoomed.screen, afresh.screen);

  // Drawn for a picture of the screen, a zoom is sharp at once.
  for (const double zoom : {1 / 1.1, 1 / 1.1, 1.15}) zoomed.camera.zoom_by(zoom, Point{320, 200});
  frame(MapView::Sharpening::AtOnce);
  Woods back{{1.1, 1.1, 1 / 1.15, 1 / 1.1, 1 / 1.1, 1.15}};
  back.view.draw(back.canvas(), 0);
  EXPECT_EQ(zoomed.screen, back.screen);
}

/// Whether the pixel, or one beside it, has that colour: scaling puts each picture's pixel within one of its place.
bool shows_near(const Image& image, Point pixel, Color color) {
  for (const Point offset : Rect{-1, -1, 3, 3}) {
    if (image.bounds().contains(pixel + offset) && image[pixel + offset] == color) return true;
  }
  return false;
}

TEST(MapView, APinchShowsTheFrameBeforeItScaledAboutTheFingersAndDrawsOnlyWhatItBringsIn) {
  constexpr Point fingers{280, 180};
  constexpr Color bat_color = rgb(0xff00ff);
  const auto add_bat = [](Woods& woods) {
    woods.put(Stage::middle + Point{1, 0}, Layer::Creature,
              woods.save("creatures/bat", standing_block({20, 30}, bat_color)));
  };
  Woods pinched{{}};
  Bands bands{3};
  Milliseconds now = 0;
  // Panels were drawn over the last frame, and each pixel of the map is drawn again. The interface's units are not
  // the map's pixels.
  constexpr Color panel_color = rgb(0x00ffff);
  const auto frame = [&] {
    for (Color& pixel : pinched.screen) pixel = panel_color;
    pinched.view.draw(pinched.canvas(2), now += 16, MapView::Sharpening::OverFrames, &bands);
  };
  pinched.view.expect_zoom(true);
  frame();
  const Image before = pinched.screen;
  const int step_before = pinched.camera.pixel_step();
  // It lands by the fingers, where the frame held is shown throughout: what comes during the pinch waits for the
  // zoom to settle.
  add_bat(pinched);
  // Not so far out that the small map no longer fills the screen.
  const std::vector<double> zooms{1.1, 1 / 1.1, 1 / 1.1, 1 / 1.1};
  for (const double zoom : zooms) {
    pinched.camera.zoom_by(zoom, fingers);
    frame();
    // Until it is zoomed out beyond it, the frame before is all that is shown. Beyond, the map brought in is held
    // with it and scaled again at the next step, which leaves it a pixel or two astray.
    const double growth = static_cast<double>(pinched.camera.pixel_step()) / step_before;
    for (const Point away : {Point{0, 0}, {30, 0}, {-20, 10}, {10, -25}, {-40, -30}}) {
      const Point was = rounded(to_spot(fingers) + to_spot(away) * (1 / growth));
      ASSERT_TRUE(growth < 1 || shows_near(pinched.screen, fingers + away, before[was])) << growth;
    }
    for (const Color pixel : pinched.screen) {
      ASSERT_NE(pixel, bat_color);
      ASSERT_NE(pixel, panel_color);
      // A zoom out draws the map brought in round the frame held.
      ASSERT_GT(std::max({pixel.r, pixel.g, pixel.b}), 20);
    }
  }

  // Once the fingers lift, which draws a frame, the map is drawn afresh and sharpened, with all that came meanwhile.
  pinched.view.expect_zoom(false);
  now += 150;
  do frame();
  while (pinched.view.next_change());
  Woods afresh{{}};
  for (const double zoom : zooms) afresh.camera.zoom_by(zoom, fingers);
  add_bat(afresh);
  afresh.view.draw(afresh.canvas(2), 0);
  EXPECT_EQ(pinched.screen, afresh.screen);
}

/// The woods drawn a frame at a time on three threads, with two fingers on the screen or not.
struct Pinching : Woods {
  Pinching() : Woods{{}} {}
  void frame(bool fingers) {
    view.expect_zoom(fingers);
    view.draw(canvas(), now += 16, MapView::Sharpening::OverFrames, &bands);
  }
  Bands bands{3};
  Milliseconds now = 0;
};

TEST(MapView, FingersThatPinchedAndRestHoldTheFrameScaledUntilTheyLift) {
  constexpr Color bat_color = rgb(0xff00ff);
  const auto add_bat = [](Woods& woods) {
    woods.put(Stage::middle + Point{1, 0}, Layer::Creature,
              woods.save("creatures/bat", standing_block({20, 30}, bat_color)));
  };
  const auto shows = [](const Image& screen, Color color) {
    for (const Color pixel : screen) {
      if (pixel == color) return true;
    }
    return false;
  };
  Pinching pinched;
  pinched.frame(true);
  add_bat(pinched);
  pinched.camera.zoom_by(1.1, Point{320, 200});
  pinched.frame(true);
  const Image scaled = pinched.screen;
  // Long after the last step, the fingers still rest: nothing is drawn anew, nor wanted.
  pinched.now += 400;
  pinched.frame(true);
  EXPECT_EQ(pinched.screen, scaled);
  EXPECT_FALSE(shows(pinched.screen, bat_color));
  EXPECT_EQ(pinched.view.next_change(), std::nullopt);
  // They lift at once after a step, and the map is drawn afresh, at once and in the frames after.
  pinched.camera.zoom_by(1 / 1.1, Point{320, 200});
  pinched.frame(true);
  pinched.frame(false);
  EXPECT_TRUE(shows(pinched.screen, bat_color));
  for (int frames = 0; pinched.view.next_change() && frames < 100; ++frames) pinched.frame(false);
  Woods afresh{{1.1, 1 / 1.1}};
  add_bat(afresh);
  afresh.view.draw(afresh.canvas(), 0);
  EXPECT_EQ(pinched.screen, afresh.screen);

  // Two fingers that drag and never zoom show the map as it is.
  constexpr Color rat_color = rgb(0xffff00);
  pinched.put(Stage::middle + Point{0, 1}, Layer::Creature,
              pinched.save("creatures/rat", standing_block({20, 20}, rat_color)));
  pinched.camera.center_on(Stage::middle + Point{1, 1});
  pinched.now += 400;
  pinched.frame(true);
  EXPECT_TRUE(shows(pinched.screen, rat_color));
}

TEST(MapView, WhatAPinchScalesRoughlyAndOnceTheFingersLiftEverythingSharpIsMadeOnAllTheThreads) {
  Pinching pinched;
  pinched.frame(true);
  // Out, so that the trees and the outlined imp that it brings in are scaled roughly.
  const std::int64_t before = pinched.sprites.made_one_by_one();
  for (int frame = 0; frame < 3; ++frame) {
    pinched.camera.zoom_by(1 / 1.04, Point{320, 200});
    pinched.frame(true);
  }
  EXPECT_EQ(pinched.sprites.made_one_by_one(), before);
  pinched.camera.zoom_by(1.1, Point{320, 200});
  pinched.frame(true);
  // A tap by the outlined imp makes its picture at the new scale, but not its outline.
  pinched.cell_tapped({320, 180});
  const std::int64_t made = pinched.sprites.made_one_by_one();
  pinched.frame(false);
  for (int frames = 0; pinched.view.next_change() && frames < 100; ++frames) pinched.frame(false);
  EXPECT_EQ(pinched.sprites.made_one_by_one(), made);
}

/// Tall trees of kinds of their own round the middle, whose pictures at a new scale take more than a frame's share to
/// make.
void plant_tall_trees(Woods& woods, int kinds) {
  for (int kind = 0; kind < kinds; ++kind) {
    const Color leaves{40, static_cast<std::uint8_t>(120 + 8 * kind), 40};
    const SpriteId tree = woods.save(fmt::format("terrain/oak{}", kind), standing_block({160, 320}, leaves));
    woods.put(Stage::middle + Point{kind % 4 - 2, kind / 4 + 1}, Layer::Object, tree);
  }
}

TEST(MapView, OnceFingersLiftEachFrameMakesAShareOfWhatTheNewScaleWantsCoversTheScreenAndEndsAsIfDrawnAfresh) {
  constexpr int kinds = 12;
  const std::vector<double> zooms{1.1, 1.1, 1.1, 1.1};
  // Drawn on one thread and on three, frame by frame, to the same bytes.
  Bands one{1};
  Bands three{3};
  std::vector<Image> frames_by_one;
  for (Bands* bands : {&one, &three}) {
    SCOPED_TRACE(testing::Message() << bands->threads() << " threads");
    Woods pinched{{}};
    plant_tall_trees(pinched, kinds);
    Milliseconds now = 0;
    const auto frame = [&](bool fingers) {
      pinched.screen = Image{pinched.screen.size(), rgb(0)};
      pinched.view.expect_zoom(fingers);
      pinched.view.draw(pinched.canvas(), now += 16, MapView::Sharpening::OverFrames, bands);
    };
    frame(true);
    for (const double zoom : zooms) {
      pinched.camera.zoom_by(zoom, Point{320, 200});
      frame(true);
    }
    const std::int64_t one_by_one = pinched.sprites.made_one_by_one();
    std::vector<Image> frames;
    int frames_making_pictures = 0;
    std::int64_t first_share = 0;
    for (int after = 0; (after == 0 || pinched.view.next_change()) && after < 100; ++after) {
      const std::int64_t pictures = pinched.sprites.pictures_made();
      const std::int64_t patterns = pinched.sprites.patterns_made();
      frame(false);
      const std::int64_t made = pinched.sprites.pictures_made() - pictures;
      // The first frame after the lift makes nothing, and none makes all the trees or more than a pattern. The shares
      // are alike, so none makes more trees than the first that makes any: one that did would be making at once what
      // the frames before it left undone.
      if (after == 0) {
        ASSERT_EQ(made + pinched.sprites.patterns_made() - patterns, 0);
      }
      if (first_share == 0) first_share = made;
      ASSERT_LE(made, kinds / 2) << after;
      ASSERT_LE(made, first_share) << after;
      ASSERT_LE(pinched.sprites.patterns_made() - patterns, 1) << after;
      frames_making_pictures += made > 0 ? 1 : 0;
      for (const Color pixel : pinched.screen) ASSERT_GT(std::max({pixel.r, pixel.g, pixel.b}), 20) << after;
      frames.push_back(pinched.screen);
    }
    EXPECT_GE(frames_making_pictures, 2);
    // Once all is sharp, the still screen asks for no more frames.
    EXPECT_EQ(pinched.view.next_change(), std::nullopt) << frames.size() << " frames";
    EXPECT_EQ(pinched.sprites.made_one_by_one(), one_by_one);
    // Roughly at first, the trees' pictures scaled from the scale before.
    EXPECT_NE(frames.front(), frames.back());
    Woods afresh{zooms};
    plant_tall_trees(afresh, kinds);
    afresh.view.draw(afresh.canvas(), 0);
    EXPECT_EQ(frames.back(), afresh.screen);
    if (bands == &one) {
      frames_by_one = std::move(frames);
    } else {
      ASSERT_EQ(frames.size(), frames_by_one.size());
      for (std::size_t at = 0; at < frames.size(); ++at) ASSERT_TRUE(frames[at] == frames_by_one[at]) << at;
    }
  }
}

TEST(MapView, AZoomOutPaintsWhatItBringsInRoughlyAtAStepKeptForAWhileAndSharplyOnceItSettles) {
  // From as close as the camera comes, and not so far out that the small map no longer fills the screen, by fingers
  // or by a wheel. A wheel's zoom ends where the step painted at first changes, so that what was painted roughly then
  // is at the camera's step, or further on, or past it and back. A pinch draws what it brings in at a coarser step,
  // whose painting step changes elsewhere: for fingers, these are a short pinch, a long one and one that turns back.
  enum class End { AtTheFirstChange, FurtherOn, PastItAndBack };
  for (const bool fingers : {true, false}) {
    for (const End end : {End::AtTheFirstChange, End::FurtherOn, End::PastItAndBack}) {
      SCOPED_TRACE(testing::Message() << (fingers ? "fingers, " : "a wheel, ") << static_cast<int>(end));
      Pinching zoomed;
      std::vector<double> zooms{3};
      const auto zoom = [&](double factor) {
        zooms.push_back(factor);
        zoomed.camera.zoom_by(factor, Point{320, 200});
        zoomed.frame(fingers);
      };
      zoomed.camera.zoom_by(zooms.front(), Point{320, 200});
      zoomed.frame(fingers);
      const int first_step = zoomed.camera.pixel_step();
      const std::int64_t patterns = zoomed.sprites.patterns_made();
      std::set<int> steps;
      while (zooms.size() < 12) {
        zoom(1 / 1.03);
        steps.insert(zoomed.camera.pixel_step());
        // What it brings in is painted at another step, and stretched to this one without gaps.
        for (const Color pixel : zoomed.screen) ASSERT_GT(std::max({pixel.r, pixel.g, pixel.b}), 20);
        if (end != End::FurtherOn && 5 * zoomed.camera.pixel_step() < 4 * first_step) break;
      }
      // Each of those steps would have needed both of the ground's patterns made anew.
      ASSERT_GE(steps.size(), end == End::FurtherOn ? 8U : 5U);
      if (end == End::PastItAndBack) {
        for (const double factor : {1 / 1.05, 1 / 1.05, 1.05, 1.05}) zoom(factor);
      }
      EXPECT_EQ(zoomed.sprites.patterns_made(), patterns);

      // A wheel's zoom settles once it has rested a while, a pinch's once the fingers lift.
      if (!fingers) zoomed.now += 150;
      zoomed.frame(false);
      for (int frames = 0; zoomed.view.next_change() && frames < 100; ++frames) zoomed.frame(false);
      Woods afresh{zooms};
      afresh.view.draw(afresh.canvas(), 0);
      EXPECT_EQ(zoomed.screen, afresh.screen);
    }
  }
}

/// Whether the pixel, or one within `reach` of it, has that colour.
bool shows_within(const Image& image, Point pixel, Color color, int reach) {
  for (const Point offset : Rect{-reach, -reach, 2 * reach + 1, 2 * reach + 1}) {
    if (image.bounds().contains(pixel + offset) && image[pixel + offset] == color) return true;
  }
  return false;
}

TEST(MapView, WhatAPinchOutBringsInIsDrawnCoarselyInItsPlaceAndWhatAWheelBringsInAtTheCamerasStep) {
  constexpr double out = 1 / 1.1;
  for (const bool fingers : {true, false}) {
    Pinching zoomed;
    zoomed.camera.zoom_by(2, Point{320, 200});
    zoomed.frame(fingers);
    std::vector<double> zooms{2};
    for (int frame = 0; frame < 3; ++frame) {
      zooms.push_back(out);
      zoomed.camera.zoom_by(out, Point{320, 200});
      zoomed.frame(fingers);
    }
    Woods afresh{zooms};
    afresh.view.draw(afresh.canvas(), 0);
    // As the shading tints them, halfway up a trunk.
    Color tree_color;
    for (const Point cell : afresh.map.bounds()) {
      const Point trunk = afresh.camera.to_pixels(afresh.camera.world_point(cell) - Spot{0, 30});
      if ((cell.x * 3 + cell.y) % 11 == 0 && afresh.screen.bounds().contains(trunk)) tree_color = afresh.screen[trunk];
    }
    // What lies beyond the frame held as the zoom began was brought in, a band at each step.
    const double shrunk = std::pow(out, 3);
    const Rect held{static_cast<int>(std::ceil(320 * (1 - shrunk))), static_cast<int>(std::ceil(200 * (1 - shrunk))),
                    static_cast<int>(640 * shrunk) - 1, static_cast<int>(400 * shrunk) - 1};
    int brought = 0;
    int repeated = 0;
    int trees = 0;
    for (const Point pixel : zoomed.screen.bounds()) {
      if (held.contains(pixel) || pixel.x == 0) continue;
      ++brought;
      repeated += zoomed.screen[pixel] == zoomed.screen[pixel - Point{1, 0}] ? 1 : 0;
      // The trees stand where they would be drawn afresh, scaled again by a step or two since: what is drawn
      // coarsely lies within a coarse pixel of its place.
      const bool tree_drawn = zoomed.screen[pixel] == tree_color;
      const bool tree_afresh = afresh.screen[pixel] == tree_color;
      trees += tree_afresh ? 1 : 0;
      ASSERT_TRUE(!tree_drawn || shows_within(afresh.screen, pixel, tree_color, 3)) << pixel.x << "," << pixel.y;
      ASSERT_TRUE(!tree_afresh || shows_within(zoomed.screen, pixel, tree_color, 3)) << pixel.x << "," << pixel.y;
    }
    ASSERT_GT(trees, 500);
    // At half the step, about every other pixel repeats the one before it.
    const double share = static_cast<double>(repeated) / brought;
    if (fingers) {
      EXPECT_GT(share, 0.4);
    } else {
      EXPECT_LT(share, 0.3);
    }
  }
}

TEST(MapView, WhatAZoomLeftRoughIsSharpenedOnlyWhileNoFingersRestThatMayZoomAgain) {
  Pinching pinched;
  pinched.frame(true);
  pinched.camera.zoom_by(1.2, Point{320, 200});
  pinched.frame(true);
  // Once they lift, the zoom has settled, before a frame is drawn.
  pinched.view.expect_zoom(false);
  EXPECT_EQ(pinched.view.next_change(), pinched.now);
  pinched.frame(false);
  pinched.frame(false);
  ASSERT_NE(pinched.view.next_change(), std::nullopt);
  // Two fingers land again and rest: nothing is sharpened, nor is any frame wanted for it.
  pinched.frame(true);
  const Image resting = pinched.screen;
  EXPECT_EQ(pinched.view.next_change(), std::nullopt);
  pinched.now += 400;
  pinched.frame(true);
  EXPECT_EQ(pinched.screen, resting);
  // They lift, and frames are wanted again until the map is as if drawn afresh.
  pinched.view.expect_zoom(false);
  EXPECT_NE(pinched.view.next_change(), std::nullopt);
  int frames = 0;
  for (; pinched.view.next_change() && frames < 100; ++frames) pinched.frame(false);
  EXPECT_GT(frames, 1);
  Woods afresh{{1.2}};
  afresh.view.draw(afresh.canvas(), 0);
  EXPECT_EQ(pinched.screen, afresh.screen);
}

/// The woods by torchlight, still fading in, on a screen of that size.
struct LitWoods : Woods {
  explicit LitWoods(Size size) : Woods{{}} {
    for (const Point cell : map.bounds()) minimap.reveal(cell);
    torch->lit = true;
    light.set_enabled(true);
    light.set_ambient(0);
    light.set_view_point(middle);
    light.update();
    screen = Image{size, rgb(0)};
    camera.set_viewport(size, 1);
    // Small cells are quick to paint, and the whole map is in sight.
    camera.zoom_by(0.4, {});
    camera.center_on(middle);
  }

  std::shared_ptr<LightSource> torch = light.add_source(middle, 3);
};

TEST(MapView, BandsDrawTheFrameThatOneThreadDrawsWhileWalkingAndZooming) {
  Bands bands{5};
  for (const Size size : {Size{1280, 720}, {1920, 1080}, {2560, 1440}, {3840, 2160}}) {
    LitWoods alone{size};
    LitWoods banded{size};
    for (int frame = 0; frame < 4; ++frame) {
      for (LitWoods* woods : {&alone, &banded}) {
        if (frame >= 2) woods->camera.zoom_by(1.3, {size.w / 3, size.h / 2});
        woods->camera.look_at(to_spot(flat_point(Stage::middle)) + to_spot(flat_point({1, 0})) * (frame * 0.37));
        woods->view.draw(woods->canvas(), woods->now += 16, MapView::Sharpening::OverFrames,
                         woods == &banded ? &bands : nullptr);
      }
      ASSERT_TRUE(alone.screen == banded.screen) << size.w << "x" << size.h << ", frame " << frame;
    }
  }
}

TEST(MapView, BandsDrawWhatAZoomOutBringsInAsOneThreadDoes) {
  Bands bands{3};
  Woods alone{{3}};
  Woods banded{{3}};
  for (int frame = 0; frame < 6; ++frame) {
    for (Woods* woods : {&alone, &banded}) {
      if (frame > 0) woods->camera.zoom_by(1 / 1.1, {320, 200});
      woods->view.draw(woods->canvas(), 16 * frame, MapView::Sharpening::OverFrames,
                       woods == &banded ? &bands : nullptr);
    }
    ASSERT_TRUE(alone.screen == banded.screen) << "frame " << frame;
  }
}

/// Flat woods by torchlight with only the ground round the torch explored, and changes to make to them.
struct DarkWoods : Woods {
  DarkWoods() : Woods{{}} {
    // On flat ground a cell looks the same at every zoom, so nothing but the zoom tells its pictures apart.
    for (const Point cell : map.bounds()) map.set_level(cell, 0);
    for (const Point cell : Rect{middle.x - 2, middle.y - 2, 5, 5}) minimap.reveal(cell);
    torch->lit = true;
    light.set_enabled(true);
    light.set_view_point(middle);
    light.update();
    camera.zoom_by(0.5, {});
    camera.center_on(middle);
  }

  /// Out of sight, the ground turns to sand, and a cell of it is dug away.
  void change() {
    const Tile sand{save("terrain/sand", Image{{448, 224}, rgb(0xe0d090)}), GroundKind::Grass};
    for (const Point cell : map.bounds()) {
      if (cell.x + cell.y > 30) map.set_tile(cell, sand);
    }
    map.set_tile({12, 0}, std::nullopt);
  }

  /// All of it comes into view while the camera zooms.
  void explore() {
    for (const Point cell : map.bounds()) minimap.reveal(cell);
    light.update();
    camera.zoom_by(1.2, {320, 200});
  }

  std::shared_ptr<LightSource> torch = light.add_source(middle, 3);
};

TEST(MapView, GroundPaintedAheadIsShownAsIfPaintedWhenItCameIntoView) {
  // Only a frame drawn in bands paints ahead.
  Bands bands{3};
  DarkWoods alone;
  DarkWoods banded;
  for (int frame = 0; frame < 40; ++frame) {
    for (DarkWoods* woods : {&alone, &banded}) {
      if (frame == 12) woods->change();
      if (frame == 20) woods->explore();
      woods->view.draw(woods->canvas(), woods->now += 40, MapView::Sharpening::OverFrames,
                       woods == &banded ? &bands : nullptr);
    }
    ASSERT_TRUE(alone.screen == banded.screen) << "frame " << frame;
  }
}

TEST(MapView, TorchlightIsWarmAndFallsOffSmoothlyIntoColdMemoryAndBlackness) {
  Stage stage;
  stage.lay_ground(grey);
  stage.camera.zoom_by(0.5, {120, 80});
  for (const Point cell : Rect{0, 10, 11, 10}) stage.minimap.reveal(cell);
  const auto torch = stage.light.add_source(Stage::middle, 3);
  torch->lit = true;
  stage.light.set_opacity_test(
      [](Point cell) { return cell.x == 12 || cell.y == 12 ? Passage::Blocked : Passage::Clear; });
  stage.light.set_ambient(0);
  stage.light.set_view_point(Stage::middle);
  stage.light.update();
  stage.draw();

  const Color lit = above(stage, Stage::middle, 0);
  const Color remembered = above(stage, {6, 14}, 0);
  EXPECT_GT(lit.r, lit.b);
  EXPECT_GT(remembered.b, remembered.r);
  EXPECT_LT(remembered.b, lit.b);
  EXPECT_LT(above(stage, {14, 6}, 0).b, 4);
  for (const Point p : Rect{0, 60, 239, 40}) ASSERT_NEAR(stage.screen[p].r, (stage.screen[p + Point{1, 0}].r), 24);
}

TEST(MapView, APassageThroughTheVoidIsLitToItsEdges) {
  Stage stage;
  stage.lay_ground(grey);
  for (const Point cell : stage.map.bounds()) {
    if (cell.y != Stage::middle.y) stage.map.set_tile(cell, std::nullopt);
  }
  stage.light.set_view_point(Stage::middle);
  stage.light.update();
  stage.draw();
  EXPECT_GT(above(stage, Stage::middle, 10).r, 150);
}

TEST(MapView, RockRisesBehindACaveFloorButNotBeforeItNorBesideTheForest) {
  Stage stage;
  stage.camera.zoom_by(0.5, {120, 80});
  stage.lay_ground(rgb(0x40c040));
  stage.save("terrain/cliff2", Image{{112, 112}, rgb(0xc04040)});
  for (const Point cell : stage.map.bounds()) {
    if (cell.y < 9 || cell.y > 11) stage.map.set_tile(cell, std::nullopt);
  }
  const auto wall_in = [&](WallSet wall) {
    for (const Point cell : stage.map.bounds()) stage.map.set_wall(cell, wall);
    stage.light.set_enabled(false);
    stage.draw();
  };
  wall_in(WallSet::Stone);
  const Color behind = above(stage, {10, 8}, 30);
  EXPECT_GT(behind.r, 2 * behind.g);
  const Color over_the_floor = above(stage, {10, 11}, 6);
  EXPECT_GT(over_the_floor.g, 2 * over_the_floor.r);

  wall_in(WallSet::Earth);
  EXPECT_LT(above(stage, {10, 8}, 30).r, 4);
}

TEST(MapView, BandsDrawTheRockOfACaveThatOneThreadDrawsWhileWalkingAndZooming) {
  Bands bands{3};
  const auto cave = [](Stage& stage) {
    stage.lay_ground(rgb(0x808078));
    Image stone{{112, 112}};
    for (const Point p : stone.bounds()) {
      stone[p] = {static_cast<std::uint8_t>(p.x * 9 % 256), static_cast<std::uint8_t>(p.y * 5 % 256), 70};
    }
    stage.save("terrain/cliff2", stone);
    for (const Point cell : stage.map.bounds()) {
      stage.map.set_wall(cell, WallSet::Stone);
      stage.map.set_level(cell, (cell.x + cell.y) % 3 * 0.5);
      if ((cell.x * 7 + cell.y * 3) % 5 == 0) stage.map.set_tile(cell, std::nullopt);
    }
    stage.light.set_enabled(false);
    stage.camera.zoom_by(0.6, {});
  };
  Stage alone;
  Stage banded;
  cave(alone);
  cave(banded);
  // In and out, and then settled.
  for (int frame = 0; frame < 30; ++frame) {
    for (Stage* stage : {&alone, &banded}) {
      if (frame >= 3 && frame < 9) stage->camera.zoom_by(frame < 6 ? 1.2 : 1 / 1.25, {120, 80});
      if (frame < 9) {
        stage->camera.look_at(to_spot(flat_point(Stage::middle)) + to_spot(flat_point({1, 0})) * (frame * 0.6));
      }
      stage->view.draw(stage->canvas(), stage->now += frame == 9 ? 200 : 16, MapView::Sharpening::OverFrames,
                       stage == &banded ? &bands : nullptr);
    }
    ASSERT_TRUE(alone.screen == banded.screen) << "frame " << frame;
  }
  ASSERT_EQ(banded.view.next_change(), std::nullopt);
  Stage afresh;
  cave(afresh);
  afresh.camera.look_at(banded.camera.focus());
  for (int zoom = 0; zoom < 3; ++zoom) afresh.camera.zoom_by(1.2, {120, 80});
  for (int zoom = 0; zoom < 3; ++zoom) afresh.camera.zoom_by(1 / 1.25, {120, 80});
  afresh.camera.look_at(banded.camera.focus());
  afresh.view.draw(afresh.canvas(), 0);
  EXPECT_TRUE(afresh.screen == banded.screen);
}

TEST(MapView, ACreatureShowsThroughATreeButOnlyWhileInSight) {
  Stage stage;
  stage.lay_ground(rgb(0));
  stage.put(Stage::middle, Layer::Creature, stage.save("creatures/imp", standing_block({40, 90}, rgb(0xff0000))));
  stage.put({11, 11}, Layer::Object, stage.save("terrain/tree", standing_block({80, 200}, rgb(0x00ff00))));
  stage.light.set_view_point({9, 9});
  stage.light.update();
  stage.draw();
  EXPECT_GT(above(stage, Stage::middle, 20).r, 100);
  EXPECT_GT(above(stage, Stage::middle, 20).g, 40);

  stage.light.set_view_point({0, 0});
  stage.draw();
  EXPECT_EQ(above(stage, Stage::middle, 20).r, 0);
  EXPECT_GT(above(stage, Stage::middle, 20).g, 40);
}

TEST(MapView, ATapOnATallPictureMeansTheThingDrawnThereAndNotTheFloorBehind) {
  Stage stage;
  stage.lay_ground(grey);
  stage.light.set_enabled(false);
  const SpriteId tall = stage.save("creatures/ogre", standing_block({40, 90}, rgb(0xff0000)));
  const auto tap = [&](Point cell) { return stage.cell_tapped(stage.camera.screen_point(cell)); };
  stage.put(Stage::middle, Layer::Creature, tall);
  stage.put({13, 13}, Layer::Creature, tall);
  stage.put({14, 14}, Layer::Creature, tall);
  stage.put({10, 6}, Layer::Portal, tall);
  stage.put({7, 13}, Layer::Object, tall);
  stage.put({6, 6}, Layer::Cursor, tall);
  stage.put({16, 8}, Layer::Portal, tall)->set_tag(Tag::SecretDoor);
  stage.put({4, 16}, Layer::Creature, tall)->set_tag(Tag::MainParty);

  EXPECT_EQ(tap({9, 9}), Stage::middle);
  EXPECT_EQ(tap({9, 11}), (Point{9, 11})) << "beside the picture";
  EXPECT_EQ(tap({9, 5}), (Point{10, 6})) << "a door";
  EXPECT_EQ(tap({13, 13}), (Point{14, 14})) << "the one in front";
  EXPECT_EQ(tap({6, 12}), (Point{7, 13})) << "furniture";
  EXPECT_EQ(tap({5, 5}), (Point{5, 5})) << "a cursor";
  EXPECT_EQ(tap({15, 7}), (Point{16, 8})) << "a secret door, as the wall that it looks like";
  EXPECT_EQ(tap({3, 15}), (Point{4, 16})) << "a hero, with nobody behind him";

  stage.light.set_enabled(true);
  stage.light.set_ambient(0);
  stage.light.set_view_point({0, 19});
  stage.light.update();
  for (const Point cell : Rect{8, 4, 4, 4}) stage.minimap.reveal(cell);
  EXPECT_EQ(tap({9, 9}), (Point{9, 9})) << "a creature out of sight";
  EXPECT_EQ(tap({9, 5}), (Point{10, 6})) << "a door that was seen";
}

// A wall is drawn see-through while it would hide somebody, and then the player taps what he sees through it.
TEST(MapView, AWallHidesWhatStandsBehindItExceptSomebodySeenThroughIt) {
  Stage stage;
  stage.lay_ground(grey);
  stage.light.set_enabled(false);
  const auto above = [&](Point cell, double units) {
    return stage.camera.screen_point(cell) - Point{0, round_int(units * stage.camera.pixels_per_unit())};
  };
  const auto tap = [&](Point cell, double units_up) { return stage.cell_tapped(above(cell, units_up)); };
  // 75 units tall, 25 and 130.
  const SpriteId wall = stage.save("terrain/wall", standing_block({112, 150}, rgb(0x806040)));
  stage.put({10, 10}, Layer::Wall, wall);
  stage.put({11, 11}, Layer::Object, stage.save("terrain/crate", standing_block({50, 50}, rgb(0xa08040))));
  stage.put({9, 9}, Layer::Object, stage.save("terrain/pillar", standing_block({20, 260}, rgb(0xc0c0c0))));

  EXPECT_EQ(tap({11, 11}, 20), (Point{11, 11})) << "the lid of the crate before the wall";
  EXPECT_EQ(tap({10, 10}, 55), (Point{10, 10})) << "the wall above it, before the pillar";
  EXPECT_EQ(tap({10, 10}, 90), (Point{9, 9})) << "the pillar above the wall";

  stage.put({5, 15}, Layer::Wall, wall);
  stage.put({4, 14}, Layer::Creature, stage.save("creatures/imp", standing_block({40, 90}, rgb(0xff0000))));
  EXPECT_EQ(tap({4, 14}, 30), (Point{4, 14})) << "the imp through the wall";
  const Point beside = above({5, 15}, 40) + Point{round_int(20 * stage.camera.pixels_per_unit()), 0};
  EXPECT_EQ(stage.cell_tapped(beside), stage.camera.cell_at(beside)) << "the floor through the wall, beside the imp";
}

// A hero behind a crowd is never lost: he shows through whatever stands in front of him, and what is in front still
// takes the taps.
TEST(MapView, AHeroWhomACreatureHidesShowsThroughItOutlinedAndATapThereStillMeansTheCreature) {
  struct Seen {
    Image screen;
    /// Across his chest, from his middle to beyond his side.
    std::vector<Color> chest;
    Point tapped;
    std::int64_t made_one_by_one;
  };
  // 15 units wide and 45 tall, behind one 25 wide and 75 tall that covers him whole.
  const auto drawn = [&](bool a_hero, bool hidden, Bands* bands) {
    Stage stage;
    stage.lay_ground(grey);
    stage.light.set_enabled(false);
    stage.put(Stage::middle, Layer::Creature, stage.save("creatures/dwarf", standing_block({30, 90}, rgb(0x0000ff))))
        ->set_tag(a_hero ? Tag::MainParty : Tag::None);
    if (hidden) {
      stage.put({11, 11}, Layer::Creature, stage.save("creatures/ogre", standing_block({50, 150}, rgb(0xff0000))));
    }
    stage.view.draw(stage.canvas(), stage.now += 1000, MapView::Sharpening::AtOnce, bands);
    const std::int64_t made = stage.sprites.made_one_by_one();
    stage.camera.zoom_by(1.3, {120, 80});
    stage.view.draw(stage.canvas(), stage.now += 1000, MapView::Sharpening::AtOnce, bands);
    const double units = stage.camera.pixels_per_unit();
    const Point middle = stage.camera.screen_point(Stage::middle) - Point{0, round_int(30 * units)};
    Seen seen{stage.screen, {}, stage.cell_tapped(middle), stage.sprites.made_one_by_one() - made};
    for (int x = 0; x < round_int(11 * units); ++x) seen.chest.push_back(stage.screen[middle + Point{x, 0}]);
    return seen;
  };
  const auto has_green = [](const std::vector<Color>& colors) {
    return std::any_of(colors.begin(), colors.end(), [](Color color) { return color.g > 120; });
  };

  Bands bands{3};
  const Seen creature = drawn(false, true, &bands);
  EXPECT_EQ(creature.chest.front(), rgb(0xff0000)) << "another creature is hidden";
  EXPECT_FALSE(has_green(creature.chest));
  const Seen hero = drawn(true, true, &bands);
  EXPECT_GT(hero.chest.front().b, 60) << "he shows through";
  EXPECT_GT(hero.chest.front().r, 120) << "and the ogre over him";
  EXPECT_TRUE(has_green(hero.chest)) << "his outline";
  EXPECT_EQ(hero.tapped, (Point{11, 11})) << "the ogre in front";
  EXPECT_EQ(hero.made_one_by_one, 0) << "his outline is made on all the threads with the pictures";
  EXPECT_TRUE(hero.screen == drawn(true, true, nullptr).screen) << "bands draw him as one thread does";
  EXPECT_TRUE(drawn(true, false, &bands).screen == drawn(false, false, &bands).screen) << "a hero in sight as before";
}

// Heroes who walk close together cover one another all the time: only the one in control shows through another,
// while any of them shows through a creature of another side. What covers little of him, such as a raised weapon,
// leaves him be.
TEST(MapView, AHeroShowsThroughWhatCoversMuchOfHimAndThroughAnotherHeroOnlyWhileInControl) {
  struct Case {
    bool hero_in_front;
    bool in_control;
    int front_width;
    bool outlined;
  };
  for (const Case& each : {Case{true, false, 50, false}, Case{true, true, 50, true}, Case{false, false, 50, true},
                           Case{false, true, 50, true}, Case{false, true, 6, false}, Case{true, true, 6, false}}) {
    Stage stage;
    stage.lay_ground(grey);
    stage.light.set_enabled(false);
    stage.put(Stage::middle, Layer::Creature, stage.save("creatures/dwarf", standing_block({30, 90}, rgb(0x0000ff))))
        ->set_tag(Tag::MainParty);
    stage
        .put({11, 11}, Layer::Creature,
             stage.save("creatures/ogre", standing_block({each.front_width, 150}, rgb(0xff0000))))
        ->set_tag(each.hero_in_front ? Tag::MainParty : Tag::None);
    stage.light.set_view_point(each.in_control ? Stage::middle : Point{11, 11});
    stage.draw();
    const double units = stage.camera.pixels_per_unit();
    const Point chest = stage.camera.screen_point(Stage::middle) - Point{0, round_int(30 * units)};
    bool green = false;
    // Across his chest to beyond his side, where the grey ground is not green.
    for (int x = 0; x < round_int(11 * units); ++x) {
      const Color color = stage.screen[chest + Point{x, 0}];
      green = green || (color.g > 120 && color.g > color.r && color.g > color.b);
    }
    EXPECT_EQ(green, each.outlined) << "a hero in front: " << each.hero_in_front << ", in control: " << each.in_control
                                    << ", as wide as " << each.front_width;
  }
}

// What hangs on a wall faces the floor on one side of it, and is drawn as that floor is: not at all while nobody has
// seen it, lit while it is in sight, and as remembered once it is not, whatever light falls on the wall's other side.
TEST(MapView, WhatHangsOnAWallIsDrawnAsTheFloorThatItFacesIs) {
  constexpr Color brick = rgb(0x806040);
  struct Case {
    OcclusionMask arms;
    Point to_front;
  };
  for (const auto& [arms, to_front] :
       {Case{{.north = true, .south = true}, {0, 1}}, Case{{.east = true, .west = true}, {1, 0}}}) {
    Stage stage;
    stage.lay_ground(grey);
    // Narrower than a cell, so that the pieces beside it leave its middle alone.
    const SpriteId piece = stage.save("terrain/wall", standing_block({56, 150}, brick));
    const Point along{to_front.y, to_front.x};
    for (int step = -10; step < 10; ++step) {
      stage.put(Stage::middle + along * step, Layer::Wall, piece)->visibility = arms;
    }
    stage.put(Stage::middle, Layer::WallObject,
              stage.save("terrain/portrait", standing_block({30, 60}, rgb(0x2040ff))));
    stage.light.set_opacity_test(
        [&](Point cell) { return stage.map.entity_at(cell, Layer::Wall) ? Passage::Blocked : Passage::Clear; });
    stage.light.set_ambient(4);
    const auto seen_from = [&](Point viewer) {
      stage.light.set_view_point(viewer);
      stage.light.update();
      stage.draw();
      return above(stage, Stage::middle, 15);
    };

    const Color unknown = seen_from(Stage::middle - to_front * 2);
    EXPECT_GT(unknown.r, unknown.b) << "only the wall";
    const Color lit = seen_from(Stage::middle + to_front * 2);
    EXPECT_GT(lit.b, 2 * lit.r);
    const Color remembered = seen_from(Stage::middle - to_front * 2);
    EXPECT_GT(remembered.b, 2 * remembered.r);
    EXPECT_LT(remembered.b, lit.b - 40);
  }
}

TEST(MapView, ATapMeansTheFigureDrawnInFrontEvenWhereItIsThinOrSeeThrough) {
  Stage stage;
  stage.lay_ground(grey);
  stage.light.set_enabled(false);
  // Bones two pixels wide with four between them, a ghost that lets the floor show through, and a solid ogre.
  Image bones = standing_block({40, 90}, palette::clear);
  for (const Point p : Rect{0, 0, 40, 90}) {
    if (p.x % 6 < 2 || p.y % 6 < 2) bones[p] = rgb(0xe0e0d0);
  }
  const auto tap = [&](Point cell) { return stage.cell_tapped(stage.camera.screen_point(cell)); };
  stage.put({9, 9}, Layer::Creature, stage.save("creatures/skeleton", bones));
  stage.put({13, 13}, Layer::Creature,
            stage.save("creatures/ghost", standing_block({40, 90}, rgb(0xc0c0ff).faded(0.5))));
  const SpriteId ogre = stage.save("creatures/ogre", standing_block({40, 90}, rgb(0xff0000)));
  stage.put({5, 5}, Layer::Creature, ogre);
  stage.put({6, 6}, Layer::Creature, ogre)->set_tag(Tag::MainParty);

  int missed = 0;
  for (const Point p : Rect{-3, -3, 7, 7}) {
    missed += stage.cell_tapped(stage.camera.screen_point({8, 8}) + p) != Point{9, 9};
  }
  EXPECT_EQ(missed, 0) << "taps between the bones";
  EXPECT_EQ(tap({12, 12}), (Point{13, 13})) << "the ghost";
  EXPECT_EQ(tap({5, 5}), (Point{6, 6})) << "a hero hides the ogre behind";
  EXPECT_EQ(tap({4, 4}), (Point{5, 5})) << "the ogre above the hero's head";
}

TEST(MapView, ATapOnAFigureBesideTheEdgeOfOneInFrontOfItMeansTheFigureThatShowsThere) {
  Stage stage;
  stage.lay_ground(grey);
  stage.light.set_enabled(false);
  // Large enough that the margin given to a thin figure spans several points of the screen.
  Image staff = standing_block({400, 900}, palette::clear);
  for (const Point p : Rect{180, 0, 40, 900}) staff[p] = rgb(0xe0e0d0);
  stage.put({14, 14}, Layer::Creature, stage.save("creatures/skeleton", staff));
  const auto picks = [&] {
    std::vector<Point> cells;
    for (int dx = -60; dx <= 60; ++dx) {
      cells.push_back(stage.cell_tapped(stage.camera.screen_point({14, 14}) + Point{dx, -60}));
    }
    return cells;
  };
  const std::vector<Point> alone = picks();
  stage.put({13, 13}, Layer::Creature, stage.save("creatures/ogre", standing_block({400, 900}, rgb(0xff0000))));
  const std::vector<Point> before_an_ogre = picks();

  // Beside the staff the ogre behind shows, and a tap there means the ogre; on the staff itself, the skeleton.
  int on_the_staff = 0;
  int beside_it = 0;
  for (std::size_t index = 0; index < alone.size(); ++index) {
    if (before_an_ogre[index] == Point{14, 14}) {
      ++on_the_staff;
      EXPECT_EQ(alone[index], (Point{14, 14}));
    } else if (alone[index] == Point{14, 14}) {
      ++beside_it;
      EXPECT_EQ(before_an_ogre[index], (Point{13, 13}));
    }
  }
  EXPECT_GT(on_the_staff, 0);
  EXPECT_GT(beside_it, 0) << "just beside the staff: the skeleton when alone, the ogre where it shows";
}

TEST(MapView, AnEffectPlaysItsFramesOnceOverItsCellWhereverTheCameraGoes) {
  Stage stage;
  stage.save("effects/puff_01", Image{{20, 20}, rgb(0xff0000)});
  stage.save("effects/puff_02", Image{{20, 20}, rgb(0x00ff00)});
  stage.animations.effect("puff", {11, 10});
  const auto seen_at = [&](Milliseconds time) {
    stage.animations.advance(time);
    stage.camera.pan({12, 0});
    stage.draw();
    return above(stage, {11, 10}, 20);
  };
  EXPECT_EQ(seen_at(10), rgb(0xff0000));
  EXPECT_EQ(seen_at(50), rgb(0x00ff00));
  EXPECT_LT(seen_at(90).g, 4);
}

TEST(MapView, APulsingCursorComesToRestOnAStillScreen) {
  Stage stage;
  stage.save("cursors/ring", Image{{2, 2}});
  const auto cursor =
      stage.put(Stage::middle, Layer::Cursor, stage.sprites.add_animation("ring", {"cursors/ring", ""}));
  stage.draw();
  EXPECT_TRUE(stage.view.next_change());
  for (int second = 0; second < 5; ++second) stage.draw();
  EXPECT_FALSE(stage.view.next_change());
  cursor->set_cell({11, 10});
  stage.draw();
  EXPECT_TRUE(stage.view.next_change());
}

TEST(MinimapView, GivesAwayNeitherUnexploredCellsNorOtherZonesNorSecretDoors) {
  Stage stage;
  stage.lay_ground(grey);
  stage.minimap.shown = true;
  const auto drawn = [&] {
    MinimapView{stage.minimap, stage.map}.draw_overlay(stage.canvas(), stage.screen.bounds(), Stage::middle);
    return std::exchange(stage.screen, Image{stage.screen.size(), rgb(0)});
  };
  const Image empty = drawn();
  const auto wall = stage.put(Stage::middle, Layer::Wall);
  wall->set_tag(Tag::Wall);
  stage.put({11, 10}, Layer::Wall)->set_tag(Tag::Wall);
  EXPECT_EQ(drawn(), empty);

  stage.minimap.reveal(Stage::middle);
  const Image walled = drawn();
  EXPECT_NE(walled, empty);
  wall->set_tag(Tag::SecretDoor);
  EXPECT_EQ(drawn(), walled);
  stage.minimap.set_zone(Rect{0, 0, 5, 5});
  EXPECT_EQ(drawn(), empty);
}

TEST(MinimapView, KeepsShowingWhatChangesUnderIt) {
  Stage stage;
  stage.lay_ground(grey);
  stage.minimap.shown = true;
  for (const Point cell : Rect{8, 8, 5, 5}) stage.minimap.reveal(cell);
  const MinimapView kept{stage.minimap, stage.map};
  const auto drawn = [&](const MinimapView& view, Point centre) {
    view.draw_overlay(stage.canvas(), stage.screen.bounds(), centre);
    return std::exchange(stage.screen, Image{stage.screen.size(), rgb(0)});
  };
  const auto party = stage.put(Stage::middle, Layer::Creature);
  party->set_tag(Tag::MainParty);
  const std::function<void()> changes[] = {
      // Only the centre moves.
      [] {},
      [&] {
        stage.minimap.reveal({13, 10});
      },
      [&] {
        party->set_cell({11, 10});
      },
      [&] {
        stage.map.set_tile({9, 9}, std::nullopt);
      },
      [&] {
        stage.map.set_level({10, 9}, 3);
      },
      [&] {
        stage.minimap.paint({8, 8}, rgb(0xff0000).with_alpha(128));
      },
      [&] {
        stage.minimap.insert_marker("camp", {12, 12}, rgb(0x00ff00));
      },
      [&] { stage.minimap.opacity = 0.5; },
      [&] {
        stage.minimap.set_zone(Rect{9, 9, 3, 3});
      },
  };
  Image before = drawn(kept, Stage::middle);
  for (std::size_t change = 0; change < std::size(changes); ++change) {
    changes[change]();
    const Image after = drawn(kept, {11, 10});
    EXPECT_EQ(after, drawn(MinimapView{stage.minimap, stage.map}, {11, 10})) << "change " << change;
    if (change > 0) {
      EXPECT_NE(after, before) << "change " << change;
    }
    before = after;
  }
}

}  // namespace
}  // namespace tarnwick
