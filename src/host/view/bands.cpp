#include "host/view/bands.h"

#include <algorithm>

#include "host/view/image.h"

namespace tarnwick {
namespace {

/// Bands are taken by whichever thread is free, and a few for each thread even out uneven ones.
constexpr int bands_per_thread = 3;
/// Rows go in multiples of this, so that bands do not share the lines of the cache that a row ends on.
constexpr int row_multiple = 8;

}  // namespace

Bands::Bands(int threads) {
  for (int helper = 1; helper < threads; ++helper) helpers_.emplace_back([this] { serve(); });
}

Bands::~Bands() {
  {
    const std::lock_guard lock{mutex_};
    stopping_ = true;
  }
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
  if (helpers_.empty() || area.empty()) return draw(area);
  {
    const std::lock_guard lock{mutex_};
    draw_ = &draw;
    area_ = area;
    const int wanted = threads() * bands_per_thread;
    band_rows_ = std::max(1, (area.h + wanted - 1) / wanted + row_multiple - 1) / row_multiple * row_multiple;
    band_count_ = (area.h + band_rows_ - 1) / band_rows_;
    next_band_ = 0;
    busy_ = static_cast<int>(helpers_.size());
    ++job_;
  }
  wake_.notify_all();
  draw_bands();
  std::unique_lock lock{mutex_};
  done_.wait(lock, [this] { return busy_ == 0; });
  draw_ = nullptr;
}

void Bands::play(const Recording& recording, Image& image) {
  draw(image.bounds(), [&](Rect band) { recording.play(image, band); });
}

void Bands::serve() {
  std::uint64_t done = 0;
  while (true) {
    {
      std::unique_lock lock{mutex_};
      wake_.wait(lock, [&] { return stopping_ || job_ != done; });
      if (stopping_) return;
      done = job_;
    }
    draw_bands();
    const std::lock_guard lock{mutex_};
    if (--busy_ == 0) done_.notify_one();
  }
}

void Bands::draw_bands() {
  for (int band = next_band_++; band < band_count_; band = next_band_++) {
    const int top = area_.y + band * band_rows_;
    (*draw_)({area_.x, top, area_.w, std::min(band_rows_, area_.bottom() - top)});
  }
}

}  // namespace tarnwick
