#pragma once

#include "util/geometry.h"

namespace tarnwick {

/// How the logical screen, in interface units, lies on the display. It is chosen from the display's size, at start
/// and again whenever the display changes size or turns, so that the interface always fills it.
class Viewport {
 public:
  static constexpr Size least_screen{360, 520};

  /// Both in pixels.
  Viewport(Size display, int bottom_inset);
  /// Answers whether the screen, in units, changed.
  bool resize(Size display, int bottom_inset);

  Size screen_size() const { return screen_; }
  /// The units at the bottom of the screen that the system keeps for itself.
  int bottom_inset() const { return bottom_inset_; }
  /// Pixels to a unit.
  double scale() const { return scale_; }
  /// In pixels.
  Size frame_size() const { return frame_; }

  Point to_units(Point display_point) const;
  /// The pixel in the middle of that unit.
  Point to_display(Point screen_point) const;

 private:
  Point margin() const { return {(display_.w - frame_.w) / 2, (display_.h - frame_.h) / 2}; }

  Size screen_;
  int bottom_inset_ = 0;
  Size display_;
  Size frame_;
  double scale_ = 1;
};

}  // namespace tarnwick
