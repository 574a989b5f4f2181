/*
 * Switches stacks with Emscripten's fibers, for WebAssembly. enter() records its caller as a fiber
 * of its own and swaps to the body's; leave() swaps back to that record. The memory for both sides
 * comes from a shared pool and goes back to it with the context.
 */
#ifdef __EMSCRIPTEN__

#include <emscripten/fiber.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "host/queue/fiber.h"
#include "host/queue/fiber_context.h"

namespace tarnwick {

class FiberStacks {
 public:
  /// WebAssembly's call stack cannot be switched, so each side of a switch has room into which its calls are unwound.
  struct Stack {
    // 1 MiB for the variables kept in memory, then 128 KiB for the unwound calls of each side.
    // Emscripten wants its stacks aligned to 16 bytes.
    alignas(16) std::byte variables[1 << 20];
    alignas(16) std::byte fiber_calls[128 << 10];
    alignas(16) std::byte caller_calls[128 << 10];
  };

  std::unique_ptr<Stack> take() {
    // make_unique zeroes all 1.25 MiB of a new stack; a spare one is handed out with its old
    // bytes.
    if (spare_.empty()) return std::make_unique<Stack>();
    std::unique_ptr<Stack> stack = std::move(spare_.back());
    spare_.pop_back();
    return stack;
  }

  void give_back(std::unique_ptr<Stack> stack) { spare_.push_back(std::move(stack)); }

 private:
  std::vector<std::unique_ptr<Stack>> spare_;
};

namespace {

class EmscriptenContext final : public FiberContext {
 public:
  EmscriptenContext(std::shared_ptr<FiberStacks> stacks, std::function<void()> entry)
      : stacks_{std::move(stacks)}, entry_{std::move(entry)}, stack_{stacks_->take()} {
    emscripten_fiber_init(&fiber_, start, this, stack_->variables, sizeof stack_->variables, stack_->fiber_calls,
                          sizeof stack_->fiber_calls);
  }

  ~EmscriptenContext() override { stacks_->give_back(std::move(stack_)); }

  void enter() override {
    // Done on every entry, since a later one may come from another stack than the last.
    emscripten_fiber_init_from_current_context(&caller_, stack_->caller_calls, sizeof stack_->caller_calls);
    emscripten_fiber_swap(&caller_, &fiber_);
  }

  void leave() override { emscripten_fiber_swap(&fiber_, &caller_); }

 private:
  /// Must not return, which would end the program.
  static void start(void* context) {
    auto& self = *static_cast<EmscriptenContext*>(context);
    self.entry_();
    // The last swap: Fiber does not enter again after the body has ended, so control never gets
    // past it.
    self.leave();
  }

  std::shared_ptr<FiberStacks> stacks_;
  std::function<void()> entry_;
  std::unique_ptr<FiberStacks::Stack> stack_;
  emscripten_fiber_t fiber_{};
  emscripten_fiber_t caller_{};
};

}  // namespace

std::shared_ptr<FiberStacks> make_fiber_stacks() { return std::make_shared<FiberStacks>(); }

std::unique_ptr<FiberContext> make_fiber_context(std::shared_ptr<FiberStacks> stacks, std::function<void()> entry) {
  return std::make_unique<EmscriptenContext>(std::move(stacks), std::move(entry));
}

}  // namespace tarnwick

#endif
