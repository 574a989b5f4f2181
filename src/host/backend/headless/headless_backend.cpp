/*
 * Hands out posted events in order, and lets a sleep advance the clock only when no event is
 * waiting.
 */
#include "host/backend/headless/headless_backend.h"

namespace tarnwick {

std::optional<DeviceEvent> HeadlessBackend::poll() {
  if (events_.empty()) return std::nullopt;
  const DeviceEvent event = events_.front();
  events_.pop_front();
  return event;
}

void HeadlessBackend::sleep(int milliseconds) {
  if (events_.empty()) now_ += milliseconds;
}

}  // namespace tarnwick
