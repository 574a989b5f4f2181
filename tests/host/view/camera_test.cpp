/*
 * Checks that turning cells into screen points and back agrees on hilly ground, after zooming and
 * after panning.
 */
#include <gtest/gtest.h>

#include "host/view/stage.h"

namespace tarnwick {
namespace {

TEST(Camera, PicksTheCellDrawnAtAPointAtEveryZoom) {
  Stage stage;
  stage.lay_ground(palette::green);
  // The ground falls towards the viewer, from level 1 at {7, 7} to -3 at {11, 11}, so no cell
  // hides the one behind it.
  for (const Point cell : stage.map.bounds()) stage.map.set_level(cell, 8 - (cell.x + cell.y) / 2);
  stage.camera.set_viewport({1280, 720}, 1.38);
  for (const double zoom : {0.3, 1.7, 2.0}) {
    stage.camera.zoom_by(zoom, {100, 50});
    for (const Point cell : Rect{7, 7, 5, 5}) EXPECT_EQ(stage.camera.cell_at(stage.camera.screen_point(cell)), cell);
  }
}

TEST(Camera, APillarHidesTheCellBehindItAndThePointerMayLeaveTheMap) {
  Stage stage;
  stage.lay_ground(palette::green);
  stage.map.set_level({11, 11}, 9);
  EXPECT_EQ(stage.camera.cell_at(stage.camera.screen_point({10, 10})), (Point{11, 11}));
  EXPECT_EQ(stage.camera.cell_at(stage.camera.screen_point({-3, 4})), (Point{-3, 4}));
}

TEST(Camera, ZoomingHoldsThePointUnderThePointerAndPanningMovesByScreenUnits) {
  Stage stage;
  stage.camera.set_viewport({1280, 720}, 2);
  const Point before = stage.camera.screen_point({12, 9});
  stage.camera.zoom_by(0.6, before);
  // Screen points are whole numbers, so rounding may move one by about a pixel.
  EXPECT_LT(Distance(stage.camera.screen_point({12, 9}), before), 1.5);
  stage.camera.pan({20, 0});
  // Panning by 20 moves the camera to the right, and so the map to the left.
  EXPECT_LT(Distance(stage.camera.screen_point({12, 9}), before - Point{20, 0}), 1.5);
}

}  // namespace
}  // namespace tarnwick
