#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "host/view/color.h"
#include "util/geometry.h"
#include "util/grid.h"

namespace tarnwick {

/// What the player knows of the world. Cells outside it are ignored.
class Minimap {
 public:
  struct Marker {
    Point cell;
    Color color;
  };

  explicit Minimap(Size size) : explored_{size} {}

  /// Forgets the explored and painted cells, the markers and the zone.
  void reset(Size size);
  Size size() const { return explored_.size(); }

  bool explored(Point cell) const { return explored_.value_or(cell, 0) != 0; }
  void reveal(Point cell);

  /// Drawn over whatever the cells hold, explored or not.
  const std::map<Point, Color>& painted() const { return painted_; }
  void paint(Point cell, Color color);

  const std::map<std::string, Marker>& markers() const { return markers_; }
  /// Replaces a marker of the same name.
  void insert_marker(const std::string& name, Point cell, Color color);
  void remove_marker(const std::string& name);

  /// The only part of the world that is drawn: the overworld, a cave, a dungeon floor.
  std::optional<Rect> zone() const { return zone_; }
  void set_zone(std::optional<Rect> zone);

  /// The player switches the minimap off by making it fully transparent.
  bool switched_off() const { return opacity <= 0; }

  /// Grows with every change to what save() writes.
  std::uint64_t revision() const { return revision_; }

  std::string save() const;
  /// Text that save() did not write is an Error and changes nothing.
  void load(std::string_view text);

  bool shown = false;
  /// 0 to 1.
  double opacity = 1;

 private:
  Grid<std::uint8_t> explored_;
  std::map<Point, Color> painted_;
  std::map<std::string, Marker> markers_;
  std::optional<Rect> zone_;
  std::uint64_t revision_ = 0;
};

}  // namespace tarnwick
