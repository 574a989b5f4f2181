/*
 * Keeps the screen's panels in one bottom-first stack and derives drawing order, pointer targets
 * and modal blocking from it. A press goes from the topmost reachable panel down until one accepts
 * it; motion and release then go to that panel alone. Content callbacks may hide, show or destroy
 * panels, so press and resize walk copies of the list and check that a panel is still held before
 * calling it.
 */
#include "host/panels/panels.h"

#include <algorithm>
#include <utility>

#include "host/panels/drawing.h"

namespace tarnwick {

bool Panels::any_modal() const {
  return std::any_of(stack_.begin(), stack_.end(), [](const Panel* panel) { return panel->visible_ && panel->modal_; });
}

bool Panels::covers(Point point) const {
  return any_modal() ||
         std::any_of(stack_.begin(), stack_.end(), [&](const Panel* panel) { return reachable(*panel, point); });
}

bool Panels::press(Point point) {
  // Read before the callbacks run: a click that closes the modal panel and then answers false must
  // still keep the press from the map.
  const bool stopped = any_modal();
  const std::vector<Panel*> panels = drawing_order();
  pointer_held_ = true;
  over_pressed_ = true;
  for (auto panel = panels.rbegin(); panel != panels.rend(); ++panel) {
    if (!holds(*panel) || !reachable(**panel, point)) continue;
    pressed_ = *panel;
    if (pressed_->content_.click(point - pressed_->rect_.origin())) return true;
  }
  pressed_ = nullptr;
  pointer_held_ = stopped;
  return stopped;
}

void Panels::move(Point point) {
  if (!pressed_ || !reachable(*pressed_, point)) return leave_pressed();
  const Point inside = point - pressed_->rect_.origin();
  if (!std::exchange(over_pressed_, true)) pressed_->content_.click_entered(inside);
  // click_entered may have destroyed the panel, in which case forget() has cleared pressed_.
  if (pressed_) pressed_->content_.motion(inside);
}

void Panels::release(Point point) {
  if (pressed_ && !reachable(*pressed_, point)) leave_pressed();
  pointer_held_ = false;
  Panel* const panel = std::exchange(pressed_, nullptr);
  if (panel && over_pressed_) panel->content_.click_end(point - panel->rect_.origin());
}

void Panels::leave_pressed() {
  if (pressed_ && std::exchange(over_pressed_, false)) pressed_->content_.click_exited();
}

void Panels::screen_resized(Size before) {
  // A panel may make or drop others as it lays itself out: each is told once, if it is still there.
  const std::vector<Panel*> panels = stack_;
  for (Panel* panel : panels) {
    if (holds(panel)) panel->content_.screen_resized(before);
  }
  redraw();
}

bool Panels::take_change() { return std::exchange(changed_, false); }

void Panels::draw(Drawing& drawing) {
  for (Panel* panel : drawing_order()) {
    if (overlap(panel->rect_, screen_rect()).empty()) continue;
    const Drawing::Offset offset{drawing, panel->rect_.origin()};
    panel->content_.draw(drawing);
  }
}

void Panels::raise(Panel& panel) {
  std::erase(stack_, &panel);
  // Inserting before the first panel of a higher stacking keeps the stack sorted: among Lowest,
  // Beneath, Ordinary, a raised Beneath panel lands just before the Ordinary one.
  const auto above = [&](const Panel* other) { return other->stacking_ > panel.stacking_; };
  stack_.insert(std::find_if(stack_.begin(), stack_.end(), above), &panel);
  redraw();
}

void Panels::forget(const Panel& panel) {
  std::erase(stack_, &panel);
  if (pressed_ == &panel) pressed_ = nullptr;
  redraw();
}

bool Panels::holds(const Panel* panel) const { return std::find(stack_.begin(), stack_.end(), panel) != stack_.end(); }

std::vector<Panel*> Panels::drawing_order() const {
  std::vector<Panel*> order = stack_;
  std::erase_if(order, [](const Panel* panel) { return !panel->visible_; });
  // Stable, so the panels within each group keep their stack order.
  std::stable_partition(order.begin(), order.end(), [](const Panel* panel) { return !panel->stays_on_top_; });
  return order;
}

bool Panels::reachable(const Panel& panel, Point point) const {
  if (!panel.visible_ || !panel.rect_.contains(point)) return false;
  if (panel.stays_on_top_ && !panel.modal_) return true;
  // The panel must be in the stack, or the step past end() is undefined. Stack position counts
  // here, not drawing order.
  const auto above = std::find(stack_.begin(), stack_.end(), &panel) + 1;
  return std::none_of(above, stack_.end(), [](const Panel* other) { return other->visible_ && other->modal_; });
}

}  // namespace tarnwick
