/*
 * Checks that a failure in one band neither escapes while other bands are being drawn nor spoils
 * the Bands for later frames. It fails once on a helper thread and once on the asking thread, and
 * then draws a whole frame with the same object.
 */
#include "host/view/bands.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "util/error.h"

namespace tarnwick {
namespace {

TEST(Bands, WhatABandThrowsReachesTheAskingThreadOnceNoneIsDrawnAndTheNextFrameDraws) {
  Bands bands{4};
  const std::thread::id asking = std::this_thread::get_id();
  for (const bool fail_on_asking_thread : {false, true}) {
    // Each band waits until both flags are set, so the area must be shared between the asking
    // thread and a helper or the test never ends.
    std::atomic<bool> asking_thread_began{false};
    std::atomic<bool> helper_began{false};
    std::atomic<int> drawing{0};
    // Stays -1 if nothing is thrown, so the one check for 0 below also catches a lost error.
    int drawing_when_thrown = -1;
    try {
      bands.draw({0, 0, 8, 400}, [&](Rect) {
        ++drawing;
        const bool on_asking_thread = std::this_thread::get_id() == asking;
        (on_asking_thread ? asking_thread_began : helper_began) = true;
        // So that both kinds of thread draw, and the others are drawing when one fails.
        while (!asking_thread_began || !helper_began) std::this_thread::yield();
        if (on_asking_thread == fail_on_asking_thread) {
          --drawing;
          fail("a band failed");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        --drawing;
      });
    } catch (const Error& error) {
      EXPECT_STREQ(error.what(), "a band failed");
      drawing_when_thrown = drawing;
    }
    EXPECT_EQ(drawing_when_thrown, 0) << "failing on the asking thread: " << fail_on_asking_thread;

    // Counts how often each row is drawn: a gap between bands leaves 0 and an overlap gives 2.
    std::vector<std::atomic<int>> drawn(300);
    bands.draw({0, 0, 8, 300}, [&](Rect band) {
      for (int y = band.y; y < band.bottom(); ++y) ++drawn[static_cast<std::size_t>(y)];
    });
    for (std::size_t y = 0; y < drawn.size(); ++y) ASSERT_EQ(drawn[y], 1) << "row " << y;
  }
}

}  // namespace
}  // namespace tarnwick
