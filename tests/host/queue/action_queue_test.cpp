/*
 * Runs tasks as fibers through a main queue and through secondary ones tied to a map entity, and
 * checks who runs when. Each task adds letters to said, and turn() hands back what one turn added,
 * so a single string shows both order and timing. Time moves only through timers.advance_to(), and
 * a task blocked by a hold or an animation ticket shows up as a turn without its letter.
 */
#include "host/queue/action_queue.h"

#include <gtest/gtest.h>

#include <utility>

#include "host/map/map_entity.h"
#include "util/error.h"

namespace tarnwick {
namespace {

class Queue : public testing::Test {
 protected:
  // Wraps a function as a task whose body can stop halfway and go on at a later run().
  class Deed : public Task {
   public:
    Deed(Queue& test, std::function<void()> body) : test_{test}, body_{std::move(body)} {}

    TaskResult run() override {
      // A finished fiber is replaced by a new one, which lets the same task be queued again and
      // start from the top.
      if (!fiber_ || fiber_->finished()) fiber_ = test_.queue.new_fiber(body_);
      test_.queue.resume(*fiber_);
      if (fiber_->finished()) return TaskResult::Finish;
      // wait() sets the flag just before it suspends. Reading it also clears it, so the next
      // suspension counts as a pause unless wait() is used again.
      return std::exchange(test_.waiting, false) ? TaskResult::Wait : TaskResult::Pause;
    }
    // Drops the half-run body, so that a later run() starts it afresh.
    void abandon() override { fiber_.reset(); }

   private:
    Queue& test_;
    std::function<void()> body_;
    std::unique_ptr<Fiber> fiber_;
  };

  std::shared_ptr<Task> deed(std::function<void()> body) { return std::make_shared<Deed>(*this, std::move(body)); }
  std::shared_ptr<Task> says(char letter) {
    return deed([this, letter] { said += letter; });
  }
  void pause() { queue.suspend(); }
  void wait() {
    waiting = true;
    queue.suspend();
  }
  /// What is said in the next turn.
  std::string turn() {
    queue.run_turn();
    return std::exchange(said, "");
  }

  Timers timers;
  ActionQueue queue{timers};
  MapEntity follower;
  std::string said;
  bool waiting = false;
};

TEST_F(Queue, APauseRunsWhatWasPutAheadAndAFinishRemovesOnlyItsOwnEntry) {
  queue.append(deed([&] {
    queue.append(says('e'));
    queue.push_front(says('b'));
    queue.push_front(says('a'));
    pause();
    said += 'c';
    // Now 'd' stands at the front, so finishing must remove this task's entry and not simply the
    // first one.
    queue.push_front(says('d'));
  }));
  EXPECT_EQ(turn(), "abcde");
  EXPECT_TRUE(queue.empty());
}

TEST_F(Queue, ATaskMayQueueItselfAndIsCountedWhileItRuns) {
  int runs = 0;
  std::shared_ptr<Task> again;
  // Taken by reference, since again is still empty when the lambda is made.
  again = deed([&] {
    if (++runs < 3) queue.append(again);
    // The running entry counts: the first two runs see themselves and the copy they appended, the
    // third only itself, hence "221".
    said += std::to_string(queue.count("again"));
  });
  again->ident = "again";
  queue.append(again);
  EXPECT_EQ(turn(), "221");
}

TEST_F(Queue, IsIdleOnlyOnceAWaitingTaskHasNothingMoreToDo) {
  int frames_wanted = 3;
  const auto driver = deed([&] {
    for (;; wait()) {
      // Asks for another turn at 2 and 1 but not at 0, so after three turns the task waits with
      // nothing due.
      if (--frames_wanted > 0) queue.request_turn();
    }
  });
  driver->lock_input = true;
  queue.append(driver);
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(queue.next_due(), 0);
    turn();
  }
  EXPECT_TRUE(queue.idle());
  EXPECT_EQ(queue.next_due(), std::nullopt);
  // The idle task is still queued, and its lock is read afresh at each question.
  EXPECT_TRUE(queue.input_locked());
  driver->lock_input = false;
  EXPECT_FALSE(queue.input_locked());

  queue.push_front(says('a'));
  EXPECT_FALSE(queue.idle());
  EXPECT_EQ(turn(), "a");
}

TEST_F(Queue, AHoldStopsEveryQueueAndItsCallerGoesOnFirst) {
  queue.create_secondary(follower);
  AnimationTicket playing;
  queue.append(deed([&] {
    queue.push_front(says('b'));
    queue.append(follower, says('f'));
    playing = queue.join_animation();
    // Suspends this task and stops the follower's queue as well, so neither 'a' nor 'f' is said
    // before 500.
    queue.hold(500);
    said += 'a';
  }));
  EXPECT_EQ(turn(), "");
  EXPECT_EQ(queue.next_due(), 500);
  timers.advance_to(499);
  EXPECT_EQ(turn(), "");
  timers.advance_to(500);
  // The holder goes on before the follower. 'b' stays back because the ticket taken in the main
  // queue is still held.
  EXPECT_EQ(turn(), "af");
  playing.reset();

  // Called outside any task it returns at once and holds the queues until 500 + 100 = 600.
  queue.hold(100);
  EXPECT_EQ(turn(), "");
  timers.advance_to(600);
  EXPECT_EQ(turn(), "b");
}

TEST_F(Queue, AnimationsHoldUpOnlyTheirOwnQueueAndTheMainOneCanAwaitTheOthers) {
  queue.create_secondary(follower);
  AnimationTicket step;
  AnimationTicket effect;
  queue.append(follower, deed([&] {
                 // Two tickets on one queue: the follower goes on only when both are released.
                 step = queue.join_animation();
                 effect = queue.join_animation();
                 pause();
                 said += 'f';
               }));
  queue.append(deed([&] {
    pause();
    said += 'a';
    queue.await_secondaries();
    pause();
    said += 'b';
  }));
  EXPECT_EQ(turn(), "a");
  EXPECT_FALSE(queue.idle());
  // No time is due, as only the release of a ticket can move things on.
  EXPECT_EQ(queue.next_due(), std::nullopt);
  effect.reset();
  EXPECT_EQ(turn(), "");
  step.reset();
  EXPECT_EQ(turn(), "fb");
}

TEST_F(Queue, ATaskDroppedWithItsQueueStartsAfreshNextTime) {
  queue.create_secondary(follower);
  const auto walk = deed([&] {
    said += 'a';
    queue.hold(10);
    said += 'b';
  });
  queue.append(follower, walk);
  EXPECT_EQ(turn(), "a");
  queue.destroy_secondary(follower);
  queue.append(follower, walk);
  timers.advance_to(10);
  // Had the old fiber survived, it would have gone on after its hold and said 'b'.
  EXPECT_EQ(turn(), "a");
}

TEST_F(Queue, ATaskThatDestroysItsOwnQueueRunsToItsEnd) {
  queue.create_secondary(follower);
  queue.append(follower, deed([&] {
                 // The running body survives, even across its pause, while 'b', queued behind it,
                 // is dropped with the queue.
                 queue.destroy_secondary(follower);
                 pause();
                 said += 'a';
               }));
  queue.append(follower, says('b'));
  EXPECT_EQ(turn(), "a");
  EXPECT_TRUE(queue.empty());
}

TEST_F(Queue, GoesOnAfterATaskThatThrows) {
  queue.append(deed([] { fail("broken"); }));
  queue.append(says('a'));
  EXPECT_THROW(queue.run_turn(), Error);
  EXPECT_FALSE(queue.in_fiber());
  // The failed task is gone from the queue; otherwise it would throw again here.
  EXPECT_EQ(turn(), "a");
}

}  // namespace
}  // namespace tarnwick
