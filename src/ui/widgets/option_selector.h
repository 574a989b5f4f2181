#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/widgets/message_pane.h"

namespace tarnwick {

/// A message box with any number of options. A first tap selects an option, and a second tap on it confirms it.
class OptionSelector : public ChoiceBox {
 public:
  explicit OptionSelector(Ui& ui) : ChoiceBox{ui} {}

  using Control::show;
  /// Nothing is selected until the first tap.
  void show(std::string_view message, const std::vector<Option>& options);

  std::optional<std::size_t> selected() const { return selected_; }

 private:
  void choose(std::size_t index);

  std::vector<std::shared_ptr<Button>> buttons_;
  std::vector<std::function<void()>> actions_;
  std::optional<std::size_t> selected_;
};

}  // namespace tarnwick
