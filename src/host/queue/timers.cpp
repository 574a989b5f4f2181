/*
 * Keeps pending calls sorted by due time and steps the clock from one due time to the next while
 * making them.
 */
#include "host/queue/timers.h"

#include <algorithm>
#include <utility>

namespace tarnwick {

void Timers::after(Milliseconds delay, std::function<void()> call) {
  calls_.emplace(now_ + std::max<Milliseconds>(delay, 1), std::move(call));
}

bool Timers::advance_to(Milliseconds time) {
  bool called = false;
  while (!calls_.empty() && calls_.begin()->first <= time) {
    // Taken out before it is made, so that the call may itself add calls or clear them. One added
    // that falls due by `time` is still made in this loop.
    const auto due = calls_.extract(calls_.begin());
    now_ = due.key();
    due.mapped()();
    called = true;
  }
  now_ = std::max(now_, time);
  return called;
}

std::optional<Milliseconds> Timers::next_due() const {
  if (calls_.empty()) return std::nullopt;
  return calls_.begin()->first;
}

}  // namespace tarnwick
