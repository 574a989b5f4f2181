#pragma once

#include <optional>
#include <vector>

#include "game/base/fwd.h"
#include "host/map/map_entity.h"
#include "util/enum_names.h"
#include "util/geometry.h"

namespace tarnwick {

enum class CursorColor { Green, Red, Yellow, Gray };
constexpr auto enum_names(CursorColor) { return names("green", "red", "yellow", "gray"); }

/// Translucent markers on a shape of cells. They leave the map with the cursor.
class Cursor {
 public:
  Cursor(Game& game, CursorColor color, Layer layer);
  Cursor(Game& game, EntityRef prototype);
  Cursor(Cursor&&) = default;
  ~Cursor();

  /// Offsets from the location.
  std::vector<Point> shape{{0, 0}};
  /// The markers move at the next set() or show().
  Point location;

  const EntityRef& proto() const { return pool_.front(); }
  void set_proto(const Entity& entity);
  /// One cell with this look, not yet set.
  Cursor clone() const;
  /// For markers placed from now on.
  void set_layer(Layer layer);
  /// Even sizes reach one cell further to the right and down.
  void set_rect(Size size);
  /// The part of the shape's extent that lies on the map.
  std::optional<Rect> get_bounds() const;

  /// Adds to the markers already placed.
  void set();
  void unset();
  void show();
  void show_at(Point cell);
  bool is_set() const { return !entities_.empty(); }
  const std::vector<EntityRef>& entities() const { return entities_; }

 private:
  Game& game_;
  std::vector<EntityRef> entities_;
  /// The first is the prototype and is never placed.
  std::vector<EntityRef> pool_;
};

}  // namespace tarnwick
