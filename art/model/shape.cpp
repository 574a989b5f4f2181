/*
 * Measures signed distances to a tree of shapes: solids are measured in their own local frame, and
 * operations combine their operands' distances in world space. Shape::transform must have run
 * first, because distance reads the inverse map, the least scale and the bounding balls that it
 * stores. Those balls come from extent and let a blend skip operands too far off to matter.
 * solid_at walks down the same tree to the solid whose material shows.
 */
#include "art/model/shape.h"

#include "art/model/noise.h"

namespace tarnwick::art {
namespace {

using Kind = Shape::Kind;

double hypotenuse(double a, double b) { return std::sqrt(a * a + b * b); }

/// The distance to the region where two distances, measured at right angles, are both negative.
double corner_distance(double a, double b) {
  // Inside both regions the distance nearer to zero counts, and past both it is the diagonal to
  // the corner: -2 and -1 give -1, 3 and 4 give 5.
  return std::min(std::max(a, b), 0.0) + hypotenuse(std::max(a, 0.0), std::max(b, 0.0));
}

// Dips below the plain minimum where the two differ by less than `softness`, at most by a quarter
// of it: 0.1 and 0.1 with softness 0.2 give 0.05. With softness 0 the overlap is never positive,
// so nothing is divided by zero.
double soft_min(double a, double b, double softness) {
  const double overlap = softness - std::abs(a - b);
  return std::min(a, b) - (overlap > 0 ? overlap * overlap / (4 * softness) : 0);
}

double ellipsoid_distance(Vec3 p, Vec3 radii) {
  const Vec3 inverse{1 / radii.x, 1 / radii.y, 1 / radii.z};
  const Vec3 on_sphere = times(p, inverse);
  const double reach = length(on_sphere);
  // At the centre the quotient below would be 0 / 0, so the smallest radius answers instead.
  if (reach < 1e-6) return -std::min({radii.x, radii.y, radii.z});
  // Divides by the steepness of the scaled field. This is exact for a ball and an estimate for
  // other radii.
  return reach * (reach - 1) / length(times(on_sphere, inverse));
}

/// The hull of the balls at a limb's two ends.
double limb_distance(Vec3 p, const Shape& limb) {
  const double span = 2 * (limb.half.z - limb.half.x);
  const double out = hypotenuse(p.x, p.y);
  const double up = p.z + span / 2;
  // The sine of the side's slant. The clamp keeps the square root below above zero.
  const double taper = std::clamp((limb.first_radius - limb.second_radius) / span, -0.9999, 0.9999);
  // Follows the side's normal back to the axis, not the horizontal, then stops at the ball centres
  // at 0 and `span`. The radius is interpolated at that height.
  const double along = std::clamp(up - out * taper / std::sqrt(1 - taper * taper), 0.0, span);
  return hypotenuse(out, up - along) - (limb.first_radius + (limb.second_radius - limb.first_radius) * along / span);
}

double box_distance(Vec3 p, Vec3 half, double rounding) {
  // The box shrinks by `rounding` and the final subtraction grows it back, so its faces stay at
  // `half`. With half 0.5 and rounding 0.1, a point at x = 0.6 on the axis has q.x = 0.2 and
  // distance 0.1.
  const Vec3 q{std::abs(p.x) - half.x + rounding, std::abs(p.y) - half.y + rounding, std::abs(p.z) - half.z + rounding};
  return length({std::max(q.x, 0.0), std::max(q.y, 0.0), std::max(q.z, 0.0)}) +
         std::min(std::max({q.x, q.y, q.z}), 0.0) - rounding;
}

double cone_distance(Vec3 p, const Shape& cone) {
  const double slope = (cone.second_radius - cone.first_radius) / (2 * cone.half.z);
  const double radius = cone.first_radius + slope * (p.z + cone.half.z);
  // The horizontal gap to the side is longer than the perpendicular one, hence the division by the
  // slant.
  return std::max((hypotenuse(p.x, p.y) - radius) / hypotenuse(1, slope), std::abs(p.z) - cone.half.z);
}

// The signed distance to a closed polygon. Starting from the last corner closes it, so the outline
// must not be empty.
double outline_distance(Corner p, const std::vector<Corner>& outline) {
  double nearest = 1e18;
  bool inside = false;
  Corner from = outline.back();
  for (const Corner to : outline) {
    const Corner edge{to.x - from.x, to.z - from.z};
    const Corner offset{p.x - from.x, p.z - from.z};
    // The tiny addend keeps a repeated corner, whose edge has no length, from dividing 0 by 0.
    const double share =
        std::clamp((offset.x * edge.x + offset.z * edge.z) / (edge.x * edge.x + edge.z * edge.z + 1e-18), 0.0, 1.0);
    const Corner gap{offset.x - edge.x * share, offset.z - edge.z * share};
    nearest = std::min(nearest, gap.x * gap.x + gap.z * gap.z);
    // Flips for each edge that crosses the ray from p towards +x; an odd number of flips means
    // inside. Comparing with > at both ends counts a corner level with p once, not twice.
    if ((from.z > p.z) != (to.z > p.z) && (offset.x * edge.z < edge.x * offset.z) == (edge.z > 0)) inside = !inside;
    from = to;
  }
  return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

double sheet_distance(Vec3 p, const Shape& sheet) {
  const double across = outline_distance({p.x, p.z}, sheet.outline);
  const double flat = corner_distance(across, std::abs(p.y) - sheet.half.y);
  if (sheet.softness == 0) return flat;
  const double slope = sheet.half.y / sheet.softness;
  // Bevels the sheet to nothing at its outline. With half.y 0.1 and softness 0.2, half the
  // thickness is 0.05 at a depth of 0.1 and reaches the full 0.1 at a depth of 0.2.
  return std::max(flat, (std::abs(p.y) + across * slope) / hypotenuse(1, slope));
}

double solid_distance(Vec3 p, const Shape& solid) {
  switch (solid.kind) {
    case Kind::Limb: return limb_distance(p, solid);
    case Kind::Box: return box_distance(p, solid.half, solid.softness);
    case Kind::Cone: return cone_distance(p, solid);
    case Kind::Torus: return hypotenuse(hypotenuse(p.x, p.y) - solid.first_radius, p.z) - solid.second_radius;
    case Kind::Sheet: return sheet_distance(p, solid);
    case Kind::Lathe: return outline_distance({hypotenuse(p.x, p.y), p.z}, solid.outline);
    default: return ellipsoid_distance(p, solid.half);
  }
}

double blend_distance(Vec3 point, const Shape& blend) {
  double nearest = 1e9;
  for (const Shape& operand : blend.operands) {
    const Vec3 offset = point - operand.bound_centre;
    // Beyond this reach soft_min would leave `nearest` as it is, so the operand need not be
    // evaluated.
    const double reach = std::max(nearest, 0.0) + blend.softness + operand.bound_radius;
    if (dot(offset, offset) < reach * reach) nearest = soft_min(nearest, operand.distance(point), blend.softness);
  }
  return nearest;
}

double rough_distance(Vec3 point, const Shape& rough) {
  const double smooth = rough.operands[0].distance(point);
  // Bumps rise by at most `softness`, so far out this lower bound will do and the noise is spared.
  if (smooth > 2 * rough.softness) return smooth - rough.softness;
  const double bump = 2 * lattice_noise(rough.to_local.point(point) / rough.grain) - 1;
  // Bumps steepen the field, so it is scaled down to keep from overstating distances: softness
  // 0.02 and grain 0.1 at scale 1 divide by 1.2.
  return (smooth - bump * rough.softness) / (1 + rough.softness / (rough.grain * rough.least_scale));
}

}  // namespace

// Operands move first, because the extents below are read from them. `change` is applied on top of
// earlier moves.
void Shape::transform(const Transform& change) {
  for (Shape& operand : operands) operand.transform(change);
  to_world = change.after(to_world);
  to_local = to_world.inverse();
  const double scale = std::min({length(to_world.x), length(to_world.y), length(to_world.z)});
  // Operations work on world distances, so their softness must grow with the shape. A solid's
  // stays local, since distance scales its whole result.
  if (!is_solid()) softness *= scale / least_scale;
  least_scale = scale;

  const Extent x = extent({1, 0, 0});
  const Extent y = extent({0, 1, 0});
  const Extent z = extent({0, 0, 1});
  bound_centre = {x.middle(), y.middle(), z.middle()};
  bound_radius = length({x.size(), y.size(), z.size()}) / 2;
}

double Shape::distance(Vec3 point) const {
  switch (kind) {
    case Kind::Blend: return blend_distance(point, *this);
    // The greater of the first distance and the negated second, written as a soft minimum so that
    // the edge of the cut is rounded.
    case Kind::Cut: return -soft_min(-operands[0].distance(point), operands[1].distance(point), softness);
    case Kind::Clip: return std::max(operands[0].distance(point), operands[1].distance(point));
    case Kind::Paint: return operands[0].distance(point);
    case Kind::Roughen: return rough_distance(point, *this);
    // The smallest axis scale is used so that a solid stretched unevenly along its axes does not
    // report too great a distance.
    default: return solid_distance(to_local.point(point), *this) * least_scale;
  }
}

Extent Shape::extent(Vec3 direction) const {
  if (is_solid()) {
    const Vec3 spans =
        times(half, {dot(to_world.x, direction), dot(to_world.y, direction), dot(to_world.z, direction)});
    // Along a diagonal of x and y, a box with halves of 1 reaches 1.414 but a ball reaches 1.
    // `direction` must be of unit length.
    const double reach =
        kind == Kind::Ellipsoid ? length(spans) : std::abs(spans.x) + std::abs(spans.y) + std::abs(spans.z);
    const double centre = dot(to_world.origin, direction);
    return {centre - reach, centre + reach};
  }
  Extent covered = operands[0].extent(direction);
  if (kind == Kind::Blend) {
    for (std::size_t i = 1; i < operands.size(); ++i) covered.include(operands[i].extent(direction));
    return {covered.low - softness / 2, covered.high + softness / 2};
  }
  if (kind == Kind::Roughen) return {covered.low - softness, covered.high + softness};
  if (kind == Kind::Clip) {
    const Extent kept = operands[1].extent(direction);
    return {std::max(covered.low, kept.low), std::min(covered.high, kept.high)};
  }
  // Cut and Paint end here: neither reaches past its first operand.
  return covered;
}

// Returns a reference into this tree, so the shape must outlive it. Cut faces wear the first
// operand's material, and a blend shows its nearest operand, the earlier one on a tie.
const Shape& Shape::solid_at(Vec3 point) const {
  if (is_solid()) return *this;
  const Shape* shown = &operands[0];
  if (kind == Kind::Paint && operands[1].distance(point) < 0) shown = &operands[1];
  if (kind == Kind::Blend) {
    double nearest = 1e9;
    for (const Shape& operand : operands) {
      const double gap = operand.distance(point);
      if (gap < nearest) {
        nearest = gap;
        shown = &operand;
      }
    }
  }
  return shown->solid_at(point);
}

}  // namespace tarnwick::art
