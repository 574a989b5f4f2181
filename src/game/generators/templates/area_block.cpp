/*
 * Holds a piece of map with its entities and stamps it onto the live map, or writes it as codes
 * into a planning grid. Both ways turn an entity's cell into a target cell by the same shift, so
 * plan and map agree. Levels, tiles and entities can be stamped apart or together.
 */
#include "game/generators/templates/area_block.h"

#include "game/base/cells.h"
#include "game/base/game.h"
#include "game/generators/built_cells.h"

namespace tarnwick {
namespace {

constexpr int least_passable = 50;

// The answer depends on what the cell already holds, so the order of the entities matters. A wall
// and then an object give BLOCKED, while a door replaces whatever code was there. A window is no
// door and counts as an object.
int code_with(const Entity& entity, int code) {
  using namespace cells;
  if (is_wall_piece(entity)) return code == OBJECT || code == BLOCKED ? BLOCKED : DUNGEON_WALL;
  if (entity.layer() == Layer::Portal && !is_window(entity)) return DOOR;
  if (code == DUNGEON_WALL || code == BLOCKED) return BLOCKED;
  return entity.passable() < least_passable ? BLOCKING_OBJECT : OBJECT;
}

// With an offset of {-1, -1}, an entity at {-1, -1} lands exactly on `origin`. Negative cells are
// therefore normal here.
Point stamped_cell(const Entity& entity, Point origin) { return entity.cell() - AreaBlock::entity_offset + origin; }

}  // namespace

AreaBlock::AreaBlock(Size size) : ground_{std::make_unique<Map>(size)} {}

void AreaBlock::insert_entity(const Game& game, EntityRef entity) {
  require(entity, "a block needs an entity to insert");
  const Point cell = entity->cell();
  if (cell.x >= size().w || cell.y >= size().h) {
    game.log.line("Failed to load entity at ({}, {}) in {}x{} map", cell.x, cell.y, size().w, size().h);
    return;
  }
  entities.push_back(std::move(entity));
}

void AreaBlock::apply_level(Game& game, Point origin, double base_level) const {
  // If the first cell has level 1 and the base is 3, the shift is 2, and a cell of level 2 ends at
  // 4.
  const double shift = base_level - ground_->level({0, 0});
  for (const Point cell : ground_->bounds()) game.map.set_level(origin + cell, shift + ground_->level(cell));
}

void AreaBlock::apply_tiles(Game& game, Point origin, bool skip_leading_edge) const {
  const int skipped = skip_leading_edge ? 1 : 0;
  for (const Point cell : Rect{0, 0, size().w - skipped, size().h - skipped}) {
    game.map.set_tile(origin + cell, ground_->tile(cell));
    game.map.set_wall(origin + cell, ground_->wall(cell));
  }
}

std::vector<EntityRef> AreaBlock::apply_entities(Game& game, Point origin, bool no_walls) {
  std::vector<EntityRef> placed;
  for (const EntityRef& entity : entities) {
    // This skips every entity up to and including the wall layer, not just what is_wall_piece
    // accepts.
    if (no_walls && entity->layer() <= Layer::Wall) continue;
    const Point cell = stamped_cell(*entity, origin);
    if (const EntityRef occupant = entity_at(game, cell, entity->layer())) game.map.remove(*occupant);
    place(game, entity, cell);
    placed.push_back(entity);
  }
  return placed;
}

std::vector<EntityRef> AreaBlock::apply_area(Game& game, Point origin, double base_level, bool no_walls) {
  apply_level(game, origin, base_level);
  apply_tiles(game, origin, true);
  return apply_entities(game, origin, no_walls);
}

void AreaBlock::apply_map(Grid<int>& grid, Point origin) const {
  for (const EntityRef& entity : entities) {
    const Point cell = stamped_cell(*entity, origin);
    // Cells outside the grid are passed over, so a block may overlap its edge.
    if (grid.contains(cell)) grid[cell] = code_with(*entity, grid[cell]);
  }
}

bool is_wall_piece(const Entity& entity) {
  return entity.layer() == Layer::Wall && (entity.tag() == Tag::Wall || entity.tag() == Tag::OtherWall);
}

bool is_window(const Entity& entity) { return entity.name == "window"; }

}  // namespace tarnwick
