#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace tarnwick {

/// A time or a delay.
using Milliseconds = std::int64_t;

/// The game's clock, and calls to be made later. Time passes only in advance_to().
class Timers {
 public:
  /// Inside a call this is the time at which the call was due, so that chains of short timers keep their pace.
  Milliseconds now() const { return now_; }

  /// Calls once, after at least 1 ms. Calls due at the same time are made in the order asked.
  void after(Milliseconds delay, std::function<void()> call);

  /// Makes every call that is due by then, and tells whether there was one. When a call throws, the rest stay due.
  bool advance_to(Milliseconds time);

  std::optional<Milliseconds> next_due() const;
  void clear() { calls_.clear(); }

 private:
  Milliseconds now_ = 0;
  std::multimap<Milliseconds, std::function<void()>> calls_;
};

}  // namespace tarnwick
