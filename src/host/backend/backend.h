#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "host/input/key.h"
#include "util/geometry.h"

namespace tarnwick {

class Image;

enum class Haptic { Click, Rumble };

/// Something that the player did, as the device reports it.
struct DeviceEvent {
  enum class Kind {
    ButtonDown,
    ButtonUp,
    MouseMove,
    Wheel,
    FingerDown,
    FingerUp,
    FingerMove,
    KeyDown,
    KeyUp,
    /// The display was resized or uncovered.
    DisplayChanged,
    Quit,
    /// The page was hidden or is being left: it may be stopped or frozen at any moment, without a further word.
    Hidden,
  };
  static constexpr int left_button = 0;
  static constexpr int right_button = 1;

  Kind kind = Kind::MouseMove;
  /// In the display's pixels.
  Point point;
  /// Which button or finger.
  std::int64_t id = left_button;
  Key key = Key::None;
  /// Of the wheel, away from the player.
  double notches = 0;
};

/// The little that differs between a window, a browser and a run with no display.
class Backend {
 public:
  virtual ~Backend() = default;

  /// In pixels.
  virtual Size display_size() const = 0;
  /// The pixels at the bottom of the display that the system keeps for itself.
  virtual int bottom_inset() const { return 0; }
  /// Shows the frame unscaled, in the middle of the display.
  virtual void present(const Image& frame) = 0;

  virtual std::optional<DeviceEvent> poll() = 0;
  /// Milliseconds since the start.
  virtual std::int64_t now() const = 0;
  /// Whether now() keeps the real time.
  virtual bool real_clock() const { return true; }
  /// Returns after `milliseconds`, or as soon as there is an event to poll.
  virtual void sleep(int milliseconds) = 0;
  /// Sleeps likewise, but also returns when the display is ready for the next frame, and answers whether it is; a
  /// display that asks for frames may hold the events that come meanwhile until then. A display that keeps no time of
  /// its own is never ready: its frames are paced by the clock.
  virtual bool await_frame(int milliseconds) {
    sleep(milliseconds);
    return false;
  }
  /// Whether await_frame() paces frames.
  virtual bool paces_frames() const { return false; }

  virtual bool has_audio() const { return false; }
  /// How many mono samples the audio device should be given now.
  virtual int samples_wanted() const { return 0; }
  virtual void play(std::span<const float> /*samples*/) {}

  /// After a Hidden event: the game has done all that it queued for the page's end, or had nothing to do, and the page
  /// may be frozen or closed now. Play goes on if the page is shown again.
  virtual void ready_to_close() {}

  virtual void pulse(Haptic /*pulse*/) {}
  virtual void open_url(const std::string& /*address*/) {}
};

}  // namespace tarnwick
