/*
 * Turns SDL's events into the game's DeviceEvents. translate() picks a helper by the event's type,
 * and the helper may still answer nothing, as for a middle button or an unknown key. Positions
 * come out in display pixels: the mouse's are scaled up from window points, a finger's from
 * fractions of the window.
 */
#include "host/backend/sdl/sdl_events.h"

#include "util/numbers.h"

namespace tarnwick {
namespace {

using Kind = DeviceEvent::Kind;

Key key_of(SDL_Keysym symbol) {
  // Many layouts have a dead key there, or no backquote at all.
  if (symbol.scancode == SDL_SCANCODE_GRAVE) return Key::Backquote;
  switch (symbol.sym) {
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_KP_ENTER: return Key::Return;
    // Up to SDLK_DELETE, 127, SDL's codes are plain character codes, so 'a' passes through as 97
    // and Key must number it alike. The keys named above lie far beyond that, and without their
    // cases would become None.
    default: return symbol.sym <= SDLK_DELETE ? static_cast<Key>(symbol.sym) : Key::None;
  }
}

std::optional<DeviceEvent> key_event(Kind kind, const SDL_KeyboardEvent& event) {
  const Key key = key_of(event.keysym);
  const bool is_arrow = key >= Key::Left && key <= Key::Down;
  // A held arrow goes on sending KeyDown, while other keys report only the first press.
  if (key == Key::None || (event.repeat && !is_arrow)) return std::nullopt;
  return DeviceEvent{.kind = kind, .key = key};
}

std::optional<DeviceEvent> button_event(Kind kind, Uint8 button, Point point) {
  if (button == SDL_BUTTON_LEFT) return DeviceEvent{kind, point, DeviceEvent::left_button};
  if (button == SDL_BUTTON_RIGHT) return DeviceEvent{kind, point, DeviceEvent::right_button};
  return std::nullopt;
}

std::optional<DeviceEvent> finger_event(Kind kind, const SDL_TouchFingerEvent& event, Size pixels) {
  // A touch pad reports fingers too, but already moves the mouse.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
  // SDL gives a finger's place as a fraction: 0.5 across 1280 pixels is 640.
  return DeviceEvent{kind, {floor_int(event.x * pixels.w), floor_int(event.y * pixels.h)}, event.fingerId};
}

std::optional<DeviceEvent> window_event(const SDL_WindowEvent& event) {
  if (event.event != SDL_WINDOWEVENT_SIZE_CHANGED && event.event != SDL_WINDOWEVENT_EXPOSED) return std::nullopt;
  return DeviceEvent{Kind::DisplayChanged};
}

}  // namespace

std::optional<DeviceEvent> translate(const SDL_Event& event, Size window, Size pixels) {
  // Multiplies before it divides, as these are integers: 333 * 2560 / 1280 is 666, but 333 / 1280
  // alone would be 0.
  const auto at = [&](int x, int y) { return Point{x * pixels.w / window.w, y * pixels.h / window.h}; };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      return button_event(Kind::ButtonDown, event.button.button, at(event.button.x, event.button.y));
    case SDL_MOUSEBUTTONUP:
      return button_event(Kind::ButtonUp, event.button.button, at(event.button.x, event.button.y));
    case SDL_MOUSEMOTION: return DeviceEvent{Kind::MouseMove, at(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL: {
      // The wheel event's x and y are scroll amounts, so the mouse's place is asked for.
      Point mouse;
      SDL_GetMouseState(&mouse.x, &mouse.y);
      return DeviceEvent{.kind = Kind::Wheel, .point = at(mouse.x, mouse.y), .notches = event.wheel.preciseY};
    }
    case SDL_FINGERDOWN: return finger_event(Kind::FingerDown, event.tfinger, pixels);
    case SDL_FINGERUP: return finger_event(Kind::FingerUp, event.tfinger, pixels);
    case SDL_FINGERMOTION: return finger_event(Kind::FingerMove, event.tfinger, pixels);
    case SDL_KEYDOWN: return key_event(Kind::KeyDown, event.key);
    case SDL_KEYUP: return key_event(Kind::KeyUp, event.key);
    case SDL_WINDOWEVENT: return window_event(event.window);
    case SDL_QUIT: return DeviceEvent{Kind::Quit};
    default: return std::nullopt;
  }
}

}  // namespace tarnwick
