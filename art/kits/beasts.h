#pragma once

#include "art/model/model.h"

namespace tarnwick::art {

/// A four-legged body that heads along +y.
struct Beast {
  Material coat;
  Material belly;
  /// From the middle to the shoulders, and to the hips.
  double half_length = 0.25;
  /// Of the spine.
  double height = 0.45;
  double girth = 0.17;
  double leg = 0.05;
  /// How far the feet stand out to the sides, as a lizard's do.
  double sprawl = 0;
  /// From the shoulders to the middle of the head.
  Vec3 neck{0, 0.2, 0.2};
  double head_radius = 0.15;
};

/// `head` has radius 1, and is turned a little towards the camera.
Model quadruped(const Beast& beast, const Model& head);

/// A paw or a hand with three claws that point along +y.
Model clawed_foot(double radius, Material material);

/// Wings grow from the origin out along +x and up, and are about 0.75 long.
Model bat_wing(Material bones, Rgb membrane);
Model feathered_wing(Material coverts, Material pinions);

/// Tongues of fire on the origin, about 1 high and brightest on the +y side.
Model blaze(Rgb outer = 0xf04810, Rgb inner = 0xffd040);

}  // namespace tarnwick::art
