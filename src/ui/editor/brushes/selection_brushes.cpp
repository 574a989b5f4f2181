/*
 * Collects entities or cells for the workbench. A new stroke empties the entity selection but
 * leaves the area as it is, so that an area can grow and shrink over many strokes.
 */
#include "game/base/entity.h"
#include "game/base/game.h"
#include "ui/editor/brushes/brush.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr double bucket_reach = 9;

class SelectBrush : public Brush {
 public:
  explicit SelectBrush(Workbench& bench) : Brush{bench, "@L@ click: select entities"} {}

  void reset() override { bench_.selection.clear(); }

  void apply(Point cell, MouseButton) override {
    if (const EntityRef entity = as_entity(game_.map.top_entity(cell))) bench_.selection.add(entity);
  }
};

class SelectAreaBrush : public Brush {
 public:
  explicit SelectAreaBrush(Workbench& bench)
      : Brush{bench,
              "@L click@: select an area\n@R click@: unselect an area\n"
              "@+SHIFT@: bucket select, selecting @L@ or unselecting @R@ in blobs"} {}

  void apply(Point cell, MouseButton button) override {
    std::vector<Point>& cells = bench_.area.shape;
    if (button == MouseButton::Secondary) return remove_item(cells, cell);
    // A drag passes over the same cells again, and the list is to hold each of them once.
    if (!has_item(cells, cell)) cells.push_back(cell);
  }

  void apply_rect(Rect bounds, MouseButton button) override {
    if (bench_.shift_held) {
      // Only the middle cell starts the fill, whatever the size of the cursor.
      bucket_select(middle_cell(bounds), button);
    } else {
      Brush::apply_rect(bounds, button);
    }
    // apply() changes the list without showing it; the marks are renewed once, when the whole
    // rectangle is done.
    bench_.area.show();
  }

 private:
  void bucket_select(Point start, MouseButton button) {
    const auto has_ground = [&](Point cell) { return game_.map.has_ground(cell); };
    for (const Point cell : flood_select(game_.map.bounds(), start, has_ground, bucket_reach)) apply(cell, button);
  }
};

}  // namespace

void add_selection_brushes(Brushes& brushes, Workbench& bench) {
  brushes[BrushKind::Select] = std::make_unique<SelectBrush>(bench);
  brushes[BrushKind::SelectArea] = std::make_unique<SelectAreaBrush>(bench);
}

}  // namespace tarnwick
