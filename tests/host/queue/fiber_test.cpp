/*
 * Checks that a fiber hands its body's exception to whoever resumes it, and that dropping a
 * suspended one unwinds its stack.
 */
#include "host/queue/fiber.h"

#include <gtest/gtest.h>

#include "util/error.h"

namespace tarnwick {
namespace {

TEST(Fiber, ThrowsFromResumeWhatItsBodyThrew) {
  Fiber fiber{make_fiber_stacks(), [&fiber] {
                fiber.suspend();
                fail("broken");
              }};
  fiber.resume();
  EXPECT_FALSE(fiber.finished());
  EXPECT_THROW(fiber.resume(), Error);
  EXPECT_TRUE(fiber.finished());
}

TEST(Fiber, UnwindsPastOrdinaryHandlersWhenDroppedAndLeavesAUsableStack) {
  const auto stacks = make_fiber_stacks();
  // The rounds share one set of stacks, so a stack left in a bad state would show in the next.
  for (int use = 0; use < 3; ++use) {
    std::weak_ptr<int> local;
    {
      Fiber fiber{stacks, [&] {
                    const auto held = std::make_shared<int>();
                    local = held;
                    try {
                      fiber.suspend();
                    } catch (const std::exception&) {
                    }
                    ADD_FAILURE() << "a dropped fiber went on";
                  }};
      fiber.resume();
      EXPECT_FALSE(local.expired());
    }
    EXPECT_TRUE(local.expired());
  }
}

}  // namespace
}  // namespace tarnwick
