#pragma once

#include <map>
#include <memory>
#include <string>

#include "ui/editor/workbench.h"

namespace tarnwick {

enum class BrushKind { Building, Entity, Erase, Hill, Level, Music, Select, SelectArea, Teleport, Tile, Wall };
enum class MouseButton { Primary, Secondary };

/// What a press or a drag does to the cells under the editor's cursor.
class Brush {
 public:
  Brush(Workbench& bench, std::string help_text) : help{std::move(help_text)}, bench_{bench}, game_{bench.game} {}
  virtual ~Brush() = default;

  /// Empty for a brush without help.
  const std::string help;

  /// A stroke begins.
  virtual void reset() {}
  virtual void apply(Point cell, MouseButton button) = 0;
  /// Column by column.
  virtual void apply_rect(Rect bounds, MouseButton button);

 protected:
  Workbench& bench_;
  Game& game_;
};

/// What each cell held when the stroke first reached it, so that undoing a stroke that crosses itself still works.
template <class State>
class FirstValues {
 public:
  const State& note(Point cell, State present) { return values_.try_emplace(cell, std::move(present)).first->second; }
  void clear() { values_.clear(); }

 private:
  std::map<Point, State> values_;
};

/// Of two middle cells, the earlier.
constexpr Point middle_cell(Rect bounds) { return bounds.origin() + Point{(bounds.w - 1) / 2, (bounds.h - 1) / 2}; }

using Brushes = std::map<BrushKind, std::unique_ptr<Brush>>;

Brushes make_brushes(Workbench& bench);

void add_building_brush(Brushes& brushes, Workbench& bench);
void add_entity_brushes(Brushes& brushes, Workbench& bench);
void add_ground_brushes(Brushes& brushes, Workbench& bench);
void add_music_brush(Brushes& brushes, Workbench& bench);
void add_selection_brushes(Brushes& brushes, Workbench& bench);

}  // namespace tarnwick
