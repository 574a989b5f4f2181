#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/panels/text_view.h"
#include "ui/widgets/button.h"

namespace tarnwick {

/// The modal box for help, notices and confirmations. It stays until an option's action hides it.
class MessagePane : public Control {
 public:
  struct Option {
    std::string text;
    std::function<void()> action;
  };

  /// Bound to a panel of its own, and hidden.
  explicit MessagePane(Ui& ui);

  using Control::show;
  /// With one to three options.
  void show(std::string_view message, const std::vector<Option>& options);
  /// With the one option "hide info", which hides the pane and then calls `then`.
  void show_info(std::string_view message, std::function<void()> then = {});

  const TextView& text_box() const { return text_box_; }

  void draw(Drawing& drawing) override;
  bool click(Point point) override;

 private:
  /// Answers the bottom edge of the last one.
  int stack_options(const std::vector<Option>& options, int width, int top);

  TextView text_box_;
  std::array<std::shared_ptr<Button>, 3> buttons_;
};

}  // namespace tarnwick
