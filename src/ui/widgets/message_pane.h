#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/panels/text_view.h"
#include "ui/widgets/button.h"

namespace tarnwick {

/// A modal box of a text over a column of option buttons. It stays until an option's action hides it.
class ChoiceBox : public Control {
 public:
  struct Option {
    std::string text;
    std::function<void()> action;
  };

  const TextView& text_box() const { return text_box_; }

  void draw(Drawing& drawing) override;
  /// Swallows every press, so that nothing beneath hears it.
  bool click(Point point) override;

 protected:
  /// Bound to a panel of its own, and hidden.
  explicit ChoiceBox(Ui& ui);

  /// Captions the first buttons with the options and hides the others; then sizes, centres and shows the box.
  /// The caller gives the buttons their actions.
  void present(std::string_view message, const std::vector<std::shared_ptr<Button>>& buttons,
               const std::vector<Option>& options);

 private:
  TextView text_box_;
};

/// The box for help, notices and confirmations.
class MessagePane : public ChoiceBox {
 public:
  explicit MessagePane(Ui& ui);

  using Control::show;
  /// With one to three options. A box that belongs to help mode goes with it, as if its first option had been chosen.
  void show(std::string_view message, const std::vector<Option>& options, bool of_help_mode = false);
  /// With the one option "hide info", which hides the pane and then calls `then`. It belongs to help mode if that is
  /// on.
  void show_info(std::string_view message, std::function<void()> then = {});
  /// Help mode has been switched off.
  void end_help_mode();

 private:
  std::vector<std::shared_ptr<Button>> buttons_;
  bool of_help_mode_ = false;
};

}  // namespace tarnwick
