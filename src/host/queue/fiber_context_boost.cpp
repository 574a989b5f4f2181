/*
 * Switches stacks with Boost.Context's bare jumps wherever Emscripten is not the platform. enter()
 * jumps to where the fiber last stopped and leave() jumps back to its caller; each jump yields the
 * place that the other side stopped at, which is stored for the next switch. Stacks come from a
 * shared pool and return to it with the context's destruction. Each jump is announced beforehand
 * and confirmed on arrival, which has an effect only under AddressSanitizer.
 */
#ifndef __EMSCRIPTEN__

#include <boost/context/detail/fcontext.hpp>
#include <boost/context/protected_fixedsize_stack.hpp>

#include <cstddef>
#include <utility>
#include <vector>

#include "host/queue/fiber.h"
#include "host/queue/fiber_context.h"

#if defined(__SANITIZE_ADDRESS__)
#define TARNWICK_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARNWICK_ADDRESS_SANITIZER
#endif
#endif

#ifdef TARNWICK_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

namespace tarnwick {

using Stack = boost::context::stack_context;

class FiberStacks {
 public:
  ~FiberStacks() {
    // A context shares ownership of the pool until its stack is given back, so by now every stack
    // is among the spare ones.
    for (Stack& stack : spare_) allocator_.deallocate(stack);
  }

  Stack take() {
    if (spare_.empty()) return allocator_.allocate();
    const Stack stack = spare_.back();
    spare_.pop_back();
    return stack;
  }

  void give_back(Stack stack) { spare_.push_back(stack); }

 private:
  /// A whole world is generated on one. Pages that are never touched cost nothing.
  static constexpr std::size_t stack_size = 8 << 20;

  // It puts a guard page below each stack, so that an overflow faults instead of overwriting other
  // memory.
  boost::context::protected_fixedsize_stack allocator_{stack_size};
  std::vector<Stack> spare_;
};

namespace {

// The bare switch, since boost::context::fiber makes switches of its own that the sanitizer could not be told of.
using boost::context::detail::fcontext_t;
using boost::context::detail::jump_fcontext;
using boost::context::detail::make_fcontext;
using boost::context::detail::transfer_t;

struct StackSpan {
  const void* bottom = nullptr;
  std::size_t size = 0;
};

#ifdef TARNWICK_ADDRESS_SANITIZER
// The last announcement frees the memory where the sanitizer keeps the fiber's locals, so none may be kept there.
[[gnu::no_sanitize_address]] void announce_switch(void** own_state, StackSpan to) {
  __sanitizer_start_switch_fiber(own_state, to.bottom, to.size);
}

// Called first thing after arriving on a stack, and returns the span of the stack that was left.
// The state is null on a fiber's first arrival, when it has none to restore.
StackSpan confirm_switch(void* own_state) {
  StackSpan from;
  __sanitizer_finish_switch_fiber(own_state, &from.bottom, &from.size);
  return from;
}

/// The frames that made a fiber's last switch never return, and so never tidy up after themselves.
void forget_last_frames(const void* from, const void* top) {
  __asan_unpoison_memory_region(from, static_cast<const char*>(top) - static_cast<const char*>(from));
}
#else
void announce_switch(void**, StackSpan) {}
StackSpan confirm_switch(void*) { return {}; }
void forget_last_frames(const void*, const void*) {}
#endif

class BoostContext final : public FiberContext {
 public:
  BoostContext(std::shared_ptr<FiberStacks> stacks, std::function<void()> entry)
      : stacks_{std::move(stacks)},
        entry_{std::move(entry)},
        stack_{stacks_->take()},
        fiber_{make_fcontext(stack_.sp, stack_.size, start)} {}

  ~BoostContext() override {
    forget_last_frames(fiber_, stack_.sp);
    stacks_->give_back(stack_);
  }

  void enter() override {
    void* own_state = nullptr;
    // The stack grows downward and `sp` is its high end, while the sanitizer wants the low one:
    // with `sp` at 0x9000 and a size of 0x8000, that is 0x1000.
    announce_switch(&own_state, {static_cast<char*>(stack_.sp) - stack_.size, stack_.size});
    fiber_ = jump_fcontext(fiber_, this).fctx;
    confirm_switch(own_state);
  }

  void leave() override {
    void* own_state = nullptr;
    announce_switch(&own_state, caller_stack_);
    // The next enter() may come from another place or another stack, so both the caller's context
    // and its span are learned anew on each return.
    caller_ = jump_fcontext(caller_, nullptr).fctx;
    caller_stack_ = confirm_switch(own_state);
  }

 private:
  [[gnu::no_sanitize_address]] static void start(transfer_t transfer) {
    auto& self = *static_cast<BoostContext*>(transfer.data);
    self.caller_stack_ = confirm_switch(nullptr);
    self.caller_ = transfer.fctx;
    self.entry_();
    const fcontext_t caller = self.caller_;
    // Null in place of a kept state marks this departure as the fiber's last.
    announce_switch(nullptr, self.caller_stack_);
    // Nothing lies below this function to return to, so it must end in a jump. Fiber does not
    // enter a context again once its body has ended.
    jump_fcontext(caller, nullptr);
  }

  std::shared_ptr<FiberStacks> stacks_;
  std::function<void()> entry_;
  // Must stay declared after stacks_, which it is taken from, and before fiber_, which is made on
  // it.
  Stack stack_;
  fcontext_t fiber_;
  fcontext_t caller_ = nullptr;
  StackSpan caller_stack_;
};

}  // namespace

std::shared_ptr<FiberStacks> make_fiber_stacks() { return std::make_shared<FiberStacks>(); }

std::unique_ptr<FiberContext> make_fiber_context(std::shared_ptr<FiberStacks> stacks, std::function<void()> entry) {
  return std::make_unique<BoostContext>(std::move(stacks), std::move(entry));
}

}  // namespace tarnwick

#endif
