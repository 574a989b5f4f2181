/*
 * Runs the game's Backend on the functions that browser.js provides, with hardly any state of its
 * own. Events are polled one at a time from the page, frames are paced by the browser through
 * await_frame(), and sound is topped up by asking samples_wanted() and then handing that many to
 * play().
 */
#include "host/backend/web/web_backend.h"

#include <emscripten.h>

#include <algorithm>

#include "host/backend/web/browser.h"
#include "host/sound/wav.h"
#include "host/view/image.h"

namespace tarnwick {
namespace {

/// Enough to outlast a slow frame, and little enough that a sound is not heard to be late.
constexpr double audio_lead_seconds = 0.14;
constexpr int click_ms = 20;
constexpr int rumble_ms = 200;

class WebBackend final : public Backend {
 public:
  WebBackend() { browser_listen(); }

  Size display_size() const override { return {browser_width(), browser_height()}; }
  void present(const Image& frame) override { browser_present(frame.data(), frame.width(), frame.height()); }

  std::optional<DeviceEvent> poll() override {
    BrowserEvent event{};
    if (!browser_poll(&event)) return std::nullopt;
    // The cast checks nothing, so the numbers that the page sends must follow the order of Kind's
    // members. An unknown key name does not drop the event, which then carries Key::None.
    return DeviceEvent{.kind = static_cast<DeviceEvent::Kind>(event.kind),
                       .point = {event.x, event.y},
                       .id = event.id,
                       .key = key_named(event.key).value_or(Key::None),
                       .notches = event.notches};
  }

  std::int64_t now() const override { return static_cast<std::int64_t>(emscripten_get_now() - start_); }
  void sleep(int milliseconds) override { browser_sleep(milliseconds); }
  bool await_frame(int milliseconds) override { return browser_await_frame(milliseconds); }
  bool paces_frames() const override { return true; }

  bool has_audio() const override { return browser_has_audio(); }

  int samples_wanted() const override {
    const double queued = browser_audio_queued();
    // With 0.04 seconds queued, a tenth of a second of samples is wanted; with 0.14 or more, none.
    // Before sound is allowed the negative answer must not count as an empty queue, or samples
    // would be asked for too early.
    return queued < 0 ? 0 : std::max(0, static_cast<int>((audio_lead_seconds - queued) * sample_rate));
  }

  void play(std::span<const float> samples) override {
    if (!samples.empty()) browser_play(samples.data(), static_cast<int>(samples.size()), sample_rate);
  }

  void ready_to_close() override { browser_ready_to_close(); }

  void pulse(Haptic pulse) override { browser_vibrate(pulse == Haptic::Click ? click_ms : rumble_ms); }
  void open_url(const std::string& address) override { browser_open_url(address.c_str()); }

 private:
  // Set before the constructor's body runs, so the clock already counts when listening begins.
  double start_ = emscripten_get_now();
};

}  // namespace

std::unique_ptr<Backend> open_web_backend() { return std::make_unique<WebBackend>(); }

}  // namespace tarnwick
