#pragma once

#include "util/geometry.h"

namespace tarnwick {

class Drawing;
class Panels;

/// What a panel shows and hands its pointer events to. Points are in the panel's own coordinates.
class PanelContent {
 public:
  virtual ~PanelContent() = default;

  virtual void draw(Drawing& drawing) = 0;
  /// False lets the press through to what lies beneath.
  virtual bool click(Point) { return false; }
  virtual bool click_end(Point) { return false; }
  virtual bool motion(Point) { return false; }
  virtual void click_entered(Point) {}
  virtual void click_exited() {}
  /// The screen has changed size, or turned: the content lays itself out again, as at start.
  virtual void screen_resized(Size /*before*/) {}
};

/// Panels that stack alike lie in the order they were shown.
enum class Stacking { Lowest, Beneath, Ordinary };

/// A rectangle of the screen, drawn over the map for as long as it lives. A new one is visible and empty.
class Panel {
 public:
  Panel(Panels& panels, PanelContent& content);
  ~Panel();
  Panel(const Panel&) = delete;
  Panel& operator=(const Panel&) = delete;

  /// In screen coordinates; it may lie off the screen.
  Rect rect() const { return rect_; }
  void set_rect(Rect rect);
  void set_origin(Point origin) { set_rect({origin.x, origin.y, rect_.w, rect_.h}); }
  void set_size(Size size) { set_rect({rect_.x, rect_.y, size.w, size.h}); }

  bool visible() const { return visible_; }
  /// Comes to the front of the panels that stack alike.
  void show(Stacking stacking = Stacking::Ordinary);
  void hide();

  bool modal() const { return modal_; }
  /// A modal panel keeps the pointer from the map and from the panels under it, until it hides.
  void set_modal(bool modal = true);
  /// From now on the panel is drawn over the others, and works above modal ones unless it is modal itself.
  void stay_on_top(bool on_top = true);

  void redraw();

 private:
  friend class Panels;

  Panels& panels_;
  PanelContent& content_;
  Rect rect_;
  Stacking stacking_ = Stacking::Ordinary;
  bool stays_on_top_ = false;
  bool visible_ = true;
  bool modal_ = false;
};

}  // namespace tarnwick
