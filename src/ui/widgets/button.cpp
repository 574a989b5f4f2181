/*
 * Turns presses and releases into a look, a sound and one run of the action. A press sets
 * clicked_, leaving with the pointer held clears it, and a release runs the action only if it is
 * still set.
 */
#include "ui/widgets/button.h"

#include <utility>

#include "host/host.h"
#include "host/panels/panels.h"
#include "host/queue/timers.h"
#include "host/sound/sound.h"
#include "ui/ui.h"

namespace tarnwick {
namespace {

constexpr double click_volume = 0.05;
constexpr int rise_delay_ms = 140;

}  // namespace

Button::Button(Ui& ui, std::string caption, Callback on_release, Rect frame)
    : Label{ui, std::move(caption), frame}, action{std::move(on_release)} {
  back_color = base_back_color;
}

void Button::set_state(ButtonState state) {
  switch (state) {
    case ButtonState::Up: look_up(); break;
    case ButtonState::Down: look_down(); break;
    case ButtonState::Disabled:
    case ButtonState::HelpOnly: look_disabled(); break;
  }
  // Stored last, since look_up and look_disabled read the state that is being left.
  state_ = state;
  redraw();
}

void Button::look_up() {
  outline_sprite = false;
  back_color = base_back_color;
  if (is_link) text_color = palette::link;
  if (state_ != ButtonState::Disabled) return;
  bord_color = base_bord_color_;
  text_color = base_text_color_;
}

void Button::look_down() {
  outline_sprite = true;
  back_color = palette::button_down;
  if (is_link) text_color = palette::text;
}

void Button::look_disabled() {
  // Saves the colours only when coming from an enabled state; disabling twice would otherwise save
  // the disabled colours as the normal ones.
  if (enabled()) {
    base_bord_color_ = bord_color;
    base_text_color_ = text_color;
  }
  outline_sprite = false;
  back_color = disabled_back_color;
  bord_color = disabled_bord_color;
  text_color = disabled_text_color;
}

bool Button::click(Point) {
  if (enabled() || (state_ == ButtonState::HelpOnly && ui().help_enabled)) {
    press();
    play_press_sound();
  }
  return true;
}

bool Button::click_end(Point) {
  if (!enabled()) return true;
  // The sound goes straight to the host's timers and captures no button, so it plays even if the
  // action destroys this one. The rise goes through Control::after, which drops it in that case.
  host().timers.after(rise_delay_ms, [&sound = host().sound] { sound.play("click-up", click_volume); });
  after(rise_delay_ms, [this] {
    if (state_ == ButtonState::Down) set_state(ButtonState::Up);
  });
  // The flag is cleared before the action runs, which is at once and not after the delay.
  if (std::exchange(clicked_, false)) run_action();
  return true;
}

void Button::click_entered(Point) {
  if (follows_pointer()) press();
}

void Button::click_exited() {
  if (!follows_pointer()) return;
  set_state(ButtonState::Up);
  clicked_ = false;
}

void Button::press() {
  set_state(ButtonState::Down);
  clicked_ = true;
}

void Button::run_action() {
  // The callback may rebuild the screen and drop this button, or assign a new action, so both the
  // button and a copy of the callback are held until it returns.
  const ControlRef alive = shared_from_this();
  if (const Callback callback = action) callback();
}

void Button::play_press_sound() const { host().sound.play("click-down", click_volume); }

bool Button::follows_pointer() const { return enabled() && host().panels.pointer_held(); }

Bordered::Bordered(Ui& ui, Color border) : Button{ui} {
  borderless = true;
  bord_color = border;
  text_color = palette::black;
  back_color.reset();
  base_back_color.reset();
  disabled_back_color.reset();
  disabled_bord_color = palette::grey;
  disabled_text_color = palette::grey;
}

// With its own backgrounds reset, the one that set_state still gives is that of look_down, so the
// fill shows a press.
void Bordered::draw(Drawing& drawing) {
  if (back_color) drawing.fill(frame(), *back_color);
  Button::draw(drawing);
  drawing.outline(frame(), bord_color);
}

}  // namespace tarnwick
