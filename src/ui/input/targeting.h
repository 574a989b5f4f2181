#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/base/frontend.h"

namespace tarnwick {

class Ui;

/// An action's question to the player: which cell, or which place in the character pane.
class Targeting {
 public:
  explicit Targeting(Ui& ui);
  ~Targeting();

  // For the running action, which waits here for the answer.
  std::optional<TargetChoice> get_target(const TargetRequest& request);
  std::optional<TargetChoice> confirm_fixed_target(const TargetRequest& request);
  std::optional<ScreenTarget> get_screen_target(std::string_view message);

  void cancel_targetting();

  /// Whether a cell is being chosen.
  bool selecting() const { return selection_ != nullptr; }
  bool awaits_screen_target() const { return awaiting_screen_; }
  /// For the pane that is pressed while a screen target is awaited.
  void give_screen_target(ScreenTarget target);

  /// Whether the press or drag belongs to a selection.
  bool press(Point screen, Point cell);
  /// Whether the release completes one.
  bool release(Point cell);

 private:
  struct Selection;

  std::optional<TargetChoice> await(TargetRequest request, bool fixed);
  void choose(Point cell);
  void show_choice();
  void show_arrows();
  void show_prompt(const std::string& text, const char* when_tapped);
  void drop_selection(const char* floated);
  bool in_view(Point cell) const;

  Ui& ui_;
  std::shared_ptr<Selection> selection_;
  bool awaiting_screen_ = false;
  std::optional<ScreenTarget> screen_target_;
};

}  // namespace tarnwick
