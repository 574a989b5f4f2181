#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/panels/text_view.h"
#include "ui/widgets/button.h"

namespace tarnwick {

/// Sizes a message box to its text and the option buttons under it, and centres it on the screen.
void fit_message_box(Control& box, TextView& text_box, const std::vector<Button*>& options);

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
  TextView text_box_;
  std::array<std::shared_ptr<Button>, 3> buttons_;
};

}  // namespace tarnwick
