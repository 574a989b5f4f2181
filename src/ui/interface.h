#pragma once

#include "game/base/frontend.h"
#include "host/input/entry_points.h"

namespace tarnwick {

class Ui;

/// The interface as the rules and the host know it. It connects itself to both.
class Interface : public Frontend, public EntryPoints {
 public:
  explicit Interface(Ui& ui);
  ~Interface() override;

  void InputEnter(const InputEvent& event) override;
  void SwipeLeft() override { swipe(Direction::Left, false); }
  void SwipeRight() override { swipe(Direction::Right, false); }
  void SwipeUp() override { swipe(Direction::Up, false); }
  void SwipeDown() override { swipe(Direction::Down, false); }
  void cycle_char() override;
  void end_turn() override;
  void show_spells() override;
  bool editing() const override;

  void apply_directive(const Outcome& outcome) override;
  void action_finished(bool was_spell) override;

  std::optional<TargetChoice> get_target(const TargetRequest& request) override;
  std::optional<TargetChoice> confirm_fixed_target(const TargetRequest& request) override;
  std::optional<ScreenTarget> get_screen_target(std::string_view message) override;
  void cancel_targetting() override;

  std::optional<Pane> open_pane() const override;
  void swipe(Direction direction, bool unlocked) override;
  void HideMeek() override;
  void ShowMeek() override;
  void show_in_open_pane(Entity& character) override;
  void show_hud() override;
  void hide_hud() override;
  void show_error(std::string_view text) override;

 private:
  Ui& ui_;
};

}  // namespace tarnwick
