#pragma once

#include <functional>
#include <memory>

namespace tarnwick {

class FiberStacks;

/// The platform's share of a Fiber: a stack, and the switches onto it and back. Each platform's file also defines
/// FiberStacks and the two functions that make them.
class FiberContext {
 public:
  /// Never called while the entry function is under way.
  virtual ~FiberContext() = default;

  /// Comes back when the entry function calls leave() or returns.
  virtual void enter() = 0;
  virtual void leave() = 0;
};

/// The first enter() calls `entry`, which must not throw.
std::unique_ptr<FiberContext> make_fiber_context(std::shared_ptr<FiberStacks> stacks, std::function<void()> entry);

}  // namespace tarnwick
