#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "host/panels/text_view.h"
#include "ui/widgets/button.h"
#include "ui/widgets/message_pane.h"

namespace tarnwick {

/// A message box with any number of options. A first tap selects an option, and a second tap on it confirms it.
class OptionSelector : public Control {
 public:
  /// Bound to a panel of its own, and hidden.
  explicit OptionSelector(Ui& ui);

  using Control::show;
  /// Nothing is selected until the first tap.
  void show(std::string_view message, const std::vector<MessagePane::Option>& options);

  std::optional<std::size_t> selected() const { return selected_; }
  const TextView& text_box() const { return text_box_; }

  void draw(Drawing& drawing) override;
  bool click(Point point) override;

 private:
  void choose(std::size_t index);

  TextView text_box_;
  std::vector<std::shared_ptr<Button>> buttons_;
  std::vector<std::function<void()>> actions_;
  std::optional<std::size_t> selected_;
};

}  // namespace tarnwick
