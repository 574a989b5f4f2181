/*
 * Shows a message over a column of buttons, using the same buttons for each message.
 * MessagePane::show puts the options' actions into the buttons and passes the captions on to
 * present, which measures, places and shows everything. A new message therefore overwrites the
 * actions and captions of the last. When help mode ends, a visible box that belongs to it is
 * closed by running its first button's action.
 */
#include "ui/widgets/message_pane.h"

#include <algorithm>
#include <utility>

#include "ui/ui.h"
#include "util/error.h"

namespace tarnwick {
namespace {

constexpr int least_width = 350;
constexpr int top_margin = 12;
constexpr int bottom_margin = 18;
constexpr int side_margin = 5;
constexpr int option_gap = 6;
constexpr int option_margin = 16;
constexpr Size least_option{110, 30};
constexpr std::size_t most_options = 3;

}  // namespace

ChoiceBox::ChoiceBox(Ui& ui) : Control{ui}, text_box_{host()} {
  text_box_.border = false;
  text_box_.back_color = palette::clear;
  modal = true;
  set_visible(false);
  set_view();
  // It may be called up over the options pane, which stays on top too.
  view()->stay_on_top();
}

void ChoiceBox::present(std::string_view message, const std::vector<std::shared_ptr<Button>>& buttons,
                        const std::vector<Option>& options) {
  text_box_.set_text(message);
  text_box_.size_to_fit();
  // A text 400 wide makes the box 410 wide. One 200 wide leaves it at 350, with the text starting
  // at x 75.
  const int width = std::max(least_width, text_box_.frame.w + 2 * side_margin);
  text_box_.frame.x = (width - text_box_.frame.w) / 2;
  text_box_.frame.y = top_margin;

  int option_width = least_option.w;
  for (const Option& option : options) {
    // All buttons share the width that the widest caption needs: a caption 100 wide makes them
    // 132, one 60 wide leaves them at 110.
    option_width = std::max(option_width, text_size(option.text).w + 2 * option_margin);
  }
  int top = text_box_.frame.bottom();
  for (std::size_t index = 0; index < buttons.size(); ++index) {
    Button& button = *buttons[index];
    button.set_visible(index < options.size());
    if (!button.visible()) continue;
    button.text = options[index].text;
    button.set_state(ButtonState::Up);
    // least_option.h already has room for a caption of character_size.h, so only the height beyond
    // that is added.
    const int height = least_option.h + text_size(button.text).h - character_size.h;
    button.set_frame({(width - option_width) / 2, top + option_gap, option_width, height});
    top = button.frame().bottom();
  }
  set_size({width, top + bottom_margin});
  center_on_screen();
  show();
}

void ChoiceBox::draw(Drawing& drawing) {
  drawing.leather(frame(), palette::label);
  Control::draw(drawing);
  text_box_.draw(drawing);
}

bool ChoiceBox::click(Point point) {
  Control::click(point);
  return true;
}

MessagePane::MessagePane(Ui& ui) : ChoiceBox{ui} {
  for (std::size_t index = 0; index < most_options; ++index) buttons_.push_back(add<Button>());
}

void MessagePane::show(std::string_view message, const std::vector<Option>& options, bool of_help_mode) {
  require(!options.empty() && options.size() <= buttons_.size(), "a message takes one to three options");
  // Buttons past the last option keep their old actions, but present hides them.
  for (std::size_t index = 0; index < options.size(); ++index) buttons_[index]->action = options[index].action;
  of_help_mode_ = of_help_mode;
  present(message, buttons_, options);
}

void MessagePane::show_info(std::string_view message, std::function<void()> then) {
  // Hiding comes first, so that `then` can show the pane again without having it hidden straight
  // after.
  const auto close = [this, then = std::move(then)] {
    hide();
    if (then) then();
  };
  show(message, {{"hide info", close}}, ui().help_enabled);
}

void MessagePane::end_help_mode() {
  // The flag is cleared before the action runs, so a second call does nothing. On a hidden box it
  // may stay set, until the next show overwrites it.
  if (!visible() || !std::exchange(of_help_mode_, false)) return;
  // What the box hid while it explained comes back as it would on a tap on its first option.
  const auto close = buttons_.front()->action;
  // The action is run from a copy, as it may show another message and so replace the button's own.
  if (close) close();
}

}  // namespace tarnwick
