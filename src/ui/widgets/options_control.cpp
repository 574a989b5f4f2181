/*
 * Builds a row of a label and buttons, and keeps the tag of the selected one. A press leads to
 * choose, which selects the tag and calls the row's action or, in help mode, hides the top-level
 * control until the help text is closed. The selection's colour is applied when the row is drawn.
 */
#include "ui/widgets/options_control.h"

#include <algorithm>
#include <utility>

#include "ui/ui.h"
#include "ui/widgets/message_pane.h"

namespace tarnwick {
namespace {

constexpr int bar_count = 7;
constexpr int first_selection = 3;
constexpr int label_width = 56;
constexpr int bar_rise = 2;

}  // namespace

bool OptionButton::click(Point) {
  // The action must come before the Down state, because select puts all the row's buttons Up.
  run_action();
  play_press_sound();
  set_state(ButtonState::Down);
  return true;
}

void OptionButton::click_entered(Point point) {
  if (follows_pointer()) click(point);
}

OptionsControl::OptionsControl(Ui& ui, const OptionRow& row, Callback action)
    : Box{ui}, help_text_{row.help_text}, action_{std::move(action)} {
  const auto label = add<Label>(row.text, Rect{0, 0, label_width, row_size.h});
  label->borderless = true;
  label->align = Align::Left;
  label->min_border = 0;

  const int count = row.count.value_or(bar_count);
  const int width = (row_size.w - label_width) / count;
  for (int index = 0; index < count; ++index) {
    // Of seven bars the first starts at 12 and is 18 high, and the last starts at 0 and is 30
    // high. All end on the same base line.
    const int top = row.count ? 0 : (count - 1 - index) * bar_rise;
    const Rect frame{label_width + index * width, top, width, row_size.h - top};
    const std::string caption = index < std::ssize(row.labels) ? row.labels[index] : "";
    options_.push_back(add<OptionButton>(
        caption, [this, index] { choose(index + 1); }, frame));
  }
  // A row of two buttons starts with tag 2, since tag 3 would have no button.
  selected_ = std::min(first_selection, count);
  Box::size_to_fit();
}

bool OptionsControl::select(int tag) {
  if (tag < 1 || tag > std::ssize(options_)) return false;
  selected_ = tag;
  for (const auto& option : options_) option->set_state(ButtonState::Up);
  return true;
}

void OptionsControl::choose(int tag) {
  if (ui().help_enabled) return explain();
  select(tag);
  if (action_) action_(tag);
}

void OptionsControl::explain() {
  Control* pane = this;
  while (pane->parent()) pane = pane->parent();
  pane->set_visible(false);
  // The captured pointers keep the row and its top-level control alive until the help is closed.
  ui().message_pane->show_info(help_text_, [this, row = shared_from_this(), pane = pane->shared_from_this()] {
    // The explained button was left Down by its press. Selecting the unchanged tag again puts it
    // Up.
    select(selected_);
    pane->set_visible(true, Stacking::Beneath);
  });
}

void OptionsControl::draw(Drawing& drawing) {
  options_[selected_ - 1]->back_color = palette::select;
  Box::draw(drawing);
}

}  // namespace tarnwick
