#pragma once

#include <exception>
#include <functional>
#include <memory>

namespace tarnwick {

class FiberContext;
class FiberStacks;

/// Stacks for fibers, each kept for the next fiber when its own has ended.
std::shared_ptr<FiberStacks> make_fiber_stacks();

/// A function that can be suspended at any depth of calls and resumed later.
///
/// Destroying a suspended fiber unwinds its stack with an exception that is no std::exception. So code on a fiber never
/// catches `...`, and never suspends in a catch block or a destructor.
class Fiber {
 public:
  /// The body starts with the first resume().
  Fiber(std::shared_ptr<FiberStacks> stacks, std::function<void()> body);
  Fiber(const Fiber&) = delete;
  Fiber& operator=(const Fiber&) = delete;
  ~Fiber();

  /// Runs the body until it suspends or ends. What the body throws ends it and is thrown on from here.
  void resume();
  /// Called by the body: goes back to resume()'s caller.
  void suspend();

  bool finished() const { return state_ == State::Finished; }

 private:
  enum class State { New, Running, Suspended, Unwinding, Finished };

  void run_body();

  std::function<void()> body_;
  std::unique_ptr<FiberContext> context_;
  std::exception_ptr failure_;
  State state_ = State::New;
};

}  // namespace tarnwick
