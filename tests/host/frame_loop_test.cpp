/*
 * Runs the host's loop against simulated displays and checks when it draws, sleeps, ends and
 * reports that it may close. Chore puts a function on the action queue, and Frames steps the host
 * by hand for a given time. Display and PinchedDisplay keep clocks of their own, which move when
 * the host sleeps, awaits a frame or draws, so the times can be compared closely. The last tests
 * check how Viewport picks a screen size for a display.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "host/panels/panels.h"
#include "host/panels/text_panes.h"
#include "host/queue/action_queue.h"
#include "host/test_rig.h"
#include "host/view/animations.h"
#include "host/view/sprites.h"
#include "host/viewport.h"
#include "util/error.h"
#include "util/log.h"

namespace tarnwick {
namespace {

// A Wait result keeps the chore in the queue to be run again; Finish ends it.
struct Chore : Task {
  explicit Chore(std::function<TaskResult()> its_work) : work{std::move(its_work)} {}
  TaskResult run() override { return work(); }
  std::function<TaskResult()> work;
};

struct Frames : testing::Test, TestRig {
  /// Answers the steps that it took.
  int play(int milliseconds) {
    int steps = 0;
    // step() answers how long the host may sleep, and that sleep is what moves the clock on
    // towards the end.
    for (const auto end = backend.now() + milliseconds; backend.now() < end; ++steps) backend.sleep(host.step());
    return steps;
  }
};

TEST_F(Frames, NothingIsDrawnWhileTheGameWaitsForThePlayer) {
  host.queue.append(std::make_shared<Chore>([] { return TaskResult::Wait; }));
  play(10'000);
  const int drawn = backend.frames_presented();
  backend.post({Kind::MouseMove, {5, 5}});
  // At most 11 steps in ten seconds, so an idle host sleeps for about a second at a time. Moving
  // the mouse over nothing that changes draws no frame.
  EXPECT_LE(play(10'000), 11);
  EXPECT_EQ(backend.frames_presented(), drawn);

  host.text_panes.show_prompt("something new");
  play(10'000);
  // One change on the screen costs exactly one frame, however long the game then waits.
  EXPECT_EQ(backend.frames_presented(), drawn + 1);
}

TEST_F(Frames, EachWaitOfALongTaskIsShown) {
  std::vector<int> frames_seen;
  host.queue.append(std::make_shared<Chore>([&] {
    frames_seen.push_back(backend.frames_presented());
    // Asks for another run, since nothing else here would wake the waiting chore. It runs four
    // times, three times answering Wait, and finds one more frame drawn each time.
    host.queue.request_turn();
    return frames_seen.size() < 4 ? TaskResult::Wait : TaskResult::Finish;
  }));
  play(100);
  EXPECT_EQ(frames_seen, (std::vector{0, 1, 2, 3}));
}

TEST_F(Frames, AnErrorInACallbackIsLoggedAndTheGameGoesOn) {
  bool went_on = false;
  // Both timers fall due together and the first one throws, so the second shows whether the rest
  // still get their turn.
  host.timers.after(10, [] { fail("broken"); });
  host.timers.after(10, [&] { went_on = true; });
  host.run_until_idle();
  EXPECT_TRUE(went_on);
  EXPECT_EQ(host.log.faults(), 1);
}

TEST_F(Frames, AnEndlessTimerDoesNotKeepTheGameFromIdling) {
  // The function captures itself by reference to set the next timer, so it has to outlive the run
  // below.
  std::function<void()> tick = [&] { host.timers.after(500, tick); };
  tick();
  EXPECT_NO_THROW(host.run_until_idle());
}

TEST_F(Frames, FramesComeSixtyTimesASecondEvenWhenEachWakingIsLate) {
  host.animations.fly(host.sprites.image("missiles/arrow"), {0, 0}, {20, 0}, 1, Playback::Background);
  // Each sleep lasts 5 ms too long. If the next frame were timed from the late waking, frames
  // would come about every 21.7 ms, some 46 in the second instead of 60.
  for (const auto end = backend.now() + 1000; backend.now() < end;) backend.sleep(host.step() + 5);
  EXPECT_NEAR(backend.frames_presented(), 60, 1);
}

TEST(FrameLoop, AQuitEndsTheLoopOnceWhatTheGameQueuedForItIsDoneOrAfterTwoAndAHalfSeconds) {
  struct Case {
    const char* what;
    bool queues;
    /// How long the queued work takes; nothing for ever.
    std::optional<int> work_ms;
    Milliseconds ended_at;
  };
  const Case cases[] = {
      {"nothing queued", false, 0, 0},
      {"a short save", true, 200, 200},
      {"work that never ends", true, std::nullopt, 2500},
  };
  for (const Case& each : cases) {
    TestRig rig;
    Listener listener;
    rig.host.connect(&listener);
    bool worked = false;
    // Each hold lasts 100 ms and is renewed after 50 ms, so the queue never comes free.
    std::function<void()> hold_again = [&] {
      rig.host.queue.hold(100);
      rig.host.timers.after(50, hold_again);
    };
    // The answer tells the host whether there is work to wait for before it ends.
    rig.host.on_ending([&] {
      if (!each.queues) return false;
      rig.host.queue.append(std::make_shared<Chore>([&] {
        // True only if the chore was kept back until the hold had run out. In the endless case the
        // chore never gets to run, so the empty work_ms is not read.
        worked = rig.backend.now() >= *each.work_ms;
        return TaskResult::Finish;
      }));
      if (each.work_ms) {
        rig.host.queue.hold(*each.work_ms);
      } else {
        hold_again();
      }
      return true;
    });
    rig.backend.post({.kind = DeviceEvent::Kind::Quit});
    // What the player does after the quit starts nothing.
    rig.backend.post({DeviceEvent::Kind::ButtonDown, {5, 5}});
    rig.host.run();
    // The clock starts at 0 and the quit is posted before the loop runs, so the time now is how
    // long the ending took.
    EXPECT_NEAR(rig.backend.now(), each.ended_at, 20) << each.what;
    // The first case has a work time of 0 but queues nothing, so both conditions are needed.
    EXPECT_EQ(worked, each.work_ms.has_value() && each.queues) << each.what;
    EXPECT_EQ(listener.take(), std::vector<std::string>{}) << each.what;
  }
}

TEST(FrameLoop, AHiddenPageLetsTheGameDoItsLastWorkThenSaysItMayCloseAndPlaysOn) {
  struct Case {
    const char* what;
    /// How long the work queued takes; nothing when none is queued.
    std::optional<int> work_ms;
  };
  const Case cases[] = {{"nothing queued", std::nullopt}, {"a short save", 200}};
  for (const Case& each : cases) {
    TestRig rig;
    bool worked = false;
    rig.host.on_ending([&] {
      if (!each.work_ms) return false;
      rig.host.queue.append(std::make_shared<Chore>([&] {
        worked = true;
        return TaskResult::Finish;
      }));
      rig.host.queue.hold(*each.work_ms);
      return true;
    });
    rig.send({.kind = DeviceEvent::Kind::Hidden});
    // With nothing queued the page may close at once; with a save under way it must not be told so
    // yet.
    EXPECT_EQ(rig.backend.times_ready_to_close(), each.work_ms ? 0 : 1) << each.what;
    rig.host.run_for(each.work_ms.value_or(0) + 20);
    EXPECT_EQ(worked, each.work_ms.has_value()) << each.what;
    EXPECT_EQ(rig.backend.times_ready_to_close(), 1) << each.what;

    Listener listener;
    rig.host.connect(&listener);
    // The host has not ended: a press still reaches the listener, and it does not announce the
    // closing a second time.
    rig.press({5, 5});
    EXPECT_EQ(listener.take(), std::vector<std::string>{"press"}) << each.what;
    EXPECT_EQ(rig.backend.times_ready_to_close(), 1) << each.what;
  }
}

/// A display that refreshes sixty times a second, and asks for a frame each time. Drawing takes the time given.
class Display : public Backend {
 public:
  static constexpr double refresh_ms = 1000.0 / 60;

  explicit Display(double drawing_ms) : drawing_ms_{drawing_ms} {}

  Size display_size() const override { return TestRig::screen; }
  void present(const Image&) override {
    // Noted before the clock moves on, so these are the times at which drawing began.
    shown_at.push_back(now_);
    now_ += drawing_ms_;
  }
  std::optional<DeviceEvent> poll() override {
    // The quit comes after one second and just once: closed_ is not touched before then, and
    // afterwards it is already true.
    if (now_ < 1000 || std::exchange(closed_, true)) return std::nullopt;
    return DeviceEvent{.kind = DeviceEvent::Kind::Quit};
  }
  // Rounded to whole milliseconds for the host, while the display's own clock keeps the fractions:
  // a refresh at 16.67 reads as 17.
  std::int64_t now() const override { return std::lround(now_); }
  // A sleep does not carry the clock beyond the second at which the quit is due.
  void sleep(int milliseconds) override { now_ = std::min(now_ + milliseconds, 1000.0); }
  bool await_frame(int milliseconds) override {
    // The next refresh strictly after now: from 5 ms it is 16.67, and from 21.67 it is 33.33. At
    // the very moment of a refresh it is the one that follows.
    const double refresh = std::floor(now_ / refresh_ms + 1) * refresh_ms;
    // The refresh lies beyond the time allowed, so the wait is slept out and no frame is asked
    // for. From 5 ms, a wait of 10 ends at 15.
    if (refresh > now_ + milliseconds) {
      sleep(milliseconds);
      return false;
    }
    now_ = refresh;
    return true;
  }
  bool paces_frames() const override { return true; }

  /// When each frame was drawn.
  std::vector<double> shown_at;

 protected:
  double now_ = 0;
  bool closed_ = false;

 private:
  double drawing_ms_;
};

TEST(FrameLoop, DrawsAtEachRefreshOfADisplayThatAsksForFramesOrAtOnceWhenDrawingTakesLonger) {
  struct Case {
    double drawing_ms;
    double low;
    double high;
  };
  // Drawing for 5 ms fits between refreshes, so frames come 16.67 ms apart. Drawing for 20 ms
  // misses the next refresh, and the following frame must start at once, not at 33.33 ms.
  for (const Case& case_ : {Case{5, Display::refresh_ms, Display::refresh_ms}, Case{20, 20, 22}}) {
    auto display = std::make_unique<Display>(case_.drawing_ms);
    // Taken before the display moves into the host. The object itself stays where it is, so the
    // reference holds for as long as the host lives.
    const std::vector<double>& shown_at = display->shown_at;
    Host host{{}, std::move(display)};
    host.animations.fly(host.sprites.image("missiles/arrow"), {0, 0}, {20, 0}, 1, Playback::Background);
    host.run();
    ASSERT_GT(shown_at.size(), 40U);
    // Starts at 2 to leave out the gap between the first two frames, before the pace has settled.
    for (std::size_t i = 2; i < shown_at.size(); ++i) {
      ASSERT_GE(shown_at[i] - shown_at[i - 1], case_.low - 0.01) << case_.drawing_ms << " ms, frame " << i;
      ASSERT_LE(shown_at[i] - shown_at[i - 1], case_.high + 0.01) << case_.drawing_ms << " ms, frame " << i;
    }
  }
}

/// Two fingers that land on the map and pinch it, a little at each refresh of a display that hands over their moves
/// just before it asks for a frame, as a browser does. A sleep ends at the refresh that brings a move.
class PinchedDisplay final : public Display {
 public:
  static constexpr int moves = 30;

  PinchedDisplay() : Display{5} {}

  std::optional<DeviceEvent> poll() override {
    using Kind = DeviceEvent::Kind;
    // The first two polls land the fingers at x 300 and 400. Values in braces are worked out from
    // left to right, so the point is taken before landed_ goes up.
    if (landed_ < 2) return DeviceEvent{.kind = Kind::FingerDown, .point = finger(landed_), .id = landed_++};
    // The moves of each refresh come in together, both fingers' as one.
    if (moved_ < std::min(moves, refreshes_passed())) {
      ++moved_;
      return DeviceEvent{.kind = Kind::FingerMove, .point = finger(1), .id = 1};
    }
    if (moved_ < moves || std::exchange(closed_, true)) return std::nullopt;
    return DeviceEvent{.kind = Kind::Quit};
  }
  void sleep(int milliseconds) override {
    // While moves are still to come, a sleep is cut short at the next one. Display::await_frame()
    // sleeps through this override too.
    const double next_move = moved_ < moves ? (moved_ + 1) * refresh_ms : now_ + milliseconds;
    // The clock must not run backwards when that move is already overdue.
    now_ = std::max(now_, std::min(now_ + milliseconds, next_move));
  }

 private:
  // The small addition makes up for rounding: a time that is a multiple of the refresh may divide
  // to just under a whole number, and its move would then come late.
  int refreshes_passed() const { return static_cast<int>(std::floor(now_ / refresh_ms + 1e-9)); }
  /// The second finger moves away from the first.
  Point finger(std::int64_t id) const { return {id == 0 ? 300 : 400 + 2 * moved_, 300}; }

  std::int64_t landed_ = 0;
  int moved_ = 0;
};

TEST(FrameLoop, DrawsEachMoveOfTheFingersAtTheRefreshThatBringsIt) {
  auto display = std::make_unique<PinchedDisplay>();
  const std::vector<double>& shown_at = display->shown_at;
  Host host{{}, std::move(display)};
  host.run();
  std::vector<double> pinched;
  for (const double time : shown_at) {
    // Frames before the first refresh show the start and the landing of the fingers, not a move.
    if (time >= PinchedDisplay::refresh_ms) pinched.push_back(time);
  }
  ASSERT_EQ(pinched.size(), static_cast<std::size_t>(PinchedDisplay::moves));
  for (std::size_t move = 0; move < pinched.size(); ++move) {
    // The first move is drawn at 16.67 ms and the thirtieth at 500. A loop that took the move and
    // then waited for the next refresh would be one refresh late throughout.
    EXPECT_DOUBLE_EQ(pinched[move], static_cast<double>(move + 1) * PinchedDisplay::refresh_ms) << "move " << move;
  }
}

TEST(Viewport, ChoosesAScreenThatHoldsThePanes) {
  // The display is divided by a scale and rounded up: 1280 by 800 at 1.5 gives 854 by 534, and
  // 1170 by 2532 at 3.25 gives 360 by 780. The scale can be below 1, as for the smallest display,
  // whose screen is twice its size.
  const std::pair<Size, Size> cases[] = {{{1280, 800}, {854, 534}},
                                         {{1920, 1080}, {960, 540}},
                                         {{390, 844}, {390, 844}},
                                         {{1170, 2532}, {360, 780}},
                                         {{400, 260}, {800, 520}}};
  for (const auto& [display, screen] : cases) EXPECT_EQ(Viewport(display, 0).screen_size(), screen);
}

TEST(Viewport, ChoosesTheScreenAgainWhenTheDisplayChangesSizeOrTurns) {
  Viewport viewport{{1170, 2532}, 90};
  // The inset is given in display pixels and scaled like the screen: 90 / 3.25 is 27.7, rounded up
  // to 28.
  EXPECT_EQ(viewport.bottom_inset(), 28);
  struct Case {
    Size display;
    Size screen;
  };
  for (const Case& case_ : {Case{{2532, 1170}, {1126, 520}}, Case{{1170, 2532}, {360, 780}},
                            Case{{1280, 800}, {854, 534}}, Case{{390, 844}, {390, 844}}}) {
    viewport.resize(case_.display, 0);
    EXPECT_EQ(viewport.screen_size(), case_.screen);
    EXPECT_EQ(viewport.frame_size(), case_.display);
    EXPECT_EQ(viewport.to_units({0, 0}), (Point{0, 0}));
    // A point near the right edge must survive the way to the display and back, although the scale
    // need not be a whole number.
    EXPECT_EQ(viewport.to_units(viewport.to_display({case_.screen.w - 1, 123})), (Point{case_.screen.w - 1, 123}));
  }
  // The loop ended on this very size, so nothing changes and the answer is false. Turning the
  // display swaps its sides and counts as a change.
  EXPECT_FALSE(viewport.resize({390, 844}, 0));
  EXPECT_TRUE(viewport.resize({844, 390}, 0));
}

}  // namespace
}  // namespace tarnwick
