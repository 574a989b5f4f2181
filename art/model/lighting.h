#pragma once

#include <vector>

#include "art/model/depth_map.h"

namespace tarnwick::art {

/// What one ray sees.
struct Shade {
  /// In linear light.
  Vec3 color{};
  double opacity = 0;
  bool glows = false;
};

/// The lamps of the studio: a warm key from the upper left, a cool sky, and a rim light from the right.
class Lighting {
 public:
  /// The shapes that cast shadows must outlive the lighting.
  Lighting(const Lens& camera, const std::vector<const Shape*>& casters, bool on_ground);

  Shade shade(const Shape& shape, Vec3 point) const;
  /// The opacity of the shadow at a point of the ground.
  double ground_shadow(Vec3 point) const;

 private:
  double key_share(Vec3 point, double blur, double bias) const;
  double openness(Vec3 point, Vec3 normal) const;
  double clearance(Vec3 point, double limit) const;
  Vec3 reflection(Vec3 normal) const;

  Lens camera_;
  std::vector<const Shape*> casters_;
  bool on_ground_;
  /// The size of a pixel in cell units. Shadows are as soft in an icon as on the map.
  double pixel_;
  Vec3 key_;
  DepthMap shadows_;
};

}  // namespace tarnwick::art
