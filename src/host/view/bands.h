#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "host/view/blit.h"
#include "util/geometry.h"

namespace tarnwick {

class Image;

/// Threads, started once at the first share, that draw the bands of rows of a frame side by side with the thread that
/// asks for them.
class Bands {
 public:
  /// With one thread, everything is drawn on the asking thread.
  explicit Bands(int threads = most_threads());
  Bands(const Bands&) = delete;
  Bands& operator=(const Bands&) = delete;
  ~Bands();

  /// All the cores that there are, or 1 where threads cannot be had.
  static int most_threads();
  int threads() const { return threads_; }

  /// Calls `draw` for each band of the rows of `area`, on every thread at once, and returns when all are drawn. What a
  /// band throws is thrown here, on the asking thread, once no band is being drawn: the first throw, if there are
  /// several, and the bands not yet begun are left undrawn.
  void draw(Rect area, const std::function<void(Rect band)>& draw);
  /// Calls `work` for each number below `count`, likewise.
  void share(int count, const std::function<void(int)>& work);
  /// Draws the recording on the image, band by band.
  void play(const Recording& recording, Image& image);

 private:
  void serve();
  /// Does tasks of the job until none is left to take.
  void work_on(std::uint32_t job, const std::function<void(int)>& work, int count);
  void lock_without_waiting();
  /// Does one task, keeping what it throws for the asking thread, or skips it once a task of the job has thrown.
  void attempt(const std::function<void(int)>& work, int task);

  int threads_;
  std::vector<std::thread> helpers_;
  // The asking thread never waits for the lock, since a browser's page may not wait at all: there it spins until the
  // tasks are done.
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::uint32_t job_ = 0;
  const std::function<void(int)>* work_ = nullptr;
  int count_ = 0;
  /// The job in the high half and the next task to take in the low, so that a helper that wakes late takes no task of
  /// a later job, and none need be waited for once the tasks are done.
  std::atomic<std::uint64_t> claims_{0};
  std::atomic<int> finished_{0};
  /// Set by the first task of the job to throw, which alone then keeps what it threw.
  std::atomic<bool> failed_{false};
  std::exception_ptr failure_;
};

}  // namespace tarnwick
