/*
 * Keeps one panel's rectangle, visibility and stacking, and passes what concerns the screen on to
 * the shared Panels, from raise() at construction to forget() at destruction.
 */
#include "host/panels/panel.h"

#include "host/panels/panels.h"

namespace tarnwick {

Panel::Panel(Panels& panels, PanelContent& content) : panels_{panels}, content_{content} { panels_.raise(*this); }

Panel::~Panel() { panels_.forget(*this); }

void Panel::set_rect(Rect rect) {
  rect_ = rect;
  redraw();
}

void Panel::show(Stacking stacking) {
  visible_ = true;
  stacking_ = stacking;
  panels_.raise(*this);
}

void Panel::hide() {
  // Must come before visible_ is cleared, since redraw() ignores a hidden panel.
  redraw();
  visible_ = false;
  modal_ = false;
}

void Panel::set_modal(bool modal) { modal_ = modal; }

void Panel::stay_on_top(bool on_top) {
  stays_on_top_ = on_top;
  redraw();
}

void Panel::redraw() {
  if (visible_) panels_.redraw();
}

}  // namespace tarnwick
