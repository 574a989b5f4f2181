#include "host/view/bands.h"

#include <algorithm>
#include <utility>

#include "host/view/image.h"

namespace tarnwick {
namespace {

/// Bands are taken by whichever thread is free, and a few for each thread even out uneven ones.
constexpr int bands_per_thread = 3;
/// Rows go in multiples of this, so that bands do not share the lines of the cache that a row ends on.
constexpr int row_multiple = 8;
/// On one thread, bands of rows that fit in the cache draw faster than the whole frame at once.
constexpr int lone_band_rows = 64;

}  // namespace

Bands::Bands(int threads) : threads_{std::max(1, threads)} {}

Bands::~Bands() {
  lock_without_waiting();
  stopping_ = true;
  mutex_.unlock();
  wake_.notify_all();
  for (std::thread& helper : helpers_) helper.join();
}

int Bands::most_threads() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  return 1;
#else
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
#endif
}

void Bands::draw(Rect area, const std::function<void(Rect band)>& draw) {
  if (area.empty()) return;
  const int wanted = threads() * bands_per_thread;
  const int rows = threads_ == 1 ? lone_band_rows
                                 : ((area.h + wanted - 1) / wanted + row_multiple - 1) / row_multiple * row_multiple;
  share((area.h + rows - 1) / rows, [&](int band) {
    const int top = area.y + band * rows;
    draw({area.x, top, area.w, std::min(rows, area.bottom() - top)});
  });
}

void Bands::share(int count, const std::function<void(int)>& work) {
  if (threads_ == 1) {
    for (int task = 0; task < count; ++task) work(task);
    return;
  }
  // Not before, for while a program has a single thread the allocator and shared pointers take no locks, and a game
  // that draws nothing, as a benchmark's or a test's, steps faster without them.
  if (helpers_.empty()) {
    for (int helper = 1; helper < threads_; ++helper) helpers_.emplace_back([this] { serve(); });
  }
  lock_without_waiting();
  const std::uint32_t job = ++job_;
  work_ = &work;
  count_ = count;
  finished_ = 0;
  failed_ = false;
  claims_ = std::uint64_t{job} << 32;
  mutex_.unlock();
  wake_.notify_all();
  work_on(job, work, count);
  for (int done = finished_.load(std::memory_order_acquire); done < count;
       done = finished_.load(std::memory_order_acquire)) {
#ifdef __EMSCRIPTEN__
    std::this_thread::yield();
#else
    finished_.wait(done, std::memory_order_acquire);
#endif
  }
  // Every task is done or skipped, so nothing else touches the failure now, and the pool is ready for the next job.
  if (failed_.load(std::memory_order_relaxed)) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void Bands::work_on(std::uint32_t job, const std::function<void(int)>& work, int count) {
  while (true) {
    std::uint64_t claim = claims_.load(std::memory_order_acquire);
    do {
      if (claim >> 32 != job || static_cast<int>(claim & 0xffffffffU) >= count) return;
    } while (!claims_.compare_exchange_weak(claim, claim + 1, std::memory_order_acq_rel));
    attempt(work, static_cast<int>(claim & 0xffffffffU));
    if (finished_.fetch_add(1, std::memory_order_acq_rel) + 1 == count) finished_.notify_one();
  }
}

void Bands::attempt(const std::function<void(int)>& work, int task) {
  if (failed_.load(std::memory_order_relaxed)) return;
  try {
    work(task);
  } catch (const std::exception&) {
    // Passed on whole, as a fiber passes on what its body throws. It reaches the asking thread by the count of
    // finished tasks, which that thread reads last.
    if (!failed_.exchange(true, std::memory_order_relaxed)) failure_ = std::current_exception();
  }
}

void Bands::lock_without_waiting() {
  while (!mutex_.try_lock()) std::this_thread::yield();
}

void Bands::play(const Recording& recording, Image& image) {
  draw(image.bounds(), [&](Rect band) { recording.play(image, band); });
}

void Bands::serve() {
  std::uint32_t done = 0;
  while (true) {
    std::unique_lock lock{mutex_};
    wake_.wait(lock, [&] { return stopping_ || job_ != done; });
    if (stopping_) return;
    done = job_;
    const std::function<void(int)>& work = *work_;
    const int count = count_;
    lock.unlock();
    work_on(done, work, count);
  }
}

}  // namespace tarnwick
