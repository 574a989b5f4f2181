/*
 * Checks the order in which timers fire and the time from which a timer set inside a callback is
 * counted.
 */
#include "host/queue/timers.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnwick {
namespace {

TEST(Timers, FireOnceByTimeThenInTheOrderAsked) {
  Timers timers;
  std::string fired;
  timers.after(20, [&] { fired += 'c'; });
  timers.after(10, [&] { fired += 'a'; });
  timers.after(10, [&] { fired += 'b'; });
  timers.advance_to(19);
  EXPECT_EQ(fired, "ab");
  EXPECT_EQ(timers.next_due(), 20);
  timers.advance_to(99);
  EXPECT_EQ(fired, "abc");
}

TEST(Timers, AChainKeepsItsPaceThroughASlowFrame) {
  Timers timers;
  int ticks = 0;
  const std::function<void()> tick = [&] {
    ++ticks;
    // Counted from the tick's own due time: 5, 10 up to 30 give six ticks, and the next is due at
    // 35, not 38.
    timers.after(5, tick);
  };
  timers.after(5, tick);
  timers.advance_to(33);
  EXPECT_EQ(ticks, 6);
  EXPECT_EQ(timers.next_due(), 35);
}

}  // namespace
}  // namespace tarnwick
