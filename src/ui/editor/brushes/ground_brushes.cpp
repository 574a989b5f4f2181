/*
 * Changes the ground under the cursor: its tiles, wall sets, levels and hills. Painting tiles or
 * raising single cells notes the first value of each cell in a stroke, and the undo closures go
 * back to that. The hill brush instead gathers its three inputs over successive calls.
 */
#include <algorithm>

#include "game/base/game.h"
#include "ui/editor/brushes/brush.h"

namespace tarnwick {
namespace {

class TileBrush : public Brush {
 public:
  explicit TileBrush(Workbench& bench)
      : Brush{bench, "@L click@: draw current tile\n@R click@: select tile under cursor as current tile\n"} {}

  void reset() override { first_.clear(); }

  void apply(Point cell, MouseButton button) override {
    Map& map = game_.map;
    if (button == MouseButton::Secondary) {
      bench_.current_tile = map.tile(cell);
      return;
    }
    // No tile is a value too, so a cell that was bare becomes bare again on undo.
    bench_.history.push_undo([&map, cell, before = first_.note(cell, map.tile(cell))] { map.set_tile(cell, before); });
    map.set_tile(cell, bench_.current_tile);
  }

 private:
  FirstValues<std::optional<Tile>> first_;
};

class WallBrush : public Brush {
 public:
  explicit WallBrush(Workbench& bench) : Brush{bench, "@L click@: set tile wall"} {}

  void apply(Point cell, MouseButton) override {
    game_.map.set_wall(cell, bench_.current_wall.value_or(WallSet::None));
  }
};

class LevelBrush : public Brush {
 public:
  explicit LevelBrush(Workbench& bench)
      : Brush{bench,
              "@L click@: raise height\n@R click@: lower height\n"
              "@+SHIFT@: sets tiles to the same height, either highest @L@, or lowest @R@"} {}

  void reset() override { first_.clear(); }

  void apply(Point cell, MouseButton button) override {
    Map& map = game_.map;
    if (!map.has_ground(cell)) return;
    const double level = map.level(cell);
    // The new level builds on the present one, but the undo goes back to the first: two visits
    // raise a cell from 1 to 3, and either closure puts back 1.
    bench_.history.push_undo([&map, cell, before = first_.note(cell, level)] { map.set_level(cell, before); });
    map.set_level(cell, level + (button == MouseButton::Primary ? 1 : -1));
  }

  void apply_rect(Rect bounds, MouseButton button) override {
    if (!bench_.shift_held) return Brush::apply_rect(bounds, button);
    double lowest = game_.map.level(bounds.origin());
    double highest = 0;
    for (const Point cell : bounds) {
      lowest = std::min(lowest, game_.map.level(cell));
      highest = std::max(highest, game_.map.level(cell));
    }
    for (const Point cell : bounds) game_.map.set_level(cell, button == MouseButton::Primary ? highest : lowest);
  }

 private:
  FirstValues<double> first_;
};

// Keeps the centre and the radius from one press to the next. It has no reset() of its own, since
// the editor calls that when a stroke begins, which would wipe out the centre before the radius is
// given.
class HillBrush : public Brush {
 public:
  explicit HillBrush(Workbench& bench) : Brush{bench, "@L click@: the centre, then the radius, then the height"} {}

  void apply(Point cell, MouseButton) override {
    if (!centre_) {
      centre_ = cell;
    } else if (!radius_) {
      radius_ = Distance(*centre_, cell);
    } else {
      // After calls at {10, 10}, {13, 10} and {12, 10} the hill stands at the first point, its
      // radius reaches to the second, and its height is the distance to the third. With both
      // values cleared, the next call starts another hill.
      game_.map.raise_hill(*centre_, *radius_, Distance(*centre_, cell));
      centre_.reset();
      radius_.reset();
    }
  }

  // One step for each rectangle. Cell by cell, a 3 by 3 cursor would run through nine steps and
  // raise three hills at once.
  void apply_rect(Rect bounds, MouseButton button) override { apply(middle_cell(bounds), button); }

 private:
  std::optional<Point> centre_;
  std::optional<double> radius_;
};

}  // namespace

void add_ground_brushes(Brushes& brushes, Workbench& bench) {
  brushes[BrushKind::Hill] = std::make_unique<HillBrush>(bench);
  brushes[BrushKind::Level] = std::make_unique<LevelBrush>(bench);
  brushes[BrushKind::Tile] = std::make_unique<TileBrush>(bench);
  brushes[BrushKind::Wall] = std::make_unique<WallBrush>(bench);
}

}  // namespace tarnwick
