#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "host/map/map_entity.h"
#include "host/view/sprite_id.h"
#include "util/geometry.h"
#include "util/grid.h"

namespace tarnwick {

enum class GroundKind : std::uint8_t { Grass = 1, Dirt, Hard, Soft, Water, DeepWater };

struct Tile {
  SpriteId sprite{};
  GroundKind kind = GroundKind::Grass;

  friend bool operator==(const Tile&, const Tile&) = default;
};

/// The cliff face under a raised cell. The numbers stand in saved files.
enum class WallSet : std::uint8_t { None = 0, Earth, Stone, Brick, Water };

/// Only open air gets the ambient light.
enum class Environment : std::uint8_t { OpenAir = 0, Indoors = 1 };

/// The entities of a cell, from the lowest layer up and the older first within a layer. This is a live view: a loop
/// that may move or remove one of them walks Map::snapshot() instead.
class CellEntities {
 public:
  struct Iterator {
    MapEntity* entity;

    MapEntity& operator*() const { return *entity; }
    Iterator& operator++() {
      entity = entity->next_in_cell_;
      return *this;
    }
    bool operator==(const Iterator&) const = default;
  };

  explicit CellEntities(MapEntity* first) : first_{first} {}

  Iterator begin() const { return {first_}; }
  Iterator end() const { return {nullptr}; }
  bool empty() const { return first_ == nullptr; }

 private:
  MapEntity* first_;
};

/// The play area. Off the map, lookups answer nothing and setters do nothing.
class Map {
 public:
  static constexpr Size world_size{256, 256};
  /// revision(Rect) keeps one number for each square of this side, from the origin.
  static constexpr int revision_block_size = 16;

  explicit Map(Size size = world_size);
  Map(const Map&) = delete;
  Map& operator=(const Map&) = delete;
  ~Map();

  Size size() const { return cells_.size(); }
  Rect bounds() const { return cells_.bounds(); }
  bool contains(Point cell) const { return cells_.contains(cell); }

  std::optional<Tile> tile(Point cell) const {
    const Cell& read_cell = read(cell);
    return read_cell.has_tile ? std::optional{Tile{ground_sprites_[cell], read_cell.kind}} : std::nullopt;
  }
  bool has_ground(Point cell) const { return read(cell).has_tile; }
  std::optional<GroundKind> ground_kind(Point cell) const {
    const Cell& read_cell = read(cell);
    return read_cell.has_tile ? std::optional{read_cell.kind} : std::nullopt;
  }
  void set_tile(Point cell, std::optional<Tile> tile);

  WallSet wall(Point cell) const { return read(cell).wall; }
  void set_wall(Point cell, WallSet wall);

  /// The height. Only the editor makes levels that are not whole.
  double level(Point cell) const { return read(cell).level; }
  void set_level(Point cell, double level);
  /// Adds a rounded mound to the ground within `radius`.
  void raise_hill(Point centre, double radius, double height);

  Environment environment(Point cell) const { return read(cell).environment; }
  void set_environment(Point cell, Environment environment);

  /// Puts the entity on its cell, beside any occupant of its layer; the map keeps it alive until it is removed.
  /// Does nothing when the entity is on the map already or its cell is not.
  void insert(std::shared_ptr<MapEntity> entity);
  /// Does nothing when the entity is not on the map.
  void remove(MapEntity& entity);
  /// Markers included.
  void remove_entities(Rect area);
  /// Removes the entities, and the ground too.
  void clear(Rect area);

  CellEntities entities(Point cell) const { return CellEntities{read(cell).entities}; }
  CellEntities markers(Point cell) const { return CellEntities{contains(cell) ? markers_[cell] : nullptr}; }
  std::vector<std::shared_ptr<MapEntity>> snapshot(Point cell) const;

  /// Of several on one layer, these three answer the newest.
  MapEntity* entity_at(Point cell, Layer layer) const {
    MapEntity* newest = nullptr;
    for (MapEntity& entity : entities(cell)) {
      if (entity.layer() > layer) break;
      if (entity.layer() == layer) newest = &entity;
    }
    return newest;
  }
  MapEntity* top_entity(Point cell) const;
  /// Searches ask this of every cell that they reach, so it walks no further than the lowest layer.
  MapEntity* bottom_entity(Point cell) const {
    MapEntity* newest = read(cell).entities;
    if (!newest) return nullptr;
    for (MapEntity* next = newest->next_in_cell_; next && next->layer() == newest->layer();
         next = next->next_in_cell_) {
      newest = next;
    }
    return newest;
  }
  /// The floor before the face of the wall there that the camera sees. Whatever hangs on the wall hangs on that face,
  /// and is seen and reached from that floor alone. A piece that runs one way, to its ends, has one such face; where
  /// walls meet, it is the one with a floor before it. None where there is no wall, or no face is the only one.
  std::optional<Point> front_of_wall(Point cell) const;

  /// Grows whenever the ground or an entity in or near `area` changes. Markers do not count.
  std::uint64_t revision(Rect area) const;
  /// The same for one of those squares, counted in squares, for loops that keep to them themselves.
  std::uint64_t block_revision(Point block) const { return block_revisions_[block]; }
  /// The same for a single cell, and for it alone: the revision that its last change was given.
  std::uint64_t cell_revision(Point cell) const { return contains(cell) ? cell_revisions_[cell] : 0; }
  /// Grows with every change anywhere, markers included.
  std::uint64_t revision() const { return revision_; }

  /// Called when an entity other than a marker enters or leaves a cell's layer, or is touched there. It must not
  /// change the map.
  std::function<void(Point cell, Layer layer)> on_change;

 private:
  friend class MapEntity;

  /// Searches read a cell for every step that they weigh, so it is kept to what they ask: the picture of the ground
  /// and the markers are elsewhere.
  struct Cell {
    MapEntity* entities = nullptr;
    float level = 0;
    GroundKind kind = GroundKind::Grass;
    bool has_tile = false;
    WallSet wall = WallSet::None;
    Environment environment = Environment::OpenAir;
  };

  const Cell& read(Point cell) const { return contains(cell) ? cells_[cell] : outside_; }
  template <class Field>
  void write(Point cell, Field Cell::*field, Field value);
  MapEntity*& list_of(const MapEntity& entity);
  void link(MapEntity& entity);
  void unlink(MapEntity& entity);
  void note_change(const MapEntity& entity);
  void note_change(Point cell);

  Grid<Cell> cells_;
  Grid<SpriteId> ground_sprites_;
  Grid<MapEntity*> markers_;
  Cell outside_;
  Grid<std::uint64_t> block_revisions_;
  Grid<std::uint64_t> cell_revisions_;
  std::uint64_t revision_ = 0;
};

}  // namespace tarnwick
