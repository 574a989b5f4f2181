#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "host/panels/panel.h"
#include "util/geometry.h"

namespace tarnwick {

class Control;
class Game;
class Host;
class Ui;

using ControlRef = std::shared_ptr<Control>;

/// The base of every widget, pane and screen: a rectangle with children. Always held by shared_ptr.
///
/// A control draws itself in its parent's coordinates, at `frame()`; pointer events reach it in its own.
/// Later children are drawn over earlier ones, but the earliest under the pointer gets the event.
class Control : public PanelContent, public std::enable_shared_from_this<Control> {
 public:
  enum class Placement { Exact, OnScreen };

  explicit Control(Ui& ui) : ui_{ui} {}
  ~Control() override;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  /// Makes the panel modal each time the control is shown.
  bool modal = false;

  /// Binds the control to a panel of its own, which takes over its position and is visible if the control is.
  void set_view();
  /// Null for a child.
  Panel* view() const { return view_.get(); }
  void redraw();

  /// Makes a child, giving it the Ui and then `arguments`.
  template <class Child, class... Arguments>
  std::shared_ptr<Child> add(Arguments&&... arguments) {
    auto child = std::make_shared<Child>(ui_, std::forward<Arguments>(arguments)...);
    insert_child(child);
    return child;
  }
  /// Takes the child from any other parent. One that is here already keeps its place.
  void insert_child(ControlRef child);
  void insert_children(const std::vector<ControlRef>& children);
  void remove_child(Control& child);
  void remove_all_children();
  const std::vector<ControlRef>& children() const { return children_; }
  int child_count() const { return static_cast<int>(children_.size()); }
  Control* parent() const { return parent_; }

  /// In the parent's coordinates. A bound control's starts at (0, 0), and its panel holds the screen position.
  Rect frame() const { return frame_; }
  /// The frame in the control's own coordinates.
  Rect bounds() const { return {0, 0, frame_.w, frame_.h}; }
  void set_frame(Rect frame);
  /// OnScreen keeps a bound control clear of the screen's edges and of the bar.
  void set_origin(Point origin, Placement placement = Placement::Exact);
  void set_size(Size size);
  void center_on_screen();
  /// Reaches the right and bottom edges of all children, hidden ones too.
  virtual void size_to_fit();

  Point to_screen(Point point) const;
  Point to_child(Point point, const Control& descendant) const;

  bool visible() const { return visible_; }
  void set_visible(bool visible, Stacking stacking = Stacking::Ordinary);
  virtual void show(Stacking stacking = Stacking::Ordinary) { set_visible(true, stacking); }
  virtual void hide() { set_visible(false); }
  void set_modal(bool is_modal = true);
  void show_modal();

  /// Slides a bound control to a point of the screen.
  void animate(Point end, std::function<void()> done = {});

  ControlRef child_at_point(Point point) const;
  /// The deepest control under the point, which may be this one.
  ControlRef control_at_point(Point point);

  void draw(Drawing& drawing) override;
  bool click(Point point) override;
  bool click_end(Point point) override;
  bool motion(Point point) override;
  void click_entered(Point point) override;
  void click_exited() override;
  /// Keeps a control that filled the screen filling it, and moves any other as the middle of the screen moved, so
  /// that what was centred stays centred and what was beside the middle stays beside it.
  void screen_resized(Size before) override;

 protected:
  Ui& ui() const { return ui_; }
  Game& game() const;
  Host& host() const;

  /// Calls back after a delay, unless the control is gone by then.
  void after(int milliseconds, std::function<void()> callback);

 private:
  struct Slide;
  void step_slide(Slide slide);
  Point kept_on_screen(Point origin) const;

  Ui& ui_;
  Rect frame_;
  std::vector<ControlRef> children_;
  Control* parent_ = nullptr;
  std::unique_ptr<Panel> view_;
  std::weak_ptr<Control> last_child_;
  bool visible_ = true;
};

/// A plain group of children.
class Box : public Control {
 public:
  using Control::Control;
};

/// Makes a top-level control, bound to a panel of its own.
template <class Kind, class... Arguments>
std::shared_ptr<Kind> make_bound(Ui& ui, Arguments&&... arguments) {
  auto control = std::make_shared<Kind>(ui, std::forward<Arguments>(arguments)...);
  control->set_view();
  return control;
}

}  // namespace tarnwick
