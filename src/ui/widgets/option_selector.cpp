#include "ui/widgets/option_selector.h"

#include "util/error.h"

namespace tarnwick {

OptionSelector::OptionSelector(Ui& ui) : Control{ui}, text_box_{host()} {
  text_box_.border = false;
  text_box_.back_color = palette::clear;
  modal = true;
  set_visible(false);
  set_view();
  view()->stay_on_top();
}

void OptionSelector::show(std::string_view message, const std::vector<MessagePane::Option>& options) {
  require(!options.empty(), "a choice takes at least one option");
  text_box_.set_text(message);
  text_box_.size_to_fit();
  while (buttons_.size() < options.size()) {
    const std::size_t index = buttons_.size();
    buttons_.push_back(add<Button>("", [this, index] { choose(index); }));
  }
  actions_.clear();
  std::vector<Button*> shown;
  for (std::size_t index = 0; index < buttons_.size(); ++index) {
    Button& button = *buttons_[index];
    button.set_visible(index < options.size());
    if (!button.visible()) continue;
    button.text = options[index].text;
    button.set_state(ButtonState::Up);
    actions_.push_back(options[index].action);
    shown.push_back(&button);
  }
  selected_.reset();

  fit_message_box(*this, text_box_, shown);
  show();
}

void OptionSelector::choose(std::size_t index) {
  if (selected_ == index) {
    // The action may show the selector again with other options.
    const auto action = actions_.at(index);
    if (action) action();
    return;
  }
  selected_ = index;
  for (const auto& button : buttons_) button->set_state(ButtonState::Up);
  buttons_[index]->back_color = palette::select;
  redraw();
}

void OptionSelector::draw(Drawing& drawing) {
  drawing.leather(frame(), palette::label);
  Control::draw(drawing);
  text_box_.draw(drawing);
}

bool OptionSelector::click(Point point) {
  Control::click(point);
  return true;
}

}  // namespace tarnwick
