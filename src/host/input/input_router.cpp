/*
 * Decides whether the panels or the game get each press, movement and key. A primary press settles
 * who holds the pointer, and moves and the release go to that holder wherever the pointer has gone
 * since. `pointer_` is updated before anything is sent, because `send` puts it into every event,
 * keys included.
 */
#include "host/input/input_router.h"

#include <utility>

#include "host/host.h"
#include "host/panels/panels.h"
#include "host/panels/text_panes.h"
#include "host/view/camera.h"

namespace tarnwick {

void InputRouter::announce_press(Point point) {
  pointer_ = point;
  send(InputCode::PressPosition);
}

void InputRouter::press(Point point) {
  pointer_ = point;
  // The panels are the holder while they handle the press, and the game takes over only if they
  // refuse it.
  primary_ = Holder::Panels;
  if (host_.panels.press(point)) return;
  primary_ = Holder::Game;
  send(InputCode::PrimaryPress);
}

void InputRouter::release(Point point) {
  pointer_ = point;
  // The holder is cleared before the release is delivered, and a release without a press reaches
  // nobody.
  const Holder holder = std::exchange(primary_, Holder::Nobody);
  if (holder == Holder::Panels) host_.panels.release(point);
  if (holder == Holder::Game) send(InputCode::PrimaryRelease);
}

void InputRouter::secondary_press(Point point) {
  pointer_ = point;
  // While the panels hold the first press, a second one is ignored, and so is its release, as
  // `secondary_held_` stays false.
  if (primary_ == Holder::Panels || host_.panels.covers(point)) return;
  secondary_held_ = true;
  send(InputCode::SecondaryPress);
}

void InputRouter::secondary_release(Point point) {
  pointer_ = point;
  if (std::exchange(secondary_held_, false)) send(InputCode::SecondaryRelease);
}

bool InputRouter::move(Point point) {
  if (std::exchange(pointer_, point) == point) return false;
  if (primary_ == Holder::Panels) {
    host_.panels.move(point);
    return true;
  }
  // The game gets motion during a drag it holds, even over a panel. Plain hovering counts only in
  // the editor and off the panels.
  const bool wanted = primary_ == Holder::Game || secondary_held_ || (editing() && !host_.panels.covers(point));
  if (wanted) send(InputCode::Motion);
  return wanted;
}

void InputRouter::zoom(double factor, Point point) {
  if (!host_.panels.covers(point)) host_.camera.zoom_by(factor, point);
}

void InputRouter::swipe(SwipeDirection direction) {
  if (!game_ || game_->shows_progress()) return;
  switch (direction) {
    case SwipeDirection::Left: return game_->SwipeLeft();
    case SwipeDirection::Right: return game_->SwipeRight();
    case SwipeDirection::Up: return game_->SwipeUp();
    case SwipeDirection::Down: return game_->SwipeDown();
  }
}

void InputRouter::key_down(Key key) {
  if (game_ && game_->shows_progress()) return;
  const bool dismisses = key == Key::Space || key == Key::Return || key == Key::Escape;
  // An open page comes before the shortcuts, so Space puts the page away without also ending the
  // turn.
  if (dismisses && host_.text_panes.tap_page()) return;
  // `run_shortcut` uses `game_` unchecked, so this test has to come first. A key that it handles
  // is not sent on as a key press.
  if (game_ && !editing() && run_shortcut(key)) return;
  send(InputCode::KeyPress, key);
}

void InputRouter::key_up(Key key) { send(InputCode::KeyRelease, key); }

bool InputRouter::run_shortcut(Key key) {
  // An arrow names the edge that a pane comes from, which is the opposite of the swipe that pulls it in.
  switch (key) {
    case Key::Right: swipe(SwipeDirection::Left); return true;
    case Key::Left: swipe(SwipeDirection::Right); return true;
    case Key::Up: swipe(SwipeDirection::Down); return true;
    case Key::Down: swipe(SwipeDirection::Up); return true;
    // It also puts the spell picker away, which is modal.
    case Key::P: game_->show_spells(); return true;
    case Key::Space:
      // Space is used up even when a modal panel prevents the end of the turn.
      if (!host_.panels.any_modal()) game_->end_turn();
      return true;
    case Key::Q: game_->cycle_char(); return true;
    default: return false;
  }
}

void InputRouter::send(InputCode code, Key key) {
  // With no game connected, events are dropped and not kept for later.
  if (game_) game_->InputEnter({code, pointer_, key});
}

}  // namespace tarnwick
