#pragma once

#include <string>

#include "host/backend/backend.h"
#include "host/platform.h"

namespace tarnwick {

/// The player's settings for the device, and what it can do besides showing and sounding.
class Device {
 public:
  static constexpr int swipes_off = 1;
  static constexpr int swipes_medium = 3;

  /// The game tells a player on a touch screen to swipe from the start, so swipes start on there.
  Device(Backend& backend, const Platform& platform)
      : swipe_sensitivity{platform.desktop ? swipes_off : swipes_medium}, backend_{backend} {}

  /// 1 to 7.
  int ui_scale = 1;
  /// 1 (off) to 4.
  int swipe_sensitivity = swipes_off;
  bool haptic_feedback = false;

  bool swipes_enabled() const { return swipe_sensitivity > swipes_off; }

  void pulse(Haptic pulse) const {
    if (haptic_feedback) backend_.pulse(pulse);
  }
  void open_url(const std::string& address) const { backend_.open_url(address); }

 private:
  Backend& backend_;
};

}  // namespace tarnwick
