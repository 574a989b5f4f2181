/*
 * Sends raw keys, pointer moves and finger events through the host and checks which calls the game
 * receives. The Listener connected to the host notes each call by name, and its flags say whether
 * the editor or a progress screen is up. Taking the notes also empties them, so each expectation
 * covers what happened since the one before.
 */
#include <gmock/gmock.h>

#include "host/device.h"
#include "host/test_rig.h"
#include "host/view/camera.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct PlayerInput : testing::Test, TestRig {
  PlayerInput() { host.connect(&game); }

  // Running until idle lets the host deliver what the stroke caused before the test looks at it.
  void stroke(Point from, Point to) {
    send({Kind::FingerDown, from});
    send({Kind::FingerMove, to});
    send({Kind::FingerUp, to});
    host.run_until_idle();
  }

  Listener game;
};

TEST_F(PlayerInput, ShortcutsAndHoveringAreTheEditorsWhileItIsShown) {
  // An arrow key stands for the swipe the other way, so Right arrives as SwipeLeft. S has no
  // shortcut and arrives as a plain key, and the hover that follows is not reported at all.
  for (const Key pressed : {Key::Right, Key::Left, Key::Up, Key::Down, Key::Space, Key::Q, Key::P, Key::S})
    key(pressed);
  move({5, 5});
  EXPECT_THAT(game.take(), ElementsAre("SwipeLeft", "SwipeRight", "SwipeDown", "SwipeUp", "end_turn", "cycle_char",
                                       "show_spells", "key"));
  game.in_editor = true;
  key(Key::Right);
  move({6, 6});
  EXPECT_THAT(game.take(), ElementsAre("key", "motion"));
}

TEST_F(PlayerInput, NoKeyOrSwipeReachesTheGameWhileAProgressScreenIsUp) {
  // Both flags are set to show that the progress screen wins, since the editor alone would let
  // keys through.
  game.in_progress = true;
  game.in_editor = true;
  for (const Key pressed : {Key::Backquote, Key::N, Key::Right, Key::Q, Key::Space}) key(pressed);
  // With this setting the stroke below would otherwise be a swipe, so the silence is due to the
  // progress screen.
  host.device.swipe_sensitivity = 2;
  stroke({795, 300}, {600, 300});
  EXPECT_THAT(game.take(), IsEmpty());
}

TEST_F(PlayerInput, AFingerPressesOnceItRestsMovesOrLifts) {
  send({Kind::FingerDown, {200, 200}});
  // Touching down reports a position but no press yet, which leaves time for a second finger to
  // turn the touch into a pan.
  EXPECT_THAT(game.take(), ElementsAre("position"));
  host.run_for(200);
  EXPECT_THAT(game.take(), ElementsAre("press"));
  send({Kind::FingerUp, {200, 200}});
  EXPECT_THAT(game.take(), ElementsAre("release"));

  // A shift of 2 is too small to be a motion, so the finger presses as it lifts. The next stroke
  // moves by 100 and does report one.
  stroke({200, 200}, {202, 200});
  EXPECT_THAT(game.take(), ElementsAre("position", "press", "release"));
  stroke({200, 200}, {300, 200});
  EXPECT_THAT(game.take(), ElementsAre("position", "press", "motion", "release"));
}

TEST_F(PlayerInput, TwoFingersPanAndPinchWithoutEverPressing) {
  const int step = host.camera.pixel_step();
  send({Kind::FingerDown, {200, 200}, 1});
  send({Kind::FingerDown, {300, 200}, 2});
  // The fingers part from 100 to 200, which enlarges the camera's pixel step as well as panning.
  send({Kind::FingerMove, {400, 200}, 2});
  send({Kind::FingerUp, {400, 200}, 2});
  // Finger 1 is still down, so this stroke makes another two-finger gesture. Lifting finger 1
  // afterwards reports nothing.
  stroke({200, 200}, {200, 300});
  send({Kind::FingerUp, {200, 200}, 1});
  EXPECT_THAT(game.take(), ElementsAre("position", "press2", "motion", "release2", "press2", "motion", "release2"));
  EXPECT_GT(host.camera.pixel_step(), step);
}

TEST_F(PlayerInput, AStrokeInFromAnEdgeSwipesUnlessSwipesAreOff) {
  stroke({795, 300}, {600, 300});
  EXPECT_THAT(game.take(), ElementsAre("position", "press", "motion", "release"));

  host.device.swipe_sensitivity = 2;
  // A swipe may drift a little, here by 10 over a length of 195. None of the four strokes reports
  // a position or a press.
  stroke({795, 300}, {600, 310});
  stroke({5, 300}, {200, 300});
  stroke({400, 5}, {400, 200});
  stroke({400, 595}, {400, 400});
  EXPECT_THAT(game.take(), ElementsAre("SwipeLeft", "SwipeRight", "SwipeDown", "SwipeUp"));
  // This stroke runs along the edge instead of inwards, so it ends up as an ordinary drag, though
  // without the position that is otherwise reported first.
  stroke({5, 300}, {5, 400});
  EXPECT_THAT(game.take(), ElementsAre("press", "motion", "release"));
}

}  // namespace
}  // namespace tarnwick
