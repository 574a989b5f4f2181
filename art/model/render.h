#pragma once

#include "art/model/model.h"
#include "host/view/image.h"

namespace tarnwick::art {

/// Pixels to a cell unit on the map, which makes a tile 112 x 56. A unit of height is 68.6 pixels.
inline constexpr double map_scale = 112 / std::numbers::sqrt2;

/// Where the camera stands, in degrees. The lights move with it. The default is the map's camera.
struct Viewpoint {
  /// From +y towards +x.
  double round = 45;
  double down = 30;
};

/// Straight at the +y side, with +x to the right and +z up.
inline constexpr Viewpoint front_view{0, 0};
/// Straight down, with +x to the right and +y towards the bottom.
inline constexpr Viewpoint top_view{0, 90};

/// Pieces that must join their neighbours go without both.
struct Finish {
  /// On the ground, z = 0.
  bool shadow = true;
  bool outline = true;
};

struct Framing {
  int width = 0;
  int height = 0;
  /// The point shown in the middle of the picture.
  Vec3 centre{};
  /// Pixels to a cell unit.
  double scale = map_scale;
  Viewpoint viewpoint{};
};

/// The model on its cell, as large as it needs: the origin is at (width / 2, height - 48).
Image render_standing(const Model& model, Finish finish = {});

/// The model, of whatever size, centred and enlarged to fill a square picture. It is outlined and casts no shadow.
Image render_icon(const Model& model, Viewpoint viewpoint = {}, int size = 72);

Image render_framed(const Model& model, const Framing& framing, Finish finish = {});

}  // namespace tarnwick::art
