#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace tarnwick {

class Animations;
class Camera;
class Canvas;
class Light;
class Map;

/// The isometric picture of the map, with its effects and missiles.
class MapView {
 public:
  MapView(const Map& map, const Light& light, const Camera& camera, const Animations& animations);
  ~MapView();

  /// Covers the canvas's whole image.
  void draw(const Canvas& canvas, std::int64_t now);

  /// When the picture last drawn will have changed by itself, because light is fading or a cursor pulses. Cursors come
  /// to rest a few seconds after the last change to the scene, so that a still screen costs nothing.
  std::optional<std::int64_t> next_change() const;

 private:
  class Painter;

  std::unique_ptr<Painter> painter_;
};

}  // namespace tarnwick
