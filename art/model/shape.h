#pragma once

#include <vector>

#include "art/model/material.h"
#include "art/model/vec3.h"

namespace tarnwick::art {

/// A corner of a flat outline: `x` across and `z` up.
struct Corner {
  double x = 0;
  double z = 0;
};

/// The stretch that something covers along one direction.
struct Extent {
  double low = 1e9;
  double high = -1e9;

  void include(Extent other) { *this = {std::min(low, other.low), std::max(high, other.high)}; }
  double middle() const { return (low + high) / 2; }
  double size() const { return high - low; }
};

/// A distance field: one solid, or an operation on other shapes. Artists use Model instead.
struct Shape {
  enum class Kind {
    Ellipsoid,
    Limb,
    Box,
    Cone,
    Torus,
    Sheet,
    Lathe,
    Blend,    ///< All operands, melted together over `softness`.
    Cut,      ///< The first operand less the second.
    Clip,     ///< What the first operand shares with the second.
    Paint,    ///< The first operand, in the second one's material where that covers it.
    Roughen,  ///< The operand with bumps `softness` high and `grain` wide.
  };

  Kind kind = Kind::Ellipsoid;
  Material material{};
  /// Half the sides of the box that holds a solid, which is centred on its own origin.
  Vec3 half{};
  /// A limb's or cone's radii at the bottom and the top, or a torus's ring and tube.
  double first_radius = 0;
  double second_radius = 0;
  /// The radius of rounded edges, or how far an operation reaches.
  double softness = 0;
  double grain = 0;
  std::vector<Corner> outline{};
  std::vector<Shape> operands{};

  Transform to_world{};
  Transform to_local{};
  double least_scale = 1;
  Vec3 bound_centre{};
  double bound_radius = 0;

  /// Moves the shape and refreshes its bounds. A new shape needs one call, if only with the identity.
  void transform(const Transform& change);
  bool is_solid() const { return operands.empty(); }
  /// Negative inside. Never much more than the true distance.
  double distance(Vec3 point) const;
  Extent extent(Vec3 direction) const;
  /// The solid whose material shows at a point of the surface.
  const Shape& solid_at(Vec3 point) const;
};

}  // namespace tarnwick::art
