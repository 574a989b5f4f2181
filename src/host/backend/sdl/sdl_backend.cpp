#include "host/backend/sdl/sdl_backend.h"

#include <SDL.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>

#include "host/backend/sdl/sdl_events.h"
#include "host/sound/wav.h"
#include "host/view/image.h"
#include "util/error.h"

namespace tarnwick {
namespace {

constexpr Size usual_window{1280, 800};
constexpr Size least_window{180, 260};
/// Of the desktop, the most that a new window takes.
constexpr double desktop_share = 0.92;

constexpr int audio_block = 512;
/// Enough to outlast a slow frame, and little enough that a sound is not heard to be late.
constexpr int audio_lead = sample_rate * 80 / 1000;

/// From the close of the window to the end of the program, whatever is still being written.
constexpr unsigned most_seconds_to_end = 5;

constexpr std::string_view no_display = "there is no display to open a window on";

[[noreturn]] void fail_with_reason(std::string_view what) { fail(fmt::format("{}: {}", what, SDL_GetError())); }

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// For reading only, though SDL asks for the pixels as mutable.
Surface surface_over(const Image& image) {
  const int pitch = image.width() * static_cast<int>(sizeof(Color));
  return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.data()), image.width(), image.height(), 32, pitch,
                                             SDL_PIXELFORMAT_RGBA32),
          SDL_FreeSurface};
}

/// Asked before SDL is, whose drivers complain at length as they fail one by one.
bool has_display() { return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER"); }

/// SDL itself, for as long as this lives.
class Library {
 public:
  Library() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    require(has_display(), no_display);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail_with_reason(no_display);
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
      SDL_Quit();
      fail(no_display);
    }
    // X11 takes finished pixels as they are. Going through OpenGL would only cost start-up time and memory.
    if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  ~Library() { SDL_Quit(); }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
};

/// The usual window, doubled on a very large desktop and cut down on a small one.
Size window_for_desktop() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return usual_window;
  const Size room{static_cast<int>(desktop.w * desktop_share), static_cast<int>(desktop.h * desktop_share)};
  const int factor = std::max(1, std::min(room.w / usual_window.w, room.h / usual_window.h));
  return {std::min(usual_window.w * factor, room.w), std::min(usual_window.h * factor, room.h)};
}

/// 0 when there is none.
SDL_AudioDeviceID open_audio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  SDL_AudioSpec format{};
  format.freq = sample_rate;
  format.format = AUDIO_F32SYS;
  format.channels = 1;
  format.samples = audio_block;
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (device != 0) SDL_PauseAudioDevice(device, 0);
  return device;
}

class SdlBackend final : public Backend {
 public:
  SdlBackend(const char* title, const Image& icon, std::optional<Size> wanted) {
    const Size size = wanted.value_or(window_for_desktop());
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_ || !SDL_GetWindowSurface(window_)) fail_with_reason("cannot open a window");
    SDL_SetWindowMinimumSize(window_, least_window.w, least_window.h);
    SDL_SetWindowIcon(window_, surface_over(icon).get());
    SDL_StopTextInput();
    audio_ = open_audio();
    start_ = SDL_GetTicks64();
  }

  Size display_size() const override {
    const SDL_Surface* surface = SDL_GetWindowSurface(window_);
    return surface ? Size{surface->w, surface->h} : window_size();
  }

  void present(const Image& frame) override {
    SDL_Surface* const surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    SDL_Rect place{(surface->w - frame.width()) / 2, (surface->h - frame.height()) / 2, frame.width(), frame.height()};
    if (place.w != surface->w || place.h != surface->h) SDL_FillRect(surface, nullptr, 0);
    const Surface source = surface_over(frame);
    SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(source.get(), nullptr, surface, &place);
    SDL_UpdateWindowSurface(window_);
  }

  std::optional<DeviceEvent> poll() override {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      const auto translated = translate(event, window_size(), display_size());
      if (translated && translated->kind == DeviceEvent::Kind::Quit) close_window();
      if (translated) return translated;
    }
    return std::nullopt;
  }

  std::int64_t now() const override { return static_cast<std::int64_t>(SDL_GetTicks64() - start_); }

  void sleep(int milliseconds) override {
    if (milliseconds > 0) SDL_WaitEventTimeout(nullptr, milliseconds);
  }

  bool has_audio() const override { return audio_ != 0; }

  int samples_wanted() const override {
    return std::max(0, audio_lead - static_cast<int>(SDL_GetQueuedAudioSize(audio_) / sizeof(float)));
  }

  void play(std::span<const float> samples) override {
    SDL_QueueAudio(audio_, samples.data(), static_cast<Uint32>(samples.size_bytes()));
  }

  void pulse(Haptic pulse) override {
    if (!haptic_ && SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) haptic_ = SDL_HapticOpen(0);
    if (!haptic_ || SDL_HapticRumbleInit(haptic_) != 0) return;
    constexpr float strength = 0.7F;
    constexpr Uint32 click_ms = 20;
    constexpr Uint32 rumble_ms = 200;
    SDL_HapticRumblePlay(haptic_, strength, pulse == Haptic::Click ? click_ms : rumble_ms);
  }

  void open_url(const std::string& address) override { SDL_OpenURL(address.c_str()); }

 private:
  /// The window goes at once, while the game finishes its last save; and however slow the disk, the program ends soon
  /// after, which a save's staged writes are made to survive. A quit may come again, from a signal.
  void close_window() {
    if (closed_) return;
    closed_ = true;
    SDL_HideWindow(window_);
    alarm(most_seconds_to_end);
  }

  Size window_size() const {
    Size size;
    SDL_GetWindowSize(window_, &size.w, &size.h);
    return size;
  }

  /// Closes the window and the devices when it goes.
  Library library_;
  SDL_Window* window_ = nullptr;
  SDL_AudioDeviceID audio_ = 0;
  SDL_Haptic* haptic_ = nullptr;
  Uint64 start_ = 0;
  bool closed_ = false;
};

}  // namespace

std::unique_ptr<Backend> open_sdl_backend(const char* title, const Image& icon, std::optional<Size> size) {
  return std::make_unique<SdlBackend>(title, icon, size);
}

}  // namespace tarnwick
