/*
 * Stores the ground in grids and the entities of each cell in a linked list threaded through the
 * entities themselves, with markers in lists of their own. An inserted entity holds a shared
 * pointer to itself, which keeps it alive until remove() takes that pointer away. Changes end in
 * note_change(), which hands out growing revision numbers by which others can tell whether a cell,
 * a block or the whole map has changed since they last looked.
 */
#include "host/map/map.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "util/numbers.h"

namespace tarnwick {
namespace {

constexpr int revision_block_size = Map::revision_block_size;

// With blocks of 16, cell (35, 7) lies in block (2, 0).
Point block_of(Point cell) { return {cell.x / revision_block_size, cell.y / revision_block_size}; }

// The extra block covers a remainder: a width of 250 needs 16 blocks, where the division alone
// gives 15.
Size blocks_covering(Size size) { return {size.w / revision_block_size + 1, size.h / revision_block_size + 1}; }

}  // namespace

Map::Map(Size size)
    : cells_{size},
      ground_sprites_{size},
      markers_{size},
      block_revisions_{blocks_covering(size)},
      cell_revisions_{size} {}

Map::~Map() {
  // Cleared first, or the removals below would call out while the map is being destroyed. The
  // removals matter because an entity held elsewhere would otherwise keep pointing at a dead map.
  on_change = nullptr;
  remove_entities(bounds());
}

// Counts as a change even when the value was the same already.
template <class Field>
void Map::write(Point cell, Field Cell::*field, Field value) {
  if (!contains(cell)) return;
  cells_[cell].*field = value;
  note_change(cell);
}

void Map::set_tile(Point cell, std::optional<Tile> tile) {
  if (!contains(cell)) return;
  Cell& written = cells_[cell];
  written.has_tile = tile.has_value();
  ground_sprites_[cell] = tile ? tile->sprite : SpriteId{};
  written.kind = tile ? tile->kind : GroundKind::Grass;
  note_change(cell);
}

void Map::set_wall(Point cell, WallSet wall) { write(cell, &Cell::wall, wall); }

void Map::set_level(Point cell, double level) { write(cell, &Cell::level, static_cast<float>(level)); }

void Map::set_environment(Point cell, Environment environment) { write(cell, &Cell::environment, environment); }

void Map::raise_hill(Point centre, double radius, double height) {
  for (const Point cell : overlap(square_around(centre, ceil_int(radius)), bounds())) {
    const double distance = Distance(centre, cell);
    // This also keeps a radius of 0 from reaching the division below.
    if (distance >= radius || !has_ground(cell)) continue;
    // Half a cosine wave: 1 at the centre, 0.5 halfway, 0 at the rim. A hill of height 6 and
    // radius 4 adds 3 at distance 2. Only the added part is rounded, so a fractional level keeps
    // its fraction.
    const double share = (1 + std::cos(std::numbers::pi * distance / radius)) / 2;
    set_level(cell, level(cell) + round_int(height * share));
  }
}

void Map::insert(std::shared_ptr<MapEntity> entity) {
  require(entity, "no entity to insert");
  if (entity->on_map() || !contains(entity->cell())) return;
  entity->map_ = this;
  // The entity now owns itself, and only giving up this pointer in remove() ends that.
  entity->kept_by_map_ = entity;
  link(*entity);
}

void Map::remove(MapEntity& entity) {
  if (entity.map_ != this) return;
  // This may be the last reference, so it is held in a local until unlink() has finished with the
  // entity.
  const auto kept_until_unlinked = std::move(entity.kept_by_map_);
  entity.map_ = nullptr;
  unlink(entity);
}

void Map::remove_entities(Rect area) {
  const Rect inside = overlap(area, bounds());
  for (int y = inside.y; y < inside.bottom(); ++y) {
    for (int x = inside.x; x < inside.right(); ++x) {
      const Point cell{x, y};
      while (cells_[cell].entities) remove(*cells_[cell].entities);
      while (markers_[cell]) remove(*markers_[cell]);
    }
  }
}

void Map::clear(Rect area) {
  // Must come first: resetting a cell drops the head of its list, and entities still linked there
  // would go on believing they are on the map.
  remove_entities(area);
  for (const Point cell : overlap(area, bounds())) {
    cells_[cell] = {};
    ground_sprites_[cell] = {};
    note_change(cell);
  }
}

std::vector<std::shared_ptr<MapEntity>> Map::snapshot(Point cell) const {
  std::vector<std::shared_ptr<MapEntity>> held;
  // Shared ownership lets the caller walk the result even when an entity is removed on the way.
  for (const MapEntity& entity : entities(cell)) held.push_back(entity.kept_by_map_);
  return held;
}

MapEntity* Map::top_entity(Point cell) const {
  MapEntity* top = nullptr;
  // The list is ordered by layer, so the last one is the top.
  for (MapEntity& entity : entities(cell)) top = &entity;
  return top;
}

std::optional<Point> Map::front_of_wall(Point cell) const {
  const MapEntity* wall = entity_at(cell, Layer::Wall);
  if (!wall || !wall->visibility) return std::nullopt;
  const OcclusionMask arms = *wall->visibility;
  const bool along_x = arms.north || arms.south;
  const bool along_y = arms.east || arms.west;
  constexpr Point below{0, 1};
  constexpr Point right{1, 0};
  // On the map's last row or column a wall faces no floor, and what hangs on it is seen with the wall.
  const auto on_map = [&](Point front) { return contains(front) ? std::optional{front} : std::nullopt; };
  if (along_x && !along_y) return on_map(cell + below);
  if (along_y && !along_x) return on_map(cell + right);
  // Where walls meet, what hangs there faces the one of the two faces that the camera sees with a floor before it.
  const auto is_floor = [&](Point next) {
    return has_ground(next) && !entity_at(next, Layer::Wall) && !entity_at(next, Layer::Portal);
  };
  const bool floor_below = is_floor(cell + below);
  // Floor on both sides, or on neither, singles out no face.
  if (floor_below == is_floor(cell + right)) return std::nullopt;
  return cell + (floor_below ? below : right);
}

std::uint64_t Map::revision(Rect area) const {
  const Rect inside = overlap(area, bounds());
  if (inside.empty()) return 0;
  const Point first = block_of(inside.origin());
  // The right and bottom bounds are exclusive: an area ending at 32 has its last cell at 31, in
  // block 1, not 2. A change elsewhere in a touched block also raises the answer.
  const Point last = block_of({inside.right() - 1, inside.bottom() - 1});
  std::uint64_t latest = 0;
  // The light asks this of every lamp at every update.
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) latest = std::max(latest, block_revisions_[{x, y}]);
  }
  return latest;
}

// Gives the list head itself, so that callers can rewrite it. It is found by the entity's present
// cell, which therefore must not change while the entity is linked.
MapEntity*& Map::list_of(const MapEntity& entity) {
  return entity.is_marker() ? markers_[entity.cell()] : cells_[entity.cell()].entities;
}

void Map::link(MapEntity& entity) {
  // Following the address of each link treats the head like any other place. Passing equal layers
  // puts a newcomer after its own: a 2 added to 1, 2, 2, 4 lands before the 4.
  MapEntity** slot = &list_of(entity);
  while (*slot && (*slot)->layer() <= entity.layer()) slot = &(*slot)->next_in_cell_;
  entity.next_in_cell_ = std::exchange(*slot, &entity);
  note_change(entity);
}

// The entity must be in the list, since the walk stops at nothing else.
void Map::unlink(MapEntity& entity) {
  MapEntity** slot = &list_of(entity);
  while (*slot != &entity) slot = &(*slot)->next_in_cell_;
  *slot = std::exchange(entity.next_in_cell_, nullptr);
  // Noted after unlinking, so on_change already sees the cell without the entity.
  note_change(entity);
}

void Map::note_change(const MapEntity& entity) {
  if (entity.is_marker()) {
    // Markers raise only the overall number, so light and others that watch an area are not made
    // to recompute.
    ++revision_;
    return;
  }
  note_change(entity.cell());
  if (on_change) on_change(entity.cell(), entity.layer());
}

// All three get the same number, so a block's revision equals the latest among its cells.
void Map::note_change(Point cell) { block_revisions_[block_of(cell)] = cell_revisions_[cell] = ++revision_; }

}  // namespace tarnwick
