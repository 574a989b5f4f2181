/*
 * Paints a rectangle by calling apply() for each cell inside it, right() and bottom() lying just
 * outside, and gathers the brushes in one map by kind.
 */
#include "ui/editor/brushes/brush.h"

namespace tarnwick {

void Brush::apply_rect(Rect bounds, MouseButton button) {
  for (int x = bounds.x; x < bounds.right(); ++x) {
    for (int y = bounds.y; y < bounds.bottom(); ++y) apply({x, y}, button);
  }
}

Brushes make_brushes(Workbench& bench) {
  Brushes brushes;
  add_building_brush(brushes, bench);
  add_entity_brushes(brushes, bench);
  add_ground_brushes(brushes, bench);
  add_music_brush(brushes, bench);
  add_selection_brushes(brushes, bench);
  return brushes;
}

}  // namespace tarnwick
