#pragma once

#include <memory>
#include <vector>

#include "game/base/fwd.h"
#include "game/generators/templates/template_header.h"
#include "host/map/map.h"
#include "util/grid.h"

namespace tarnwick {

/// A piece of map that is not part of the play area yet. Stamping moves its entities, so it is stamped once.
class AreaBlock {
 public:
  /// Where an entity lies in the block, from the cell that holds its tile.
  static constexpr Point entity_offset{-1, -1};

  explicit AreaBlock(Size size);

  TemplateHeader header;
  /// Wall pieces first. Stamping leaves them listed.
  std::vector<EntityRef> entities;

  Size size() const { return ground_->size(); }
  /// Its tiles, walls and levels.
  Map& ground() { return *ground_; }
  const Map& ground() const { return *ground_; }

  /// Logs and drops an entity that lies beyond the right or the bottom edge.
  void insert_entity(const Game& game, EntityRef entity);

  /// Lands the first cell on `base_level`; the others keep their differences from it.
  void apply_level(Game& game, Point origin, double base_level) const;
  /// The leading edge is the last column and the last row.
  void apply_tiles(Game& game, Point origin, bool skip_leading_edge) const;
  /// Each replaces what stands on its layer. Answers those that it placed.
  std::vector<EntityRef> apply_entities(Game& game, Point origin, bool no_walls = false);
  /// All three, without the leading edge's tiles.
  std::vector<EntityRef> apply_area(Game& game, Point origin, double base_level, bool no_walls = false);

  /// Writes the codes of built_cells.h for its entities, with the block's first tile at `origin` of the grid.
  void apply_map(Grid<int>& grid, Point origin) const;

 private:
  std::unique_ptr<Map> ground_;
};

bool is_wall_piece(const Entity& entity);
/// Windows lie on the portal layer, but nobody passes through them.
bool is_window(const Entity& entity);

}  // namespace tarnwick
