#pragma once

#include <utility>
#include <vector>

#include "art/model/material.h"
#include "art/model/shape.h"
#include "art/model/vec3.h"

namespace tarnwick::art {

/// Solids in cell units. The origin is the centre of the cell's ground; +x runs down-right on screen, +y down-left and
/// +z up. A man is about 1.3 high. Models add up with + and +=, and every other method answers a changed copy:
///
///     Model stool = cylinder({0, 0, 0.3}, {0, 0, 0.35}, 0.2, wood(0x8a5a30));
///     stool += limb({0.16, 0, 0}, {0.1, 0, 0.3}, 0.025, 0.03, wood(0x6a4020)).around(3);
///
/// Angles are degrees, and turns are about the origin.
class Model {
 public:
  Model() = default;
  explicit Model(Shape shape);

  Model& operator+=(Model other);

  [[nodiscard]] Model moved(Vec3 offset) const;
  [[nodiscard]] Model scaled(double factor) const;
  [[nodiscard]] Model stretched(Vec3 factors) const;
  /// About z: 90 takes +x to +y.
  [[nodiscard]] Model turned(double degrees) const;
  /// About x: 90 tips the top towards +y.
  [[nodiscard]] Model pitched(double degrees) const;
  /// About y: 90 tips the top towards +x.
  [[nodiscard]] Model rolled(double degrees) const;
  /// Tips +z over to `direction` by the shortest way.
  [[nodiscard]] Model aimed(Vec3 direction) const;
  /// Turns the +y side to the map's camera, and so +x to the right of the screen.
  [[nodiscard]] Model facing_camera() const { return turned(-45); }
  /// With x negated.
  [[nodiscard]] Model mirrored() const;
  /// Together with its mirror image.
  [[nodiscard]] Model paired() const;
  /// `count` copies, evenly turned about z.
  [[nodiscard]] Model around(int count) const;
  /// `count` copies, each `step` from the last.
  [[nodiscard]] Model repeated(int count, Vec3 step) const;
  [[nodiscard]] Model transformed(const Transform& change) const;

  /// Melts the solids into one, filling creases about `softness` wide. Separate solids render faster.
  [[nodiscard]] Model blended(double softness) const;
  /// Less `hole`, whose material does not matter.
  [[nodiscard]] Model cut(const Model& hole, double softness = 0) const;
  /// Only what lies within `region`, whose material does not matter.
  [[nodiscard]] Model clipped(const Model& region) const;
  /// The same form, in the materials of `patches` wherever those cover it: stripes, emblems, a pale belly.
  [[nodiscard]] Model painted(const Model& patches) const;
  /// With bumps and dents up to `height` deep and about `width` across: rocks, foliage, shaggy coats.
  [[nodiscard]] Model roughened(double height, double width) const;
  /// All in one material: a statue, a ghost.
  [[nodiscard]] Model made_of(Material material) const;
  /// See-through, in its own colours.
  [[nodiscard]] Model faded(double opacity) const;

  /// Holds the model, often with room to spare.
  Extent extent(Vec3 direction) const;
  const std::vector<Shape>& shapes() const { return shapes_; }

 private:
  Model combined(Shape::Kind operation, const Model& other, double softness) const;

  std::vector<Shape> shapes_;
};

inline Model operator+(Model a, Model b) {
  a += std::move(b);
  return a;
}

/// A point on a bent limb, and the limb's radius there.
struct Joint {
  Vec3 at;
  double radius = 0;
};

Model ball(Vec3 centre, double radius, Material material);
Model ellipsoid(Vec3 centre, Vec3 radii, Material material);
/// A tapered rod with round ends.
Model limb(Vec3 from, Vec3 to, double from_radius, double to_radius, Material material);
/// Straight limbs from joint to joint.
Model limbs(const std::vector<Joint>& joints, Material material);
/// A smooth curve through the joints: a tail, a horn, a bow.
Model curve(const std::vector<Joint>& joints, Material material);
/// `half` is half of each side.
Model box(Vec3 centre, Vec3 half, Material material, double rounding = 0);
Model box_between(Vec3 corner, Vec3 opposite, Material material, double rounding = 0);
/// Flat at both ends; a radius of 0 makes a point.
Model cone(Vec3 from, Vec3 to, double from_radius, double to_radius, Material material);
Model cylinder(Vec3 from, Vec3 to, double radius, Material material);
Model torus(Vec3 centre, double ring_radius, double tube_radius, Material material, Vec3 axis = {0, 0, 1});
/// An outline in the upright plane y = 0, extruded to `thickness`. It thins to an edge over the outer `bevel`.
Model sheet(std::vector<Corner> outline, double thickness, Material material, double bevel = 0);
/// A profile of radii and heights, spun about z and closed to the axis at both ends: a vase, a barrel, a robe.
Model lathe(std::vector<Corner> profile, Material material);

}  // namespace tarnwick::art
