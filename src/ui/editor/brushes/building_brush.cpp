/*
 * Puts wall pieces on cells and rebuilds the pieces beside them so that their shapes join. apply()
 * builds the cell first, then its side neighbours, and with shift held brings them to one level.
 * Painting one cell alters others, so apply_rect() records the whole rectangle before it paints.
 */
#include <cmath>

#include "game/base/cells.h"
#include "game/base/game.h"
#include "ui/editor/brushes/brush.h"
#include "ui/editor/wall_joining.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

/// A creature may have walked on by the time of an undo.
std::vector<EntityRef> all_but_creatures_at(const Game& game, Point cell) {
  return filtered(entities_at(game, cell), [](const EntityRef& each) { return !each->character; });
}

struct CellContent {
  double level;
  std::vector<EntityRef> entities;
};

class BuildingBrush : public Brush {
 public:
  explicit BuildingBrush(Workbench& bench) : Brush{bench, "Draw building walls."} {}

  void reset() override { first_.clear(); }

  void apply(Point cell, MouseButton) override {
    // Anything on the wall layer that is not a wall piece keeps its place.
    if (entity_at(game_, cell, Layer::Wall) && !wall_piece_at(game_, cell)) return;
    build(cell);
    const std::vector<Point> joined = rejoin_neighbours(cell);
    if (bench_.shift_held && !joined.empty()) level_with(cell, joined);
  }

  void apply_rect(Rect bounds, MouseButton button) override {
    for (const Point cell : bounds) record(cell);
    Brush::apply_rect(bounds, button);
  }

 private:
  void record(Point cell) {
    // On a later visit in the same stroke this is still the state from the first one. The undo
    // closure holds its own copy, which outlives the clearing of first_ at the next stroke.
    const CellContent& before = first_.note(cell, {game_.map.level(cell), all_but_creatures_at(game_, cell)});
    bench_.history.push_undo([&game = game_, cell, before] {
      for (const EntityRef& entity : all_but_creatures_at(game, cell)) game.map.remove(*entity);
      for (const EntityRef& entity : before.entities) place(game, entity, cell);
      game.map.set_level(cell, before.level);
    });
  }

  void build(Point cell) {
    if (const EntityRef old = wall_piece_at(game_, cell)) game_.map.remove(*old);
    place(game_, get_wall(game_, cell), cell);
  }

  std::vector<Point> rejoin_neighbours(Point cell) {
    std::vector<Point> joined;
    for (const Point step : side_steps) {
      const Point neighbour = cell + step;
      const double rise = game_.map.level(neighbour) - game_.map.level(cell);
      // A neighbour that is higher or lower by more than the joining step keeps its shape and its
      // level.
      if (!wall_piece_at(game_, neighbour) || std::abs(rise) > wall_joining_step) continue;
      // So that an undo gives back its shape and level, too.
      record(neighbour);
      build(neighbour);
      joined.push_back(neighbour);
    }
    return joined;
  }

  void level_with(Point cell, const std::vector<Point>& neighbours) {
    double sum = 0;
    for (const Point neighbour : neighbours) sum += game_.map.level(neighbour);
    // The cell's own level does not count: neighbours at 1 and 1.5 bring all three to 1.25. An
    // empty list would divide by zero, so apply() comes here only when some neighbour joined.
    const double mean = sum / length(neighbours);
    for (const Point neighbour : neighbours) game_.map.set_level(neighbour, mean);
    game_.map.set_level(cell, mean);
  }

  FirstValues<CellContent> first_;
};

}  // namespace

void add_building_brush(Brushes& brushes, Workbench& bench) {
  brushes[BrushKind::Building] = std::make_unique<BuildingBrush>(bench);
}

}  // namespace tarnwick
