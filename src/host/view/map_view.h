#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "util/geometry.h"

namespace tarnwick {

class Animations;
class Bands;
class Camera;
class Canvas;
class Light;
class Map;
class MapEntity;
class Sprites;

/// The isometric picture of the map, with its effects and missiles.
class MapView {
 public:
  MapView(const Map& map, const Light& light, const Camera& camera, const Animations& animations);
  ~MapView();

  /// How soon the pictures scaled roughly while the zoom changed are drawn sharp again.
  enum class Sharpening { OverFrames, AtOnce };

  /// Covers the canvas's whole image. While the zoom changes, the frame drawn as it began is shown scaled, since a
  /// pinch changes it faster than the map can be drawn, and only what a zoom out or a drag brings in beyond it is
  /// drawn, to be held with it. That, and the frames drawn for a few frames after the zoom settles, scale some pictures
  /// roughly from the zoom that they were made at, since making them anew takes many frames' time: each of those frames
  /// makes a share of them, and of the ground's patterns, until all are sharp. With bands, what is to be drawn is
  /// worked out on this thread and the pixels are drawn on all of theirs, to the same picture.
  void draw(const Canvas& canvas, std::int64_t now, Sharpening sharpening = Sharpening::OverFrames,
            Bands* bands = nullptr);

  /// Whether a tap on the entity's picture means its cell. What does not is looked through, as if not drawn.
  using TakesTaps = std::function<bool(const MapEntity&)>;

  /// The cell that a tap at that screen point means: that of the thing whose picture stands in front there, as it
  /// would be drawn now, or else the cell whose ground is there. Tall pictures reach over the cells behind their own,
  /// and a player who taps one means the thing, not the floor behind it. A picture drawn see-through, because it would
  /// hide somebody, is looked through too.
  Point cell_at(Point screen_point, Sprites& sprites, const TakesTaps& takes_taps);

  /// When the picture last drawn will have changed by itself, because light is fading, a cursor pulses or pictures are
  /// to be sharpened. Cursors come to rest a few seconds after the last change to the scene, so that a still screen
  /// costs nothing.
  std::optional<std::int64_t> next_change() const;

  /// While a zoom may begin at any moment, as when two fingers rest on the screen, each frame is kept, so that the
  /// zoom's first frame is already one that scales a frame drawn before it, and what an earlier zoom left rough is
  /// sharpened only once no zoom is expected. What a pinch brings in is drawn coarsely.
  void expect_zoom(bool expected);

 private:
  class Painter;

  std::unique_ptr<Painter> painter_;
};

}  // namespace tarnwick
