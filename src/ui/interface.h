/*
 * Declares the one object that answers both to the rules, through Frontend, and to the host,
 * through EntryPoints. Calls from either side end up at the same Ui, so a swipe made by the player
 * and one asked for by the rules run through the same swipe() method.
 */
#pragma once

#include "game/base/frontend.h"
#include "host/input/entry_points.h"

namespace tarnwick {

class Ui;

/// The interface as the rules and the host know it. It connects itself to both, and needs the
/// screens and the panes to have been built.
class Interface : public Frontend, public EntryPoints {
 public:
  // Stores the reference and registers this object at once, so calls can arrive as soon as the
  // constructor has run.
  explicit Interface(Ui& ui);
  // Connects a null pointer to the host in place of this object, so the host does not keep a
  // dangling one.
  ~Interface() override;

  void InputEnter(const InputEvent& event) override;
  // The four swipes from the host pass false for unlocked. Callers of swipe() choose that value
  // themselves.
  void SwipeLeft() override { swipe(Direction::Left, false); }
  void SwipeRight() override { swipe(Direction::Right, false); }
  void SwipeUp() override { swipe(Direction::Up, false); }
  void SwipeDown() override { swipe(Direction::Down, false); }
  void cycle_char() override;
  void end_turn() override;
  void show_spells() override;
  bool editing() const override;
  bool shows_progress() const override;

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
  void refresh_inventory() override;
  void refresh_character_pane() override;
  void refresh_action_bar() override;
  void show_prepared(Entity& caster) override;
  void hide_prepared() override;
  // Empty when the character pane is hidden, and also when the item is in neither the pack nor the
  // equipment shown there.
  std::optional<Point> screen_point_of(const Entity& item) const override;
  void show_world_map(Rect cells) override;
  void show_pockets(Entity& victim) override;

  void fade_in() override;
  void fade_out() override;
  void set_death_screen(Entity* killer) override;
  void show_death_screen() override;

  void show_progress(std::string_view text) override;
  void hide_progress() override;
  void show_generation_progress(std::string_view text) override;
  void hide_generation_progress() override;
  void show_hud() override;
  void hide_hud() override;
  void show_error(std::string_view text) override;
  void show_main_menu() override;
  // An empty modal leaves the dialog's mode alone. The result is false if the conversation was not
  // taken up.
  bool show_conversation(const Conversation& talk, std::optional<bool> modal, std::function<void()> on_end) override;

  Counts archive_options() const override;
  void load_options() override;

 private:
  // Both show_hud() and hide_hud() come through here, so the exception for a showing editor is
  // made in one place.
  void set_hud_shown(bool shown);

  // Not owned, and used by the destructor as well.
  Ui& ui_;
};

}  // namespace tarnwick
