#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/widgets/button.h"

namespace tarnwick {

/// Acts on the press, and whenever a held pointer enters it.
class OptionButton : public Button {
 public:
  using Button::Button;

  bool click(Point point) override;
  bool click_end(Point) override { return false; }
  void click_entered(Point point) override;
  void click_exited() override {}
};

struct OptionRow {
  std::string text;
  /// The captions of the first buttons.
  std::vector<std::string> labels;
  /// So many equal buttons. Absent, there are seven rising bars.
  std::optional<int> count;
  std::string help_text;
};

/// One setting: a label and a row of buttons of which one is selected. A button's tag is its place, from 1.
///
/// In help mode a press shows the row's help instead. The row's top-level control is put out of sight meanwhile,
/// through set_visible, so that what its own show and hide do is not set off.
class OptionsControl : public Box {
 public:
  using Callback = std::function<void(int tag)>;

  static constexpr Size row_size{280, 30};

  /// `action` is called after the player has selected.
  OptionsControl(Ui& ui, const OptionRow& row, Callback action = {});

  const std::vector<std::shared_ptr<OptionButton>>& options() const { return options_; }
  int selected() const { return selected_; }
  /// Does not call the action. False, with nothing changed, when no button has that tag.
  bool select(int tag);

  void draw(Drawing& drawing) override;

 private:
  void choose(int tag);
  void explain();

  std::vector<std::shared_ptr<OptionButton>> options_;
  std::string help_text_;
  Callback action_;
  int selected_;
};

}  // namespace tarnwick
