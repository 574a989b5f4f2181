#pragma once

#include <optional>

#include "ui/editor/tool.h"
#include "ui/widgets/control.h"

namespace tarnwick {

class Editor;

/// The column of tools, each with the letter of its key.
class ToolView : public Control {
 public:
  static constexpr int button_size = 40;

  ToolView(Ui& ui, Editor& editor);

  void select(Tool tool);
  void set_draw_enabled(bool enabled);
  bool draw_enabled() const { return draw_enabled_; }

  void draw(Drawing& drawing) override;
  bool click(Point point) override;
  /// Arranges all of the editor's views again, once each has heard of the change.
  void screen_resized(Size before) override;

 private:
  Editor& editor_;
  std::optional<Tool> selected_;
  bool draw_enabled_ = false;
};

}  // namespace tarnwick
