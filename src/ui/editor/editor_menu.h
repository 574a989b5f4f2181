#pragma once

#include <functional>
#include <memory>
#include <string>

#include "host/view/color.h"
#include "ui/widgets/control.h"

namespace tarnwick {

class Editor;

/// A text on a translucent ground. It acts on the press, and swallows it.
class EditorLabel : public Control {
 public:
  EditorLabel(Ui& ui, std::string caption, std::function<void()> on_tap = {})
      : Control{ui}, text{std::move(caption)}, action{std::move(on_tap)} {}

  std::string text;
  std::function<void()> action;
  Color color = palette::label;

  void draw(Drawing& drawing) override;
  bool click(Point point) override;
};

/// Its top item folds the others out and in.
class EditorMenu : public Control {
 public:
  EditorMenu(Ui& ui, Editor& editor);

  void toggle();
  /// Puts the menu's top right corner there.
  void hang_from(Point corner);

 private:
  void arrange();
  void confirm_clear_all();

  Editor& editor_;
  std::shared_ptr<EditorLabel> top_;
  Point corner_;
};

}  // namespace tarnwick
