/*
 * Creates the editor's panels, shows and hides them together, and places them by the current
 * screen size. The layout is a chain: the tool view is centred at the right edge, the brush shape
 * and the menu take their places from it, and the two help boxes take theirs from the brush shape.
 * A change to the size of a view therefore has to be followed by arrange, as in show_help.
 */
#include "ui/editor/editor_views.h"

#include <fmt/format.h>

#include <algorithm>

#include "host/host.h"
#include "host/panels/panels.h"
#include "host/panels/text_view.h"
#include "ui/editor/brush_shape_editor.h"
#include "ui/editor/editor_keys.h"
#include "ui/editor/editor_menu.h"
#include "ui/editor/resource_view.h"
#include "ui/editor/tool_view.h"
#include "ui/ui.h"
#include "ui/widgets/file_dialog.h"
#include "ui/widgets/message_pane.h"
#include "util/text.h"

namespace tarnwick {

/// A text on a panel of its size.
class HelpBox : public Control {
 public:
  explicit HelpBox(Ui& ui) : Control{ui}, text_{ui.host} {}

  // The control takes over the size of the fitted text, since arrange measures the box by its
  // frame.
  void set_text(std::string_view text, int columns) {
    text_.set_text(text, columns);
    text_.size_to_fit();
    set_size(text_.frame.size());
  }

  void draw(Drawing& drawing) override { text_.draw(drawing); }

 private:
  TextView text_;
};

namespace {

constexpr int margin = 5;
constexpr int help_columns = 45;
constexpr int command_columns = 35;
constexpr Size location_size{140, 24};

}  // namespace

EditorViews::EditorViews(Ui& ui, Editor& editor)
    : resources{make_bound<ResourceView>(ui, editor)},
      tools{make_bound<ToolView>(ui, editor)},
      brushshape{make_bound<BrushShapeEditor>(ui, editor)},
      menu{make_bound<EditorMenu>(ui, editor)},
      message_pane{std::make_shared<MessagePane>(ui)},
      file_dialog{std::make_shared<FileDialog>(ui)},
      ui_{ui},
      loclabel_{make_bound<EditorLabel>(ui, "(0, 0), 0")},
      help_{make_bound<HelpBox>(ui)},
      commands_{make_bound<HelpBox>(ui)} {
  // The size stays fixed while the text changes, so show_location gets by with a redraw and no new
  // layout.
  loclabel_->set_size(location_size);
  set_visible(false);
}

void EditorViews::show() {
  // Built anew at each showing, from the handlers the keyboard has by then, and before arrange,
  // which needs its size.
  commands_->set_text(command_help(*ui_.keyboard), command_columns);
  arrange();
  set_visible(true);
}

void EditorViews::hide() {
  set_visible(false);
  // These two open on demand and are not among the views of set_visible, so they have to be closed
  // here by name.
  message_pane->hide();
  file_dialog->hide();
}

void EditorViews::redraw() { ui_.host.panels.redraw(); }

void EditorViews::show_help(std::string_view text) {
  help_->set_text(text, help_columns);
  arrange();
}

void EditorViews::show_location(Point cell, double level) {
  loclabel_->text = fmt::format("({}, {}), {}", cell.x, cell.y, number_text(level));
  loclabel_->redraw();
}

void EditorViews::tell(std::string_view message) {
  message_pane->show(message, {{"ok", [this] { message_pane->hide(); }}});
}

void EditorViews::set_visible(bool visible) {
  const ControlRef bottom_first[] = {help_, commands_, loclabel_, resources, tools, brushshape, menu};
  for (const ControlRef& view : bottom_first) view->set_visible(visible);
}

void EditorViews::arrange() {
  const Size screen = ui_.host.panels.screen_size();
  const auto right_aligned = [&](const Control& view) { return screen.w - margin - view.frame().w; };

  // On a screen 800 high, a tool view of 300 starts at 250. A brush shape of 100 then starts at
  // 250 - 5 - 100 = 145, and the menu hangs from 250 + 300 + 5 = 555.
  const int tools_top = (screen.h - tools->frame().h) / 2;
  tools->set_origin({right_aligned(*tools), tools_top});
  const int brushshape_top = tools_top - margin - brushshape->frame().h;
  brushshape->set_origin({right_aligned(*brushshape), brushshape_top});
  menu->hang_from({screen.w - margin, tools_top + tools->frame().h + margin});
  loclabel_->set_origin({screen.w - location_size.w, screen.h - location_size.h});

  // The command help stands at the top right. On a low screen, where it would reach down over the brush shape, it
  // gives way to the left of it; and the brush help gives way to the command help.
  const bool clears_tools = commands_->frame().h + margin <= brushshape_top;
  // With the brush shape at 145, command help up to 140 high stays at the right edge, and anything
  // higher moves to the left of the brush shape.
  const int commands_left =
      clears_tools ? screen.w - commands_->frame().w : right_aligned(*brushshape) - margin - commands_->frame().w;
  commands_->set_origin({commands_left, 0});
  const int help_width = help_->frame().w;
  // Centred, unless that would bring it closer than the margin to the command help. On a width of
  // 1280, a box of 400 would start at 440, but with the command help at 700 it starts at 295. It
  // never starts left of the screen, even if the two then overlap.
  help_->set_origin({std::max(0, std::min((screen.w - help_width) / 2, commands_left - margin - help_width)), 0});
  resources->arrange();
}

}  // namespace tarnwick
