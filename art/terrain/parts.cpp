/*
 * Supplies the basic shapes and placement helpers from which the scenery is put together. The
 * loose pieces draw their variety from scatter and wobble, fed with the item's index and a seed,
 * so a given seed describes one particular heap. Shapes are built around the origin, then tilted,
 * turned and finally moved, and that order matters because rotations act about the origin.
 */
#include "art/terrain/parts.h"

namespace tarnwick::art {

Vec3 polar(double radius, double degrees, double z) {
  return {radius * std::cos(radians(degrees)), radius * std::sin(radians(degrees)), z};
}

Vec3 on_disc(int n, int count, double radius) {
  constexpr double golden_angle = 137.508;
  // The square root gives each point an equal share of the area; without it they would crowd the
  // middle. For four points on a radius of 1 the distances are about 0.35, 0.61, 0.79 and 0.94, so
  // neither the centre nor the rim is hit.
  return polar(radius * std::sqrt((n + 0.5) / count), n * golden_angle);
}

Material toned(Material material, double change) {
  material.color = change < 0 ? darker(material.color, -change) : lighter(material.color, change);
  return material;
}

Model block(Vec3 foot, Vec3 size, Material material, double rounding) {
  // Rounding can't exceed half the thinnest side: a sheet of paper 0.006 thick gets 0.003 instead
  // of the default 0.01.
  const double most = std::min({size.x, size.y, size.z}) / 2;
  return box(foot + Vec3{0, 0, size.z / 2}, size / 2, material, std::min(rounding, most));
}

Model post(Vec3 foot, double radius, double height, Material material) {
  return cylinder(foot, foot + Vec3{0, 0, height}, radius, material);
}

Model rod(Vec3 from, Vec3 to, double radius, Material material) { return limb(from, to, radius, radius, material); }

Model fluted_shaft(double height, Material material) {
  // The ribs reach 0.155 from the axis, 0.025 beyond the core, and the spaces between them form
  // the flutes.
  return post({}, 0.13, height, material) + post({0.12, 0, 0}, 0.035, height, material).around(10);
}

Model arch(double width, double height, double depth, Material material) {
  // The round head takes up half the width, so `height` must be more than that: 0.42 by 0.62
  // springs at 0.41.
  const double spring = height - width / 2;
  return block({}, {width, depth, spring}, material, 0) +
         cylinder({0, -depth / 2, spring}, {0, depth / 2, spring}, width / 2, material);
}

Model shadow_strip(double from_x, double to_x, double half_width) {
  return box_between({from_x, -half_width, 0}, {to_x, half_width, 0.004}, glow(0, 0.3));
}

Model boulder(Vec3 centre, Vec3 radii, Material material, int seed) {
  Model rock = box({}, {0.85, 0.85, 0.85}, material, 0.1).turned(90 * scatter(seed));
  for (int facet = 1; facet <= 3; ++facet) {
    const Model cube = box({}, {0.86, 0.86, 0.86}, material, 0.1);
    // Each tilted cube slices off different corners, and the multiples of 60 degrees spread the
    // cuts around the stone.
    rock = rock.clipped(cube.pitched(20 + 50 * scatter(seed, facet)).turned(60 * facet + 40 * scatter(seed, facet, 1)));
  }
  // The ground clip follows the move, so it cuts at z = 0 whatever height `centre` has.
  return rock.stretched(radii).moved(centre).clipped(block({}, {4, 4, 4}, material));
}

Model debris(int count, double radius, double size, Material material, int seed) {
  Model stones;
  for (int i = 0; i < count; ++i) {
    const double half = size * (0.45 + 0.55 * scatter(i, seed));
    const Model stone =
        box({}, {half, half * 0.75, half * 0.55}, toned(material, 0.14 * wobble(i, seed, 1) - 0.06), half * 0.3);
    // Lifting by 0.45 of `half`, when the stone's half height is 0.55 of it, beds it slightly in
    // the ground.
    stones += stone.rolled(22 * wobble(i, seed, 2))
                  .turned(180 * scatter(i, seed, 3))
                  .moved(on_disc(i, count, radius) + Vec3{0, 0, half * 0.45});
  }
  // on_disc gives the same spots for every seed, so the whole heap is turned to hide the pattern.
  return stones.turned(360 * scatter(seed));
}

Model splinters(int count, double radius, Material material, int seed) {
  Model boards;
  for (int i = 0; i < count; ++i) {
    const double half = 0.1 + 0.1 * scatter(i, seed);
    const Model board = sheet({{-half, -0.035}, {half, -0.035}, {half - 0.06, 0}, {half - 0.02, 0.035}, {-half, 0.035}},
                              0.02, toned(material, 0.1 * wobble(i, seed, 1)));
    // Three heights in rotation keep overlapping boards from lying in the same plane.
    boards += board.pitched(90)
                  .rolled(8 * wobble(i, seed, 2))
                  .turned(360 * scatter(i, seed, 3))
                  .moved(on_disc(i, count, radius) + Vec3{0, 0, 0.02 + 0.012 * (i % 3)});
  }
  return boards;
}

Model spill(double radius, Material material, int seed) {
  constexpr int corners = 40;
  std::vector<Corner> outline;
  for (int i = 0; i < corners; ++i) {
    const double degrees = 360.0 * i / corners;
    // Noise is read along a circle, so the outline closes without a jump, and the seed, used as z,
    // picks another slice.
    const Vec3 edge = polar(radius * (0.55 + 0.7 * lattice_noise(polar(1.7, degrees, seed))), degrees);
    outline.push_back({edge.x, edge.y});
  }
  return sheet(outline, 0.008, material).pitched(90);
}

}  // namespace tarnwick::art
