/*
 * Draws the tools as one column of square buttons and turns a click's height back into a tool.
 * Drawing and clicking both follow the order of the tool table, so they agree without a list of
 * buttons. A click only tells the editor, and the highlight moves when select is called.
 */
#include "ui/editor/tool_view.h"

#include "host/host.h"
#include "host/panels/drawing.h"
#include "host/view/sprites.h"
#include "ui/editor/editor.h"
#include "ui/editor/editor_views.h"

namespace tarnwick {

ToolView::ToolView(Ui& ui, Editor& editor) : Control{ui}, editor_{editor} {
  // Five tools of 40 each make a column 40 wide and 200 high.
  set_size({button_size, button_size * static_cast<int>(editor_tools.size())});
}

void ToolView::select(Tool tool) {
  selected_ = tool;
  redraw();
}

void ToolView::set_draw_enabled(bool enabled) {
  // Setting the same value again costs no redraw.
  if (std::exchange(draw_enabled_, enabled) != enabled) redraw();
}

void ToolView::draw(Drawing& drawing) {
  constexpr int inset = 3;
  Rect button{0, 0, button_size, button_size};
  for (const ToolInfo& info : editor_tools) {
    // Only the picture turns grey; a click on it still reaches the editor.
    const bool greyed = info.tool == Tool::Draw && !draw_enabled_;
    const std::string picture = std::string{"ui/edit"} + info.ident + (greyed ? "grey" : "");
    drawing.plate(button, info.tool == selected_ ? palette::select : palette::label, palette::border);
    drawing.sprite(host().sprites.image(picture), RectInset(button, inset, inset));
    drawing.text_at(std::string(1, static_cast<char>(info.key)),
                    {button.right() - inset, button.bottom() - character_size.h - inset},
                    {.color = palette::highlight, .align = Align::Right, .halo = palette::black});
    button.y += button_size;
  }
}

bool ToolView::click(Point point) {
  // A click at y = 85 gives 85 / 40 = 2, the draw tool. A height outside the column throws.
  const Tool tool = editor_tools.at(static_cast<std::size_t>(point.y / button_size)).tool;
  if (tool != selected_) editor_.select_tool(tool);
  return true;
}

}  // namespace tarnwick

namespace tarnwick {

void ToolView::screen_resized(Size before) {
  Control::screen_resized(before);
  after(0, [this] { editor_.views().arrange(); });
}

}  // namespace tarnwick
