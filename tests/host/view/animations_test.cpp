/*
 * Plays animations and floating texts on a Stage whose clock moves only when a test moves it.
 * play() puts a repeating task on the queue and steps the clock by frames until the queue is
 * empty, so its answer shows which animations held the queue and for how long.
 */
#include <gtest/gtest.h>

#include "host/view/floating_text.h"
#include "host/view/stage.h"

namespace tarnwick {
namespace {

/// Pauses after each time that its body answers true.
struct Repeating : Task {
  explicit Repeating(std::function<bool()> body) : body{std::move(body)} {}
  TaskResult run() override { return body() ? TaskResult::Pause : TaskResult::Finish; }

  std::function<bool()> body;
};

/// Answers how long the queue took to run dry.
Milliseconds play(Stage& stage, std::function<bool()> body) {
  constexpr Milliseconds frame_ms = 16;
  const Milliseconds start = stage.now;
  stage.queue.append(std::make_shared<Repeating>(std::move(body)));
  // The animations advance before the queue takes its turn at the same time. The limit of 10'000
  // ends the loop if the queue never empties.
  for (;; stage.now += frame_ms) {
    stage.animations.advance(stage.now);
    stage.queue.run_turn();
    if (stage.queue.empty() || stage.now - start > 10'000) return stage.now - start;
  }
}

TEST(Animations, AWalkKeepsItsPaceAndTakesTheCursorAndTheCameraAlong) {
  Stage stage;
  const auto walker = stage.put(Stage::middle, Layer::Creature);
  const auto cursor = stage.put(Stage::middle, Layer::Cursor);
  const Milliseconds took = play(stage, [&] {
    if (walker->cell().x == 18) return false;
    stage.animations.step(walker, {1, 0}, {.camera_follows = true, .companions = {cursor}});
    return true;
  });
  // Eight steps of 120 make 960. If each step were rounded up to whole frames it would take 128,
  // and the walk 1024, which is outside the tolerance.
  EXPECT_NEAR(static_cast<double>(took), 8 * 120, 16);
  EXPECT_EQ(stage.map.entity_at({18, 10}, Layer::Creature), walker.get());
  EXPECT_EQ(cursor->cell(), walker->cell());
  EXPECT_EQ(stage.camera.focus(), stage.camera.world_point({18, 10}));
  EXPECT_TRUE(stage.animations.displacements().empty());
}

TEST(Animations, OnlyAwaitedOnesHoldTheQueueEvenWithNoLength) {
  for (const Playback playback : {Playback::Awaited, Playback::Background}) {
    Stage stage;
    int runs = 0;
    const Milliseconds took = play(stage, [&] {
      // A flight from a cell to itself has no length. In the background it must leave the time
      // taken at 0, so the task's pause may not cost a frame either.
      if (++runs == 1) stage.animations.fly({}, Stage::middle, Stage::middle, 3, playback);
      return runs == 1;
    });
    EXPECT_EQ(took > 0, playback == Playback::Awaited);
    EXPECT_LT(took, 200);
    stage.animations.cancel_background();
    EXPECT_FALSE(stage.animations.playing());
  }
}

TEST(Animations, AStepOverAnEdgeHangsUntilItIsDropped) {
  Stage stage;
  stage.map.set_level(Stage::middle, 4);
  const auto victim = stage.put(Stage::middle, Layer::Creature);
  stage.animations.step(victim, {0, 1}, {.keeps_height = true});
  stage.animations.finish_all();
  ASSERT_EQ(stage.animations.displacements().size(), 1U);
  // Finishing the step leaves the victim four levels above its new cell; only drop() takes the
  // displacement away.
  EXPECT_EQ(stage.animations.displacements()[0].offset, (Spot{0, -4 * level_height}));
  stage.animations.drop(victim, 10);
  stage.animations.finish_all();
  EXPECT_TRUE(stage.animations.displacements().empty());
}

TEST(FloatingText, TextsOfOneMomentStackOldestOnTopAndAllGoInTime) {
  Stage stage;
  FloatingText texts{stage.camera};
  for (const char* text : {"hit", "-7", "dead!"}) texts.show(Stage::middle, text);
  texts.show({19, 0}, "elsewhere");
  texts.advance(60'000);
  const auto& lines = texts.lines();
  ASSERT_EQ(lines.size(), 4U);
  EXPECT_GE(lines[0].height - lines[1].height, character_size.h);
  EXPECT_GE(lines[1].height - lines[2].height, character_size.h);
  // The text in another cell joins no stack, so it is as high as the newest of the three.
  EXPECT_EQ(lines[2].height, lines[3].height);
  EXPECT_TRUE(texts.advance(63'000));
  EXPECT_FALSE(texts.playing());
}

}  // namespace
}  // namespace tarnwick
