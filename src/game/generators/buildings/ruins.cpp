/*
 * Ages a building in steps that mostly share one decay rate. knock_out_walls turns wall cells of
 * the building's own map into DUNGEON, and has to run before walls are laid, as their pieces are
 * shaped by that map. rot then wears the live map cell by cell, while maybe_break acts on a single
 * door with a fixed chance of its own.
 */
#include "game/generators/buildings/ruins.h"

#include <array>

#include "game/base/cells.h"
#include "game/base/game.h"
#include "game/base/prototypes.h"
#include "game/base/tiles.h"
#include "game/generators/built_cells.h"
#include "game/generators/templates/area_block.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr double broken_door_chance = 0.8;

constexpr std::array<std::string_view, 2> overgrown_tiles{"grass02", "dirt02"};
constexpr std::array<std::string_view, 2> bare_tiles{"stone01", "stone02"};
constexpr std::array<std::string_view, 3> perishable_materials{"wood", "wax", "cloth"};

}  // namespace

Decay::Decay(Game& game, double rate, std::optional<Biome> biome)
    : game_{game}, rate_{rate}, overgrown_{biome == Biome::Forest} {}

void Decay::knock_out_walls(Grid<int>& map, Point origin) const {
  for (const Point cell : map.bounds()) {
    const bool is_wall = map[cell] == cells::DUNGEON_WALL || map[cell] == cells::BLOCKED;
    if (!is_wall || game_.random.fraction() >= rate_) continue;
    map[cell] = cells::DUNGEON;
    for (const EntityRef& entity : entities_at(game_, origin + cell)) {
      if (entity->layer() == Layer::WallObject || is_window(*entity)) game_.map.remove(*entity);
    }
  }
}

void Decay::rot(Point cell, bool is_wall) const {
  const EntityRef wall_object = entity_at(game_, cell, Layer::WallObject);
  // Soft ground always wears, and may heave even under a wall. Other ground wears at the decay
  // rate, and heaves only where neither a wall nor a wall object stands.
  if (game_.map.ground_kind(cell) == GroundKind::Soft) {
    wear_ground(cell, true);
  } else if (game_.random.fraction() < rate_) {
    wear_ground(cell, !is_wall && !wall_object);
  }

  // Where the wall is gone, a wall object has nothing to hang on, so it goes whatever its
  // material.
  if (wall_object && !is_wall) {
    game_.map.remove(*wall_object);
  } else if (const EntityRef object = wall_object ? wall_object : entity_at(game_, cell, Layer::Object)) {
    rot_object(*object);
  }
}

void Decay::maybe_break(Entity& door) const {
  if (game_.random.fraction() >= broken_door_chance) return;
  door.state = State::Broken;
  if (const auto& sync = door.behaviour().sync) sync(game_, door);
}

void Decay::wear_ground(Point cell, bool may_heave) const {
  Map& map = game_.map;
  map.set_tile(cell, game_.tiles.at(random_item(game_.random, overgrown_ ? overgrown_tiles : bare_tiles)));
  map.set_wall(cell, overgrown_ ? WallSet::Earth : WallSet::Stone);
  // Of the cells that may heave, about one in six rises a level and one in six sinks.
  if (may_heave && game_.random.roll(3) == 3)
    map.set_level(cell, map.level(cell) + (game_.random.roll(2) == 1 ? 1 : -1));
}

void Decay::rot_object(Entity& object) const {
  const bool is_cauldron = object.name == "cauldron";
  // A cauldron goes whatever its material and leaves a broken one in its cell; perishable things
  // leave nothing.
  if (is_cauldron || has_item(perishable_materials, object.material)) game_.map.remove(object);
  if (is_cauldron) place(game_, game_.objects.make("brokencauldron"), object.cell());
}

}  // namespace tarnwick
