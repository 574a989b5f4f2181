/*
 * Draws the brush's size as a square grid of pips and turns a tap back into a size, which goes
 * through the editor so that its views are redrawn.
 */
#include "ui/editor/brush_shape_editor.h"

#include <algorithm>

#include "host/panels/drawing.h"
#include "ui/editor/editor.h"

namespace tarnwick {
namespace {

constexpr int pips = BrushCursor::largest_side;
constexpr int pip_size = 6;
/// Before each pip, and after the last.
constexpr int gap = 2;
constexpr int pitch = gap + pip_size;

// Counts from 1, and a gap belongs to the pip after it: offsets 0 to 7 give 1, and 8 gives 2. The
// last gap, at 40 and 41, would give 6 and is held to 5.
int pip_at(int offset) { return std::min(offset / pitch + 1, pips); }

}  // namespace

BrushShapeEditor::BrushShapeEditor(Ui& ui, Editor& editor) : Control{ui}, editor_{editor} {
  set_size({pips * pitch + gap, pips * pitch + gap});
}

void BrushShapeEditor::draw(Drawing& drawing) {
  const Size size = editor_.cursor.size();
  drawing.fill(frame(), palette::back);
  for (const Point pip : Rect{0, 0, pips, pips}) {
    const bool lit = pip.x < size.w && pip.y < size.h;
    drawing.fill({gap + pip.x * pitch, gap + pip.y * pitch, pip_size, pip_size},
                 lit ? palette::yellow : palette::darkgrey);
  }
  drawing.outline(frame(), palette::border);
}

bool BrushShapeEditor::click(Point point) {
  editor_.set_cursor_size({pip_at(point.x), pip_at(point.y)});
  return true;
}

}  // namespace tarnwick
