/*
 * Picks the number of pixels to an interface unit from the display's size, then converts points
 * between pixels and units by that scale; an empty display leaves the last values in place.
 */
#include "host/viewport.h"

#include <algorithm>

#include "util/numbers.h"

namespace tarnwick {
namespace {

/// Round scales keep the type even.
constexpr double scale_step = 0.25;

double largest_fit(Size inner, Size outer) {
  return std::min(static_cast<double>(outer.w) / inner.w, static_cast<double>(outer.h) / inner.h);
}

double choose_scale(Size display) {
  const double largest = largest_fit(Viewport::least_screen, display);
  // On 800 by 1300 pixels the width allows 2.22 and the height 2.5, so 2.22 is rounded down to
  // 2.0. Below 1 the exact fit is kept, as rounding down could reach 0.
  return largest < 1 ? largest : floor_int(largest / scale_step) * scale_step;
}

}  // namespace

Viewport::Viewport(Size display, int bottom_inset) { resize(display, bottom_inset); }

bool Viewport::resize(Size display, int bottom_inset) {
  if (display.w <= 0 || display.h <= 0) return false;
  const Size before = screen_;
  scale_ = choose_scale(display);
  // Rounded up, so that a last unit that is only partly visible still counts.
  screen_ = {ceil_int(display.w / scale_), ceil_int(display.h / scale_)};
  bottom_inset_ = ceil_int(bottom_inset / scale_);
  display_ = display;
  frame_ = display;
  return screen_ != before;
}

Point Viewport::to_units(Point display_point) const {
  const Point inside = display_point - margin();
  return {floor_int((inside.x + 0.5) / scale_), floor_int((inside.y + 0.5) / scale_)};
}

Point Viewport::to_display(Point screen_point) const {
  return margin() + Point{floor_int((screen_point.x + 0.5) * scale_), floor_int((screen_point.y + 0.5) * scale_)};
}

}  // namespace tarnwick
