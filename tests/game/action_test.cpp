/*
 * Runs actions in a small Scene and checks the order of the queue, what a failure leaves behind,
 * retries, the clock, and the order in which plug-ins load.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/base/game_time.h"
#include "game/base/plugins.h"
#include "game/support/scene.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

ActionRef deed_of_hero(Scene& scene, Duration duration, Outcome outcome) {
  ActionRef deed = make_task(scene.game, {.ident = "deed", .dur = duration}, [outcome] { return outcome; });
  deed->set_actor(scene.hero().ref());
  return deed;
}

TEST(Actions, WhatIsPutAtTheHeadRunsDuringThePauseTheLaterFirst) {
  Scene scene{"@"};
  std::vector<std::string> order;
  const auto note = [&](const std::string& name) {
    // The task keeps a copy of the name, since it runs after the argument is gone.
    return make_task(scene.game, {.ident = name}, [&order, name] {
      order.push_back(name);
      return done;
    });
  };
  scene.act([&] {
    queue_last(scene.game, note("tail"));
    queue_first(scene.game, note("early"));
    queue_first(scene.game, note("late"));
    // The pause lets in what was put at the head; tail, at the other end, waits until the paused
    // action has gone on.
    pause(scene.game);
    order.emplace_back("resumed");
  });
  EXPECT_THAT(order, ElementsAre("late", "early", "resumed", "tail"));
}

TEST(Actions, AFailedActionIsLoggedAndDroppedAndTheQueueGoesOn) {
  Scene scene{"@"};
  queue_last(scene.game, deed_of_hero(scene, Duration::Full, hide));
  scene.act([&] {
    pause(scene.game);
    // Fails after the pause, so the error comes out of a resumed action.
    fail("broken");
  });
  EXPECT_EQ(scene.take_fault(), "Action.run failed with result 'broken' while running action test");
  // The clock moved, so the waiting deed still got its round.
  EXPECT_EQ(scene.game.time.now(), 1);
}

TEST(Actions, ARetryStartsTheActionAfresh) {
  struct Stubborn : Action {
    explicit Stubborn(Game& game) : Action{game, {.ident = "stubborn"}} {}
    Outcome perform() override {
      // The count outlives each start, while perform begins again from the top: starts 1 and 2
      // fail at the require, and the third is done.
      ++starts;
      pause();
      require(starts == 3, "not yet");
      return done;
    }
    bool retry() override { return true; }
    int starts = 0;
  };
  Scene scene{"@"};
  const auto action = std::make_shared<Stubborn>(scene.game);
  scene.run(action);
  EXPECT_EQ(action->starts, 3);
  EXPECT_THAT(scene.take_fault(), HasSubstr("not yet"));
}

TEST(Actions, OutsideAFightOnlyTheLongerDeedsTakeARoundAndACancelledOneNever) {
  Scene scene{"@"};
  scene.run(deed_of_hero(scene, Duration::Move, hide));
  scene.run(deed_of_hero(scene, Duration::Long, cancel));
  // Neither the short deed nor the cancelled long one moves the clock. The scene is shared, so the
  // 1 below comes from the Partial deed alone.
  EXPECT_EQ(scene.game.time.now(), 0);
  scene.run(deed_of_hero(scene, Duration::Partial, hide));
  EXPECT_EQ(scene.game.time.now(), 1);
}

TEST(Plugins, LoadInNameOrderAfterThoseWithPriority) {
  Scene scene{"@"};
  std::string order;
  const auto plugin = [&](std::string_view name) { return Plugin{name, [&order, name](Game&) { order += name; }}; };
  // c and b have priority, in the order given, and "none" matches no plug-in and is passed over. a
  // and d follow by name.
  LoadPlugins(scene.game, "folder/", {plugin("d"), plugin("b"), plugin("a"), plugin("c")}, {"c", "none", "b"});
  EXPECT_EQ(order, "cbad");
}

}  // namespace
}  // namespace tarnwick
