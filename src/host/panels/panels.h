#pragma once

#include <vector>

#include "host/panels/panel.h"
#include "util/geometry.h"

namespace tarnwick {

/// The logical screen.
struct Screen {
  /// In interface units.
  Size size;
  /// The units at the bottom that the system keeps for itself.
  int bottom_inset = 0;
  /// Pixels to a unit.
  double scale = 1;
};

/// The stack of panels over the map.
class Panels {
 public:
  explicit Panels(Screen screen) : screen_{screen} {}

  Size screen_size() const { return screen_.size; }
  Rect screen_rect() const { return {0, 0, screen_.size.w, screen_.size.h}; }
  /// The origin that puts something of this size in the middle of the screen.
  Point centered(Size size) const { return {(screen_.size.w - size.w) / 2, (screen_.size.h - size.h) / 2}; }
  int bottom_inset() const { return screen_.bottom_inset; }
  double display_scale() const { return screen_.scale; }
  void set_display_scale(double scale) { screen_.scale = scale; }

  bool any_modal() const;
  /// Whether the map is out of the pointer's reach at this point.
  bool covers(Point point) const;
  /// Whether the primary pointer is down after a press that a panel took.
  bool pointer_held() const { return pointer_held_; }

  /// Answers whether a panel took the press. If so, its motion and its release belong to the panels too.
  bool press(Point point);
  void move(Point point);
  void release(Point point);
  /// Ends a press without a click, as if the pointer had slid off the panel.
  void cancel_press();

  /// Asks for a new frame.
  void redraw() { changed_ = true; }
  /// Whether a new frame was asked for since the last call.
  bool take_change();
  void draw(Drawing& drawing);

 private:
  friend class Panel;

  void raise(Panel& panel);
  void forget(const Panel& panel);
  bool holds(const Panel* panel) const;
  /// The visible panels that the pointer can reach at this point, topmost first.
  std::vector<Panel*> reachable_at(Point point) const;
  void hover(Panel* panel, Point point);

  Screen screen_;
  /// Bottom first.
  std::vector<Panel*> stack_;
  Panel* hovered_ = nullptr;
  bool pointer_held_ = false;
  bool changed_ = true;
};

}  // namespace tarnwick
