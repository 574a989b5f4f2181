/*
 * Implements the tree of controls: placing, showing, sliding, drawing and the routing of the
 * pointer. A parent shares ownership of its children, while a child has only a plain pointer back,
 * which is cleared whenever the two part. A control with a Panel in view_ is placed by that panel
 * and keeps its own frame_ at the origin; one without is placed by frame_ within its parent.
 * Points are therefore relative to the control that receives them and are converted at each level
 * on the way down.
 */
#include "ui/widgets/control.h"

#include <algorithm>

#include "host/host.h"
#include "host/panels/drawing.h"
#include "host/panels/panels.h"
#include "host/queue/timers.h"
#include "ui/ui.h"
#include "ui/widgets/tween.h"
#include "util/error.h"
#include "util/numbers.h"

namespace tarnwick {
namespace {

constexpr int screen_margin = 5;
constexpr int bottom_margin = 55;

constexpr int slide_ms = 80;
constexpr int slide_step_ms = 5;

}  // namespace

// The state of a running slide, moved from one timer callback into the next.
struct Control::Slide {
  Tween x;
  Tween y;
  Point end;
  std::function<void()> done;
};

Control::~Control() {
  // A child may outlive its parent where somebody else holds it, and must not keep a dangling
  // pointer.
  for (const ControlRef& child : children_) child->parent_ = nullptr;
}

Game& Control::game() const { return ui_.game; }
Host& Control::host() const { return ui_.host; }

// The callback is dropped if the control is gone by then, and the control is kept alive while it
// runs. The control must already be owned by a shared_ptr: in a constructor weak_from_this is
// empty, so the callback would never run.
void Control::after(int milliseconds, std::function<void()> callback) {
  host().timers.after(milliseconds, [control = weak_from_this(), callback = std::move(callback)] {
    if (const ControlRef alive = control.lock()) callback();
  });
}

void Control::set_view() {
  if (view_) return;
  view_ = std::make_unique<Panel>(host().panels, *this);
  if (!visible_) view_->hide();
  // Hands the place held so far to the new panel, after which set_origin leaves frame_ at the
  // origin.
  set_frame(frame_);
}

void Control::redraw() {
  if (view_) return view_->redraw();
  if (parent_) parent_->redraw();
}

void Control::insert_child(ControlRef child) {
  require(child.get() != this, "a control cannot hold itself");
  // Inserting a child again changes nothing, not even its place in the order. A child of another
  // parent is moved, and the reference held here keeps it alive in between.
  if (child->parent_ == this) return;
  if (child->parent_) child->parent_->remove_child(*child);
  child->parent_ = this;
  children_.push_back(std::move(child));
  redraw();
}

void Control::insert_children(const std::vector<ControlRef>& children) {
  for (const ControlRef& child : children) insert_child(child);
}

void Control::remove_child(Control& child) {
  require(child.parent_ == this, "the control is not a child of this one");
  // Cleared before the erase, which may destroy the child.
  child.parent_ = nullptr;
  children_.erase(
      std::find_if(children_.begin(), children_.end(), [&](const ControlRef& held) { return held.get() == &child; }));
  redraw();
}

void Control::remove_all_children() {
  // children_ is already empty when the old children are let go at the end of the loop, so a
  // destructor that looks at this control finds no half-cleared list.
  for (const ControlRef& child : std::exchange(children_, {})) child->parent_ = nullptr;
  redraw();
}

void Control::set_frame(Rect frame) {
  // The size comes first because kept_on_screen computes its limits from it.
  set_size(frame.size());
  set_origin(frame.origin());
}

void Control::set_origin(Point origin, Placement placement) {
  if (view_) view_->set_origin(placement == Placement::OnScreen ? kept_on_screen(origin) : origin);
  frame_ = bounds().moved(view_ ? Point{} : origin);
  redraw();
}

Point Control::kept_on_screen(Point origin) const {
  const Size screen = host().panels.screen_size();
  // On a screen of 800 by 600, a control of 200 by 100 is kept within x 5 to 595 and y 5 to 445.
  // The upper limit is applied last, so one 800 wide lands at x -5: its right margin is kept and
  // its left side runs off.
  return {std::min(std::max(origin.x, screen_margin), screen.w - screen_margin - frame_.w),
          std::min(std::max(origin.y, screen_margin), screen.h - bottom_margin - frame_.h)};
}

void Control::set_size(Size size) {
  frame_.w = size.w;
  frame_.h = size.h;
  if (view_) view_->set_size(size);
  redraw();
}

// The panels must report the new size by now, as `before` is the old one. Growing from 800 by 600
// to 1000 by 700 gives a shift of 100 and 50.
void Control::screen_resized(Size before) {
  if (!view_) return;
  const Panels& panels = host().panels;
  const Rect was = view_->rect();
  const Point shift{(panels.screen_size().w - before.w) / 2, (panels.screen_size().h - before.h) / 2};
  if (was == Rect{0, 0, before.w, before.h}) {
    set_size(panels.screen_size());
    // The panel stays at the origin, so its children are moved instead.
    for (const ControlRef& child : children_) child->set_origin(child->frame_.origin() + shift);
    return;
  }
  // Centred anew, as a shift would lose a pixel to rounding: for a width of 356, going from 801 to
  // 806 moves the centred x from 222 to 225, but the shift is only 2.
  if (was.origin() == Point{(before.w - was.w) / 2, (before.h - was.h) / 2}) return center_on_screen();
  // What was on the screen, such as an open menu, stays on it; what waited off it stays off.
  const bool was_on_screen = overlap(was, Rect{0, 0, before.w, before.h}) == was;
  set_origin(was.origin() + shift, was_on_screen ? Placement::OnScreen : Placement::Exact);
}

void Control::center_on_screen() { set_origin(host().panels.centered(frame_.size())); }

void Control::size_to_fit() {
  Size size;
  for (const ControlRef& child : children_) {
    size = {std::max(size.w, child->frame_.right()), std::max(size.h, child->frame_.bottom())};
  }
  set_size(size);
}

// Adds up the origins on the way to the root, which adds that of its panel. Point (5, 5) of a
// child at (14, 442) in a panel at (222, 56) becomes (241, 503).
Point Control::to_screen(Point point) const {
  if (parent_) return parent_->to_screen(point + frame_.origin());
  return point + (view_ ? view_->rect() : frame_).origin();
}

Point Control::to_child(Point point, const Control& descendant) const {
  if (&descendant == this) return point;
  require(descendant.parent_, "the control is not a descendant of this one");
  return to_child(point, *descendant.parent_) - descendant.frame_.origin();
}

void Control::set_visible(bool visible, Stacking stacking) {
  visible_ = visible;
  if (!view_) return redraw();
  if (!visible) return view_->hide();
  view_->show(stacking);
  if (modal) set_modal();
}

void Control::set_modal(bool is_modal) {
  if (view_) view_->set_modal(is_modal);
}

void Control::show_modal() {
  show();
  set_modal();
}

void Control::animate(Point end, std::function<void()> done) {
  require(view_, "only a control with a panel can slide");
  const auto tween = [](double from, double to) { return Tween{from, to, slide_ms, easing::outQuad}; };
  // Taken from the panel, as frame_ has no position of its own here.
  const Point start = view_->rect().origin();
  step_slide({tween(start.x, end.x), tween(start.y, end.y), end, std::move(done)});
}

void Control::step_slide(Slide slide) {
  after(slide_step_ms, [this, slide = std::move(slide)]() mutable {
    const double x = slide.x.update(slide_step_ms);
    const double y = slide.y.update(slide_step_ms);
    set_origin({round_int(x), round_int(y)});
    // The comparison is exact, so the slide goes on until both tweens return the end itself.
    // `done` runs after the last move, and not at all if the control is destroyed on the way.
    if (x != slide.end.x || y != slide.end.y) return step_slide(std::move(slide));
    if (slide.done) slide.done();
  });
}

ControlRef Control::child_at_point(Point point) const {
  for (const ControlRef& child : children_) {
    if (child->visible_ && child->frame_.contains(point)) return child;
  }
  return nullptr;
}

// Finds the deepest visible control under the point, or this one where no child is hit.
ControlRef Control::control_at_point(Point point) {
  const ControlRef child = child_at_point(point);
  return child ? child->control_at_point(to_child(point, *child)) : shared_from_this();
}

void Control::draw(Drawing& drawing) {
  // Shifts the drawing for the children, whose frames are relative to this control.
  const Drawing::Offset offset{drawing, frame_.origin()};
  for (const ControlRef& child : children_) {
    if (child->visible_) child->draw(drawing);
  }
}

bool Control::click(Point point) {
  const ControlRef child = child_at_point(point);
  // No motion comes before a press, yet the pressed control must hear when the pointer leaves it.
  if (view_) last_child_ = child ? control_at_point(point) : nullptr;
  return child && child->click(to_child(point, *child));
}

bool Control::click_end(Point point) {
  const ControlRef child = child_at_point(point);
  return child && child->click_end(to_child(point, *child));
}

bool Control::motion(Point point) {
  const ControlRef self = shared_from_this();
  const ControlRef target = control_at_point(point);
  // Worked out before any handler runs, since a handler may change the tree and to_child requires
  // the target to be in it.
  const Point inside = to_child(point, *target);
  const bool entered = target != last_child_.lock();
  // The old control hears of the exit before the new one hears of the entry. The qualified call
  // skips overrides such as Button's, because it is the tracked control that is left, not this
  // one.
  if (entered) Control::click_exited();
  if (target == self) return false;
  last_child_ = target;
  if (entered) target->click_entered(inside);
  return target->motion(inside);
}

void Control::click_entered(Point point) {
  if (const ControlRef child = child_at_point(point)) child->click_entered(to_child(point, *child));
}

void Control::click_exited() {
  // The reference is cleared before the call, so one entry is answered by no more than one exit.
  if (const ControlRef tracked = std::exchange(last_child_, {}).lock()) tracked->click_exited();
}

}  // namespace tarnwick
