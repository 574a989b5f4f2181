#pragma once

#include <vector>

#include "host/panels/panel.h"
#include "host/viewport.h"
#include "util/geometry.h"

namespace tarnwick {

/// The stack of panels over the map.
class Panels {
 public:
  explicit Panels(const Viewport& viewport) : viewport_{viewport} {}

  Size screen_size() const { return viewport_.screen_size(); }
  Rect screen_rect() const { return {0, 0, screen_size().w, screen_size().h}; }
  /// The origin that puts something of this size in the middle of the screen.
  Point centered(Size size) const { return {(screen_size().w - size.w) / 2, (screen_size().h - size.h) / 2}; }
  int bottom_inset() const { return viewport_.bottom_inset(); }
  double display_scale() const { return viewport_.scale(); }

  bool any_modal() const;
  /// Whether the map is out of the pointer's reach at this point.
  bool covers(Point point) const;
  /// Whether the primary pointer is down after a press that a panel took.
  bool pointer_held() const { return pointer_held_; }

  /// Answers whether the press was taken, or stopped by a modal panel. Only the panel that took it hears the motion
  /// and the release, and only while the pointer is over it.
  bool press(Point point);
  void move(Point point);
  void release(Point point);

  /// Tells every panel that the screen is no longer of that size.
  void screen_resized(Size before);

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
  /// The visible panels, bottom first.
  std::vector<Panel*> drawing_order() const;
  bool reachable(const Panel& panel, Point point) const;
  void leave_pressed();

  const Viewport& viewport_;
  /// Bottom first, as they were shown. This decides what a modal panel blocks.
  std::vector<Panel*> stack_;
  Panel* pressed_ = nullptr;
  bool over_pressed_ = false;
  bool pointer_held_ = false;
  bool changed_ = true;
};

}  // namespace tarnwick
