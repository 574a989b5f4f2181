#include "ui/widgets/message_pane.h"

#include <algorithm>
#include <utility>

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

}  // namespace

void fit_message_box(Control& box, TextView& text_box, const std::vector<Button*>& options) {
  const int width = std::max(least_width, text_box.frame.w + 2 * side_margin);
  text_box.frame.x = (width - text_box.frame.w) / 2;
  text_box.frame.y = top_margin;

  int option_width = least_option.w;
  for (const Button* button : options)
    option_width = std::max(option_width, text_size(button->text).w + 2 * option_margin);
  int top = text_box.frame.bottom();
  for (Button* button : options) {
    const int height = least_option.h + text_size(button->text).h - character_size.h;
    button->set_frame({(width - option_width) / 2, top + option_gap, option_width, height});
    top = button->frame().bottom();
  }
  box.set_size({width, top + bottom_margin});
  box.center_on_screen();
}

MessagePane::MessagePane(Ui& ui) : Control{ui}, text_box_{host()} {
  text_box_.border = false;
  text_box_.back_color = palette::clear;
  for (auto& button : buttons_) button = add<Button>();
  modal = true;
  set_visible(false);
  set_view();
  // It may be called up over the options pane, which stays on top too.
  view()->stay_on_top();
}

void MessagePane::show(std::string_view message, const std::vector<Option>& options) {
  require(!options.empty() && options.size() <= buttons_.size(), "a message takes one to three options");
  text_box_.set_text(message);
  text_box_.size_to_fit();
  std::vector<Button*> shown;
  for (std::size_t index = 0; index < buttons_.size(); ++index) {
    Button& button = *buttons_[index];
    button.set_visible(index < options.size());
    if (!button.visible()) continue;
    button.text = options[index].text;
    button.action = options[index].action;
    button.set_state(ButtonState::Up);
    shown.push_back(&button);
  }
  fit_message_box(*this, text_box_, shown);
  show();
}

void MessagePane::show_info(std::string_view message, std::function<void()> then) {
  const auto close = [this, then = std::move(then)] {
    hide();
    if (then) then();
  };
  show(message, {{"hide info", close}});
}

void MessagePane::draw(Drawing& drawing) {
  drawing.leather(frame(), palette::label);
  Control::draw(drawing);
  text_box_.draw(drawing);
}

bool MessagePane::click(Point point) {
  Control::click(point);
  return true;
}

}  // namespace tarnwick
