#pragma once

#include <cstdint>
#include <optional>

#include "game/base/fwd.h"
#include "host/input/entry_points.h"

namespace tarnwick {

class Ui;

/// When a walk or a target needs a second tap.
enum class InputMode { Tap, Confirm, ConfirmCombat };

/// The pointer on the map: picking, menus, paths and panning.
class Input {
 public:
  explicit Input(Ui& ui);

  InputMode mode = InputMode::ConfirmCombat;
  /// A drag pans the camera instead of moving the path...
  bool drag_one_finger = false;
  /// ...unless the press was first held still.
  bool drag_path_on_hold = false;

  void InputEnter(const InputEvent& event);

  bool should_select_and_confirm() const;
  /// Drops the path preview and the menu, and marks the point of the screen as out of reach.
  void show_unable(Point screen);

 private:
  void primary_press(Point point, bool locked);
  void primary_release(Point point);
  void secondary_release();
  void click_up(Point point);
  void move(Point point);
  void point_at(Point screen, bool only_if_moved);
  void highlight(EntityRef entity);
  void prepare_move_to_entity(const Entity& entity, Point screen);
  void walk_on_release(Point cell, bool menu_shown);
  void pan_with_one_finger(Point point);
  void pan(Point& last, Point point);
  void arm_hold_test();

  Ui& ui_;
  Game& game_;
  bool primary_held_ = false;
  bool secondary_held_ = false;
  /// The press was served, and not dropped by the input lock.
  bool press_served_ = false;
  Point last_click_;
  Point last_click2_;
  std::int64_t last_click2_time_ = 0;
  /// How far the two fingers have dragged the map since they came down, in pixels.
  double two_finger_pan_ = 0;
  /// Grows with every press and release, so that a hold test knows its own press.
  int presses_ = 0;
  double total_pan_ = 0;
  bool panned_ = false;
  bool drag_path_ = false;
  /// The cell of the last release that showed a path in a confirming mode, and whose path it was.
  struct PreparedPath {
    Point cell;
    const Entity* actor;
    bool operator==(const PreparedPath&) const = default;
  };
  std::optional<PreparedPath> prepared_path_;
  EntityRef last_highlight_;
};

}  // namespace tarnwick
