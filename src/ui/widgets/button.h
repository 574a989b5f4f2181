#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/widgets/label.h"

namespace tarnwick {

enum class ButtonState {
  Up,
  Down,
  Disabled,
  /// Looks disabled, but can be pressed in help mode.
  HelpOnly,
};

/// A label that can be pressed.
class Button : public Label {
 public:
  using Callback = std::function<void()>;

  explicit Button(Ui& ui, std::string text = {}, Callback action = {}, Rect frame = {});

  /// Runs when a press is released over the button. It may destroy the button.
  Callback action;
  /// The backgrounds that set_state gives; absent means none.
  std::optional<Color> base_back_color = palette::button;
  std::optional<Color> disabled_back_color = palette::grey;
  Color disabled_bord_color = palette::white;
  Color disabled_text_color = palette::white;

  ButtonState state() const { return state_; }
  void set_state(ButtonState state);
  bool enabled() const { return state_ == ButtonState::Up || state_ == ButtonState::Down; }
  void set_enabled(bool is_enabled) { set_state(is_enabled ? ButtonState::Up : ButtonState::Disabled); }

  bool click(Point point) override;
  bool click_end(Point point) override;
  bool motion(Point) override { return false; }
  void click_entered(Point point) override;
  void click_exited() override;

 protected:
  void run_action();
  void play_press_sound() const;
  /// Whether a pointer that comes or goes now is one that presses this button.
  bool follows_pointer() const;

 private:
  void press();
  void look_up();
  void look_down();
  void look_disabled();

  ButtonState state_ = ButtonState::Up;
  bool clicked_ = false;
  Color base_bord_color_;
  Color base_text_color_;
};

/// A button drawn as a bare outline, to stand on parchment.
class Bordered : public Button {
 public:
  explicit Bordered(Ui& ui, Color border = palette::black);

  void draw(Drawing& drawing) override;
};

}  // namespace tarnwick
