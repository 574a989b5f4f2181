#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/search/occlusion.h"
#include "host/view/color.h"
#include "host/view/sprite_id.h"
#include "util/geometry.h"

namespace tarnwick {

class Map;

/// The numbers stand in saved files.
enum class Layer {
  Cursor = 0,
  Mark = 1,
  Wall = 3,
  Portal = 4,
  WallObject = 5,
  Object = 6,
  Item = 7,
  Lying = 8,
  Creature = 9,
  Fx = 10,
};

/// What the minimap draws an entity as. The numbers stand in saved files.
enum class Tag {
  None = 0,
  Tree = 1,
  OtherTree = 2,
  Wall = 10,
  OtherWall = 11,
  SecretDoor = 23,
  Stairs = 24,
  Door = 88,
  MainParty = 99,
};

enum class Outline { None = 0, Hostile = 1, Neutral = 2, Interesting = 3 };

/// A bar over an entity.
struct Meter {
  std::string name;
  Color color;
  /// With segments the level counts them; without, it is a fraction of the bar.
  int segments = 0;
  double level = 0;
  /// Drawn after `level`, in a paler shade.
  double extra_level = 0;
};

/// What the host knows of a thing that can stand on the map. A copy is off the map, and assigning to an entity
/// leaves it on or off the map as it was.
class MapEntity : public std::enable_shared_from_this<MapEntity> {
 public:
  MapEntity() = default;
  MapEntity(const MapEntity& other);
  MapEntity& operator=(const MapEntity& other);
  virtual ~MapEntity() = default;

  bool on_map() const { return map_ != nullptr; }
  /// Cursors, arrows and the editor's translucent previews: they are drawn, but no lookup answers them.
  bool is_marker() const { return layer_ < Layer::Wall || translucent_; }

  /// Off the map this is the last cell the entity had, or its place in the grid that holds it.
  Point cell() const { return cell_; }
  /// Never inserts the entity. Moving one that is on the map beyond the map's bounds is an Error.
  void set_cell(Point cell);
  Layer layer() const { return layer_; }
  void set_layer(Layer layer);
  bool translucent() const { return translucent_; }
  void set_translucent(bool translucent);

  Tag tag() const { return tag_; }
  void set_tag(Tag tag);
  /// 0 to 100.
  int passable() const { return passable_; }
  void set_passable(int passable);

  /// Which of `sprites` is shown, counted from 1.
  int image() const { return image_; }
  void show_image(int image);
  /// Counted from 1; no picture for an image that the entity lacks.
  SpriteId sprite(int image) const;
  /// The first sprite stands in for a missing one.
  SpriteId shown_sprite() const;

  const std::vector<Meter>& meters() const { return meters_; }
  /// Replaces a meter of the same name.
  void insert_meter(std::string name, Color color, int segments = 0);
  void remove_meters() { meters_.clear(); }
  /// Drawn as nobody has marked it: with no outline and no meters.
  void unmark() {
    outline = Outline::None;
    remove_meters();
    meters_shown = false;
  }
  /// These two do nothing when the entity has no such meter.
  void set_meter_level(std::string_view name, double level, double extra_level = 0);
  void set_meter_color(std::string_view name, Color color);

  /// Tells the map that something about the entity changed. The setters above do so themselves.
  void touch();

  std::vector<SpriteId> sprites;
  /// 0 to 100. The light notices a change only with the next touch().
  std::optional<int> opacity;
  /// Of a wall piece: what of its cell the wall's shape covers from sight.
  std::optional<OcclusionMask> visibility;
  /// 0 to 100.
  std::optional<int> cover;
  bool lying = false;
  bool meters_shown = false;
  Outline outline = Outline::None;

 private:
  friend class Map;
  friend class CellEntities;

  void reindex(Point cell, Layer layer, bool translucent);
  Meter* find_meter(std::string_view name);

  MapEntity* next_in_cell_ = nullptr;
  Layer layer_ = Layer::Object;
  int passable_ = 100;
  Tag tag_ = Tag::None;
  Point cell_;
  int image_ = 1;
  bool translucent_ = false;
  std::vector<Meter> meters_;
  Map* map_ = nullptr;
  /// The map's share of the ownership.
  std::shared_ptr<MapEntity> kept_by_map_;
};

}  // namespace tarnwick
