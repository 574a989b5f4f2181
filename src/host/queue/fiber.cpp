/*
 * Builds a fiber's states on a context's bare switches: resume() enters, suspend() leaves, and
 * run_body() stores what the body throws, since no exception can cross from one stack to another.
 */
#include "host/queue/fiber.h"

#include <utility>

#include "host/queue/fiber_context.h"
#include "util/error.h"

namespace tarnwick {
namespace {

struct Unwind {};

}  // namespace

Fiber::Fiber(std::shared_ptr<FiberStacks> stacks, std::function<void()> body)
    : body_{std::move(body)}, context_{make_fiber_context(std::move(stacks), [this] { run_body(); })} {}

Fiber::~Fiber() {
  if (state_ != State::Suspended) return;
  // The context comes back inside suspend(), which throws on seeing this state, so the body's
  // locals are destroyed before the stack is given back.
  state_ = State::Unwinding;
  context_->enter();
}

void Fiber::resume() {
  require(state_ == State::New || state_ == State::Suspended, "a fiber that runs or has ended cannot be resumed");
  state_ = State::Running;
  context_->enter();
  // The stack is free for another fiber at once, even if this one lives on.
  if (finished()) context_.reset();
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void Fiber::suspend() {
  require(state_ == State::Running, "only a running fiber can be suspended");
  state_ = State::Suspended;
  context_->leave();
  if (state_ == State::Unwinding) throw Unwind{};
}

void Fiber::run_body() {
  try {
    body_();
  } catch (...) {
    failure_ = std::current_exception();
  }
  state_ = State::Finished;
}

}  // namespace tarnwick
