/*
 * Shows one button for each option and asks for two taps. The first tap marks a button, a tap on
 * another moves the mark, and a second tap on the marked one runs its action.
 */
#include "ui/widgets/option_selector.h"

#include "util/error.h"
#include "util/lists.h"

namespace tarnwick {

void OptionSelector::show(std::string_view message, const std::vector<Option>& options) {
  require(!options.empty(), "a choice takes at least one option");
  // Buttons are added but not removed. After a shorter list the extra ones stay hidden, and each
  // button keeps its index.
  while (buttons_.size() < options.size()) {
    const std::size_t index = buttons_.size();
    buttons_.push_back(add<Button>("", [this, index] { choose(index); }));
  }
  actions_ = transformed_array(options, [](const Option& option) { return option.action; });
  selected_.reset();
  present(message, buttons_, options);
}

void OptionSelector::choose(std::size_t index) {
  if (selected_ == index) {
    // A copy, since the action may show the selector again with other options.
    const auto action = actions_.at(index);
    if (action) action();
    return;
  }
  selected_ = index;
  for (const auto& button : buttons_) button->set_state(ButtonState::Up);
  buttons_[index]->back_color = palette::select;
  redraw();
}

}  // namespace tarnwick
