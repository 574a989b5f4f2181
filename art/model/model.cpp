/*
 * Builds models as flat lists of shapes and derives new models from them. Each primitive is
 * described about its own centre, with rods and rings along z, and `placed` then aims it and moves
 * it into the world. The const methods that change a model work on a copy. Blending, cutting,
 * clipping, painting and roughening wrap shapes as operands of a new composite, so one entry of
 * the list may be a whole tree, and a change of material has to walk down it.
 */
#include "art/model/model.h"

#include <iterator>
#include <utility>

namespace tarnwick::art {
namespace {

using Kind = Shape::Kind;

// Rodrigues' formula, applied to the three unit vectors to get the columns of the matrix. `axis`
// must have length 1, or the result also stretches.
Transform rotation(Vec3 axis, double angle) {
  const auto turn = [&](Vec3 v) {
    return v * std::cos(angle) + cross(axis, v) * std::sin(angle) + axis * (dot(axis, v) * (1 - std::cos(angle)));
  };
  return {turn({1, 0, 0}), turn({0, 1, 0}), turn({0, 0, 1}), {}};
}

Transform aim(Vec3 direction) {
  const Vec3 axis = cross({0, 0, 1}, unit(direction));
  // Straight up or down, the cross product vanishes and gives no axis, so y stands in. The angle
  // is then 0 for up and 180 degrees for down, where any level axis would do.
  return rotation(length(axis) < 1e-9 ? Vec3{0, 1, 0} : unit(axis), std::atan2(length(axis), unit(direction).z));
}

Model placed(Shape solid, Vec3 centre, Vec3 axis = {0, 0, 1}) {
  solid.to_world = aim(axis);
  solid.to_world.origin = centre;
  return Model{std::move(solid)};
}

// Compares extents along the world axes only, so it may answer true for shapes that do not touch.
// That costs a needless operand but loses nothing.
bool overlap(const Shape& a, const Shape& b, double margin) {
  for (const Vec3 axis : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}) {
    const Extent first = a.extent(axis);
    const Extent second = b.extent(axis);
    if (first.high + margin < second.low || second.high + margin < first.low) return false;
  }
  return true;
}

template <class Change>
void change_materials(std::vector<Shape>& shapes, const Change& change) {
  for (Shape& shape : shapes) {
    change(shape.material);
    change_materials(shape.operands, change);
  }
}

/// A Catmull-Rom spline between `b` and `c`.
Vec3 spline(Vec3 a, Vec3 b, Vec3 c, Vec3 d, double t) {
  // Gives `b` at t = 0 and `c` at t = 1. The outer points only set the slopes: (c - a) / 2 at `b`
  // and (d - b) / 2 at `c`, so successive spans join without a kink.
  return b + ((c - a) + (a * 2 - b * 5 + c * 4 - d + ((b - c) * 3 + d - a) * t) * t) * (t / 2);
}

}  // namespace

Model::Model(Shape shape) {
  shape.transform({});
  shapes_.push_back(std::move(shape));
}

// `other` is taken by value, so a model can be added to itself: the shapes moved in come from a
// copy, not from the vector that is growing.
Model& Model::operator+=(Model other) {
  std::move(other.shapes_.begin(), other.shapes_.end(), std::back_inserter(shapes_));
  return *this;
}

Model Model::transformed(const Transform& change) const {
  Model result = *this;
  for (Shape& shape : result.shapes_) shape.transform(change);
  return result;
}

Model Model::moved(Vec3 offset) const { return transformed({.origin = offset}); }
Model Model::scaled(double factor) const { return stretched({factor, factor, factor}); }
Model Model::stretched(Vec3 factors) const {
  return transformed({{factors.x, 0, 0}, {0, factors.y, 0}, {0, 0, factors.z}, {}});
}
Model Model::turned(double degrees) const { return transformed(rotation({0, 0, 1}, radians(degrees))); }
// The axis is -x because a positive turn about +x would tip the top towards -y.
Model Model::pitched(double degrees) const { return transformed(rotation({-1, 0, 0}, radians(degrees))); }
Model Model::rolled(double degrees) const { return transformed(rotation({0, 1, 0}, radians(degrees))); }
Model Model::aimed(Vec3 direction) const { return transformed(aim(direction)); }
Model Model::mirrored() const { return stretched({-1, 1, 1}); }
Model Model::paired() const { return *this + mirrored(); }

Model Model::around(int count) const {
  Model result;
  // Each copy is turned from the original, so rounding does not build up. A count of 3 gives 0,
  // 120 and 240 degrees; a count of 0 gives an empty model.
  for (int i = 0; i < count; ++i) result += turned(360.0 * i / count);
  return result;
}

Model Model::repeated(int count, Vec3 step) const {
  Model result;
  for (int i = 0; i < count; ++i) result += moved(step * i);
  return result;
}

Model Model::blended(double softness) const {
  // A single shape has nothing to melt with and stays as it is. Any model that is not empty
  // therefore comes out as exactly one shape, which `combined` relies on.
  if (shapes_.size() < 2) return *this;
  return Model{{.kind = Kind::Blend, .softness = softness, .operands = shapes_}};
}

// Works shape by shape, giving each one only those shapes of `other` that come near it. Cutting a
// hole through one of three shapes yields one composite and two untouched shapes.
Model Model::combined(Kind operation, const Model& other, double softness) const {
  Model result;
  for (const Shape& shape : shapes_) {
    Model touching;
    for (const Shape& candidate : other.shapes_) {
      if (overlap(shape, candidate, softness)) touching.shapes_.push_back(candidate);
    }
    if (!touching.shapes_.empty()) {
      // The shape itself must be operand 0, since render.cpp reads a composite's main material
      // from there. `blended(0)` packs the touching shapes into the single second operand.
      result += Model{{.kind = operation, .softness = softness, .operands = {shape, touching.blended(0).shapes_[0]}}};
    } else if (operation != Kind::Clip) {
      result.shapes_.push_back(shape);
    }
  }
  return result;
}

Model Model::cut(const Model& hole, double softness) const { return combined(Kind::Cut, hole, softness); }
Model Model::clipped(const Model& region) const { return combined(Kind::Clip, region, 0); }
Model Model::painted(const Model& patches) const { return combined(Kind::Paint, patches, 0); }

Model Model::roughened(double height, double width) const {
  Model result;
  for (const Shape& shape : shapes_) {
    result += Model{{.kind = Kind::Roughen, .softness = height, .grain = width, .operands = {shape}}};
  }
  return result;
}

Model Model::made_of(Material material) const {
  Model result = *this;
  change_materials(result.shapes_, [&](Material& old) { old = material; });
  return result;
}

Model Model::faded(double opacity) const {
  Model result = *this;
  // Multiplying lets fades add up and keeps differences between parts: glass at 0.4 faded by 0.5
  // ends at 0.2.
  change_materials(result.shapes_, [&](Material& material) { material.opacity *= opacity; });
  return result;
}

Extent Model::extent(Vec3 direction) const {
  Extent covered;
  for (const Shape& shape : shapes_) covered.include(shape.extent(direction));
  return covered;
}

Model ball(Vec3 centre, double radius, Material material) {
  return ellipsoid(centre, {radius, radius, radius}, material);
}

Model ellipsoid(Vec3 centre, Vec3 radii, Material material) {
  return placed({.kind = Kind::Ellipsoid, .material = material, .half = radii}, centre);
}

Model limb(Vec3 from, Vec3 to, double from_radius, double to_radius, Material material) {
  const double widest = std::max(from_radius, to_radius);
  // The round ends reach past both points, so the wider radius is added to half the length: a limb
  // 0.4 long with radii 0.05 and 0.03 gets 0.2 + 0.05 = 0.25. The floor of 1e-6 keeps the core
  // from shrinking to no length.
  const Vec3 half{widest, widest, std::max(length(to - from) / 2, 1e-6) + widest};
  return placed(
      {.kind = Kind::Limb, .material = material, .half = half, .first_radius = from_radius, .second_radius = to_radius},
      mix(from, to, 0.5), to - from);
}

Model limbs(const std::vector<Joint>& joints, Material material) {
  Model result;
  // Neighbouring limbs share a joint and its radius, so their round ends fill the bend. Fewer than
  // two joints give an empty model.
  for (std::size_t i = 1; i < joints.size(); ++i) {
    result += limb(joints[i - 1].at, joints[i].at, joints[i - 1].radius, joints[i].radius, material);
  }
  return result;
}

Model curve(const std::vector<Joint>& joints, Material material) {
  constexpr int steps = 4;
  const int last = static_cast<int>(joints.size()) - 1;
  // The spline needs a neighbour on either side of its span; past the ends, the end joint is
  // repeated.
  const auto joint = [&](int i) { return joints[std::clamp(i, 0, last)]; };
  std::vector<Joint> fine;
  // The bound is inclusive so that the last step, with t = 0, lands on the last joint itself.
  // Three joints make 9 points and so 8 limbs. With no joints the loop does not run, and `joint`
  // is never called.
  for (int step = 0; step <= last * steps; ++step) {
    const int i = step / steps;
    const double t = static_cast<double>(step % steps) / steps;
    fine.push_back({spline(joint(i - 1).at, joint(i).at, joint(i + 1).at, joint(i + 2).at, t),
                    std::lerp(joint(i).radius, joint(i + 1).radius, t)});
  }
  return limbs(fine, material);
}

Model box(Vec3 centre, Vec3 half, Material material, double rounding) {
  // The rounding can't exceed the shortest half side: a board with a half height of 0.02 and a
  // rounding of 0.05 is rounded by 0.02.
  const double possible = std::min({rounding, half.x, half.y, half.z});
  return placed({.kind = Kind::Box, .material = material, .half = half, .softness = possible}, centre);
}

Model box_between(Vec3 corner, Vec3 opposite, Material material, double rounding) {
  const Vec3 half = (opposite - corner) / 2;
  // The signed half leads to the middle from either corner, so the corners may come in any order;
  // only the size needs `abs`. From 1 to 0 the half is -0.5 and the centre 0.5.
  return box(corner + half, {std::abs(half.x), std::abs(half.y), std::abs(half.z)}, material, rounding);
}

Model cone(Vec3 from, Vec3 to, double from_radius, double to_radius, Material material) {
  const double widest = std::max(from_radius, to_radius);
  const Vec3 half{widest, widest, length(to - from) / 2};
  return placed(
      {.kind = Kind::Cone, .material = material, .half = half, .first_radius = from_radius, .second_radius = to_radius},
      mix(from, to, 0.5), to - from);
}

Model cylinder(Vec3 from, Vec3 to, double radius, Material material) {
  return cone(from, to, radius, radius, material);
}

Model torus(Vec3 centre, double ring_radius, double tube_radius, Material material, Vec3 axis) {
  const double outer = ring_radius + tube_radius;
  return placed({.kind = Kind::Torus,
                 .material = material,
                 .half = {outer, outer, tube_radius},
                 .first_radius = ring_radius,
                 .second_radius = tube_radius},
                centre, axis);
}

Model sheet(std::vector<Corner> outline, double thickness, Material material, double bevel) {
  Extent across;
  Extent up;
  for (const Corner corner : outline) {
    across.include({corner.x, corner.x});
    up.include({corner.z, corner.z});
  }
  // The outline is centred on its own bounds, and `placed` moves it back by the same amount. An
  // outline from x = 0 to 0.4 becomes -0.2 to 0.2 about a centre at 0.2.
  for (Corner& corner : outline) corner = {corner.x - across.middle(), corner.z - up.middle()};
  const Vec3 half = Vec3{across.size(), thickness, up.size()} / 2;
  return placed({.kind = Kind::Sheet, .material = material, .half = half, .softness = bevel, .outline = outline},
                {across.middle(), 0, up.middle()});
}

Model lathe(std::vector<Corner> profile, Material material) {
  double widest = 0;
  Extent up;
  for (const Corner corner : profile) {
    widest = std::max(widest, corner.x);
    up.include({corner.z, corner.z});
  }
  // Closing the outline beyond the axis keeps the axis from counting as surface.
  profile.push_back({-widest, profile.back().z});
  profile.push_back({-widest, profile.front().z});
  // Only heights are centred. The radii must stay measured from x = 0, the axis of the spin.
  for (Corner& corner : profile) corner.z -= up.middle();
  return placed(
      {.kind = Kind::Lathe, .material = material, .half = {widest, widest, up.size() / 2}, .outline = profile},
      {0, 0, up.middle()});
}

}  // namespace tarnwick::art
