/*
 * Colours a surface point by multiplying the material's linear colour by a pattern's brightness.
 * Most patterns are taken from the world position scaled by the material's fineness, so they run
 * on across separate solids; wood follows the solid's own axes instead. Flat patterns such as
 * brick first get two coordinates from unwrapped, which picks a plane by the normal.
 */
#include "art/model/surface.h"

#include "art/model/noise.h"
#include "art/model/tiling.h"

namespace tarnwick::art {
namespace {

double fraction(double value) { return value - std::floor(value); }

/// Noise between -1 and 1 that repeats from cell to cell.
double mottle(Vec3 point, int frequency, double vertical_share = 1) {
  // The frequency doubles as the noise's period, which makes it repeat. A `vertical_share` of 0.2
  // at frequency 40 leaves 8 waves to a unit of height, drawing the noise into upright streaks.
  return 2 * lattice_noise(times(point, {1, 1, vertical_share}) * frequency, frequency) - 1;
}

// True for unit normals within about 41 degrees of straight up or down.
bool is_level(Vec3 normal) { return std::abs(normal.z) > 0.75; }

/// The point, laid flat on the axis plane that the surface most nearly follows.
Corner unwrapped(Vec3 point, Vec3 normal) {
  if (is_level(normal)) return {point.x, point.y};
  return {std::abs(normal.x) > std::abs(normal.y) ? point.y : point.x, point.z};
}

// Blocks and rows to a unit. With a stagger, `rows` must be even for the pattern to repeat: with
// 3, row 3 would be shifted where row 0 is not.
struct Bond {
  int columns;
  int rows;
  /// How far every other row is shifted, in blocks.
  double stagger;
};

double masonry(Corner at, Bond bond) {
  constexpr double joint = 0.011;
  const double up = at.z * bond.rows;
  const int row = static_cast<int>(std::floor(up));
  const double across = at.x * bond.columns + (row & 1) * bond.stagger;
  // Wrapped within the unit, so a block keeps its tone in the next cell. In a bond of 3 by 6
  // staggered by 0.5, the point (0.4, 0.25) lies in row 1 at 1.7 across, hence column 1, course 1.
  const int column = static_cast<int>(fraction(across / bond.columns) * bond.columns);
  const int course = static_cast<int>(fraction(at.z) * bond.rows);
  // Divided back into units so that upright and level joints come out equally wide.
  const double to_side = std::min(fraction(across), 1 - fraction(across)) / bond.columns;
  const double to_top = (1 - fraction(up)) / bond.rows;
  const double to_bottom = fraction(up) / bond.rows;
  const double face = 0.78 + 0.42 * scatter(column, course) + 0.25 * ease(4 * joint, joint, to_top) -
                      0.18 * ease(4 * joint, joint, to_bottom);
  return std::lerp(0.36, face, ease(joint * 0.4, joint * 1.3, std::min({to_side, to_top, to_bottom})));
}

/// Unhewn stones, each lit along its upper edge.
double fieldstones(Corner at) {
  const auto stone_at = [&](double above) { return crazed({at.x, at.z + above}, {4, 6}, 2); };
  const Piece stone = stone_at(0);
  // Positive where the joint is near above, which brightens the upper edge. The cap at 0.2 leaves
  // the middle of a large stone flat.
  const double slope = std::min(stone.inset, 0.2) - std::min(stone_at(0.015).inset, 0.2);
  return std::lerp(0.3, 0.75 + 0.55 * stone.tone + 4 * slope, ease(0.01, 0.08, stone.inset));
}

double weathering(Vec3 point) { return 1 + 0.16 * mottle(point, 5) + 0.12 * mottle(point, 23); }

double wood_grain(const Shape& solid, Vec3 point) {
  const Vec3 half = solid.half;
  const double longest = std::max({half.x, half.y, half.z});
  const auto frequency = [&](bool along) { return along ? 4.0 : 48.0; };
  // Slow noise along the longest side makes streaks. Exactly one axis is chosen: on a tie z wins,
  // then x.
  const Vec3 frequencies{frequency(half.x == longest && half.z != longest),
                         frequency(half.y == longest && half.x != longest && half.z != longest),
                         frequency(half.z == longest)};
  // The origin shifts the noise so that pieces alike in shape differ in grain.
  return 0.7 + 0.6 * lattice_noise(times(solid.to_local.point(point), frequencies) + solid.to_world.origin * 31);
}

double boards(Corner at) {
  constexpr int per_cell = 6;
  const double across = fraction(at.x) * per_cell;
  const double gap = ease(0.02, 0.1, std::min(fraction(across), 1 - fraction(across)));
  // The grain breaks off at whole x, where the dark gap between two boards hides it.
  const double grain = lattice_noise({fraction(at.x) * 54, 0, at.z * 4});
  return std::lerp(0.35, 0.62 + 0.35 * scatter(static_cast<int>(across)) + 0.4 * grain, gap);
}

/// Overlapping rounded plates, each darker where the row above covers it.
double plates(Corner at, double per_unit) {
  const double up = at.z * per_unit;
  // Shifts every other row by half a plate.
  const double across = fraction(at.x * per_unit + std::floor(up) / 2) - 0.5;
  const double down = 1 - fraction(up);
  return 0.6 + 0.7 * ease(1.05, 0.6, std::sqrt(3 * across * across + down * down)) * (0.55 + 0.45 * down);
}

double brightness(const Shape& solid, Vec3 point, Vec3 normal) {
  const Vec3 p = point * solid.material.fineness;
  const Corner flat = unwrapped(p, normal);
  switch (solid.material.surface) {
    case Surface::Plain: return 1 + 0.06 * mottle(p, 18);
    case Surface::Metal: return 1 + 0.1 * mottle(p, 14);
    case Surface::Mail: return plates(flat, 30);
    case Surface::Wood: return wood_grain(solid, point);
    case Surface::Planks: return boards(flat);
    case Surface::Brick: return masonry(flat, is_level(normal) ? Bond{2, 2, 0.5} : Bond{3, 6, 0.5}) * weathering(p);
    case Surface::Slab: return masonry(flat, {2, 2, is_level(normal) ? 0 : 0.5}) * weathering(p);
    case Surface::Rubble: return fieldstones(flat) * weathering(p);
    // Draws veins where the noise passes through zero, darkening to 0.65 at their middle.
    case Surface::Stone: return weathering(p) * (1 - 0.35 * ease(0.07, 0, std::abs(mottle(p, 4))));
    case Surface::Leaf: return 0.62 + 0.75 * ease(-0.45, 0.5, mottle(p, 21)) + 0.2 * mottle(p, 6);
    case Surface::Grass: return 1 + 0.3 * mottle(p, 40, 0.2) + 0.15 * mottle(p, 5);
    case Surface::Cloth: return 1 + 0.2 * mottle(p, 22, 0.18);
    case Surface::Fur: return 1 + 0.4 * mottle(p, 52, 0.3) + 0.14 * mottle(p, 9);
    case Surface::Scales: return plates(flat, 17);
    default: return 1;
  }
}

}  // namespace

Vec3 surface_color(const Shape& solid, Vec3 point, Vec3 normal) {
  return linear_light(solid.material.color) * brightness(solid, point, normal);
}

}  // namespace tarnwick::art
