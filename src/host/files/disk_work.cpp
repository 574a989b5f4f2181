#include "host/files/disk_work.h"

#include <atomic>
#include <exception>
#include <thread>
#include <utility>

#include "util/error.h"

namespace tarnwick {

/// Shared by the thread and the one that waits for it, so that either may go first.
struct DiskWork::State {
  explicit State(std::function<void()> job) : work{std::move(job)} {}

  /// Keeps what the work threw for the waiting thread, which reads it only once `finished` is set.
  void run() {
    try {
      work();
    } catch (const std::exception&) {
      failure = std::current_exception();
    }
    // Nothing of the work is needed after it, and the thread may outlive whoever started it.
    work = nullptr;
    finished.store(true, std::memory_order_release);
  }

  std::function<void()> work;
  std::exception_ptr failure;
  std::atomic<bool> finished = false;
};

DiskWork::DiskWork(std::function<void()> work, bool aside) : state_{std::make_shared<State>(std::move(work))} {
#if defined(__EMSCRIPTEN__)
  // A page hidden for good may be stopped at any moment, and must have written all before it returns.
  aside = false;
#endif
  if (!aside) {
    state_->run();
    return;
  }
  // Not joined: a program that ends while the disk is slow must not wait for it, and a save is made to survive being
  // cut off at any point.
  std::thread{[state = state_] { state->run(); }}.detach();
}

bool DiskWork::finished() const { return state_->finished.load(std::memory_order_acquire); }

void DiskWork::check() const {
  require(finished(), "The disk work is not finished.");
  if (state_->failure) std::rethrow_exception(state_->failure);
}

}  // namespace tarnwick
