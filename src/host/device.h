#pragma once

#include <string>

#include "host/backend/backend.h"

namespace tarnwick {

/// The player's settings for the device, and what it can do besides showing and sounding.
class Device {
 public:
  explicit Device(Backend& backend) : backend_{backend} {}

  /// 1 to 7.
  int ui_scale = 1;
  /// 1 (off) to 4.
  int swipe_sensitivity = 1;
  bool haptic_feedback = false;

  bool swipes_enabled() const { return swipe_sensitivity > 1; }

  void pulse(Haptic pulse) const {
    if (haptic_feedback) backend_.pulse(pulse);
  }
  void open_url(const std::string& address) const { backend_.open_url(address); }

 private:
  Backend& backend_;
};

}  // namespace tarnwick
