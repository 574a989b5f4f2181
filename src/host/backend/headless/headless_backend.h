#pragma once

#include <deque>

#include "host/backend/backend.h"

namespace tarnwick {

/// No display and no sound. Its clock moves only by sleeping, which takes no real time.
class HeadlessBackend final : public Backend {
 public:
  static constexpr Size default_size{1280, 800};

  explicit HeadlessBackend(Size display_size = default_size) : display_size_{display_size} {}

  void post(const DeviceEvent& event) { events_.push_back(event); }
  /// As a window that the player resized, or a phone that was turned: the change is told as an event.
  void resize(Size display_size) {
    display_size_ = display_size;
    post({.kind = DeviceEvent::Kind::DisplayChanged});
  }
  int frames_presented() const { return frames_presented_; }
  /// How often the game has said that a hidden page may go.
  int times_ready_to_close() const { return times_ready_to_close_; }

  Size display_size() const override { return display_size_; }
  void present(const Image&) override { ++frames_presented_; }
  std::optional<DeviceEvent> poll() override;
  std::int64_t now() const override { return now_; }
  bool real_clock() const override { return false; }
  void sleep(int milliseconds) override;
  void ready_to_close() override { ++times_ready_to_close_; }

 private:
  Size display_size_;
  std::deque<DeviceEvent> events_;
  std::int64_t now_ = 0;
  int frames_presented_ = 0;
  int times_ready_to_close_ = 0;
};

}  // namespace tarnwick
