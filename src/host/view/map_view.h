#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "util/geometry.h"

namespace tarnwick {

class Animations;
class Camera;
class Canvas;
class Light;
class Map;
class Sprites;

/// The isometric picture of the map, with its effects and missiles.
class MapView {
 public:
  MapView(const Map& map, const Light& light, const Camera& camera, const Animations& animations);
  ~MapView();

  /// Covers the canvas's whole image.
  void draw(const Canvas& canvas, std::int64_t now);

  /// The cell that a tap at that screen point means: that of the creature or door whose picture stands in front
  /// there, as it would be drawn now, or else the cell whose ground is there. Tall pictures reach over the cells behind
  /// their own, and a player who taps one means the thing, not the floor behind it.
  Point cell_at(Point screen_point, Sprites& sprites);

  /// When the picture last drawn will have changed by itself, because light is fading or a cursor pulses. Cursors come
  /// to rest a few seconds after the last change to the scene, so that a still screen costs nothing.
  std::optional<std::int64_t> next_change() const;

 private:
  class Painter;

  std::unique_ptr<Painter> painter_;
};

}  // namespace tarnwick
