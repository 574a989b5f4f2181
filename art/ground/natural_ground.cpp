/*
 * Paints turf, ploughed fields and water as patterns of ground_size, from tables of settings at
 * the end. Each painter first lays a base surface from noise, and turf and fields then sprinkle
 * tufts, lumps or fruit over it. Later sprinkles cover earlier ones, so their order matters. Noise
 * seeds are fixed numbers, shared by all kinds of one surface, and a setting changes the threshold
 * or colour and not the noise itself.
 */
#include <cmath>
#include <numbers>
#include <optional>

#include "art/catalogue.h"
#include "art/ground/ground.h"
#include "art/ground/pattern.h"
#include "util/numbers.h"

namespace tarnwick::art {
namespace {

constexpr Color loam = rgb(0x76603c);

/// Earth with more or less grass on it. All turfs share their noise, so patches carry on from one kind to the next.
struct Turf {
  // The tables below name these fields, and C++ wants such names in the order of declaration, so a
  // moved field breaks them.
  Color grass = rgb(0x5c843c);
  Color earth = loam;
  /// The share of the ground that is bare.
  double bare = 0;
  int blade = 5;
  int pebbles = 0;
  int leaves = 0;
  // Left empty, no flowers are sprinkled.
  std::optional<Color> flowers;
  bool cracked = false;
};

double overgrown(const Turf& turf, Spot spot) {
  // A bare share of 0.25 gives a threshold of 0.33: earth where the clouds are below 0.23, full
  // grass above 0.43, and a blend between. Even a share of 1 leaves grass where they exceed 0.74.
  // Zero is a case of its own, as the noise could still dip below 0.26 and bare some ground.
  const double threshold = std::lerp(0.16, 0.84, turf.bare);
  return turf.bare == 0 ? 1 : ease(threshold - 0.1, threshold + 0.1, clouds(spot, 11, 20));
}

Texel earth_at(const Turf& turf, Spot spot) {
  const double clods = clouds(spot, 36, 5);
  // The noise for cracks is worked out only for kinds that have them.
  const double crack = turf.cracked ? ease(0.06, 0, crazed(spot, {22, 22}, 3).inset) : 0;
  return {lit(turf.earth, 0.8 + 0.26 * clouds(spot, 7, 9) + 0.14 * clods - 0.3 * crack), 2.2 * clods - crack};
}

Texel turf_at(const Turf& turf, Spot spot) {
  const Color sunned =
      mix(lit(turf.grass, 0.9), mix(lit(turf.grass, 1.02), rgb(0xb0ac50), 0.1), ease(0.2, 0.8, clouds(spot, 9, 1)));
  const double cover = overgrown(turf, spot);
  // Full grass needs no earth. Its height of 1 is also what the blend below reaches, so no step
  // shows at the border.
  if (cover == 1) return {sunned, 1};
  const Texel earth = earth_at(turf, spot);
  return {mix(earth.color, sunned, cover), std::lerp(earth.height, 1, cover)};
}

void strew(Pattern& ground, int count, Color one, Color other, double largest) {
  ground.sprinkle(count, [&](Point p) {
    const Color color = mix(one, other, ground.random().fraction());
    // The square favours small pieces: with a largest of 3.2, a fraction of 0.5 gives 1.1 + 2.1 *
    // 0.25 = 1.625.
    ground.lump(p, color, std::lerp(1.1, largest, std::pow(ground.random().fraction(), 2)));
  });
}

Image paint_turf(const Turf& turf) {
  Pattern ground(ground_size, [&](Spot spot) { return turf_at(turf, spot); });
  // A copy from before anything is strewn. Tufts take their colour from it, or they would pick up
  // that of the pebbles and of tufts already planted.
  const Pattern lawn = ground;
  strew(ground, turf.pebbles, lit(turf.earth, 1.1), rgb(0x8f8b80), 3.2);
  ground.sprinkle(
      3600, [&](Spot spot) { return overgrown(turf, spot); },
      [&](Point p) {
        const Color color = lit(mix(lawn.at(p), turf.grass, 0.25), 0.9 + 0.22 * ground.random().fraction());
        ground.tuft(p, color, turf.blade);
      });
  strew(ground, turf.leaves, mix(turf.earth, rgb(0xa85428), 0.6), mix(turf.earth, rgb(0xb8943c), 0.6), 2.2);
  if (turf.flowers) {
    ground.sprinkle(
        260, [](Spot spot) { return ease(0.52, 0.7, clouds(spot, 9, 30)); },
        [&](Point p) { ground.lump(p, *turf.flowers, 1.4); });
  }
  return ground.image();
}

struct Crop {
  std::optional<Color> leaves;
  // Sets both the size of the tufts and their number, and has no effect without leaves.
  int height = 6;
  std::optional<Color> fruit;
};

Image paint_field(const Crop& crop) {
  constexpr int furrows_per_cell = 3;
  const auto ridge = [](Spot spot) {
    // Runs from 0 in a furrow, as at x = 0, to 1 on a crest, as at x = 1/6. The count per cell
    // must be whole for the ridges to carry on from one cell to the next.
    return std::cos(2 * std::numbers::pi * furrows_per_cell * on_map(spot).x) / -2 + 0.5;
  };
  const auto on_crest = [&](Spot spot) { return ease(0.85, 1, ridge(spot)); };
  Pattern field(ground_size, [&](Spot spot) {
    const Texel earth = earth_at({.earth = rgb(0x6b4e30)}, spot);
    return Texel{lit(earth.color, 0.75 + 0.3 * ridge(spot)), earth.height + 3 * ridge(spot)};
  });
  if (crop.leaves) {
    // Taller crops get more tufts as well: 6000 at a height of 4 and 16500 at 11.
    field.sprinkle(1500 * crop.height, on_crest, [&](Point p) {
      field.tuft(p, lit(*crop.leaves, 0.85 + 0.3 * field.random().fraction()), crop.height);
    });
  }
  // After the leaves, so that the fruit is not buried under them.
  if (crop.fruit) field.sprinkle(900, on_crest, [&](Point p) { field.lump(p, *crop.fruit, 3.4); });
  return field.image();
}

Image paint_water(Color water, double glitter) {
  const auto surface = [&](Spot spot) {
    const Spot swayed{spot.u + 0.05 * clouds(spot, 8, 40), spot.v + 0.07 * clouds(spot, 8, 44)};
    // Bright lines along the borders of the crazed pieces, let through only in patches. The sway
    // bends them so that they do not look like straight cracks.
    const double net = ease(0.11, 0, crazed(swayed, {11, 14}, 4).inset) * ease(0.35, 0.75, clouds(spot, 6, 50));
    const double ripples = noise(swayed, {22, 64}, 6);
    const Color body = lit(water, 0.88 + 0.24 * clouds(spot, 4, 60));
    // Only the crests of the ripples, above 0.82, catch the light, at half the strength of the
    // net.
    return Texel{mix(body, rgb(0xcdeef0), glitter * (net + 0.5 * ease(0.82, 1, ripples))), 0.7 * ripples};
  };
  return Pattern(ground_size, surface).image();
}

}  // namespace

void add_natural_ground(Catalogue& catalogue) {
  const std::pair<std::string, Turf> turfs[] = {
      {"grass01", {.flowers = rgb(0xeee8d0)}},
      {"grass02", {}},
      {"grass03", {.grass = rgb(0x60863c), .flowers = rgb(0xe6cf58)}},
      {"grasspatchy01", {.bare = 0.25, .pebbles = 30}},
      {"grasspatchy02", {.bare = 0.35, .pebbles = 60}},
      {"grasspatchy03", {.bare = 0.45, .leaves = 120}},
      {"newgrass1", {.grass = rgb(0x68963c), .blade = 4}},
      {"newgrass2", {.grass = rgb(0x54863c), .blade = 8}},
      {"newgrass3", {.flowers = rgb(0x9a94e4)}},
      {"newgrass4", {.flowers = rgb(0xd85440)}},
      {"newgrass5", {.grass = rgb(0x8a9046), .blade = 7}},
      {"newgrass6", {.grass = rgb(0x6c8438), .leaves = 420}},
      {"newgrass7", {.grass = rgb(0x4e6040), .earth = rgb(0x54492f), .bare = 0.3, .blade = 6, .leaves = 70}},
      {"newgrass8", {.grass = rgb(0x42704a), .pebbles = 50}},
      {"dirtpatchy01", {.bare = 0.65, .pebbles = 90}},
      {"dirt01", {.earth = rgb(0xb9a06c), .bare = 1, .pebbles = 70}},
      // Strewn among the grass and laid under every tree, so it is mossy enough not to stand out as a diamond.
      {"dirt02", {.grass = rgb(0x587c36), .earth = rgb(0x6a5e38), .bare = 0.7, .pebbles = 50, .leaves = 150}},
      {"dirt03", {.earth = rgb(0x70543a), .bare = 1, .pebbles = 220}},
      {"dirtcrusty01", {.earth = rgb(0x96784e), .bare = 1, .cracked = true}},
  };
  // bind stores its own copy of the turf, so the painter does not depend on this local table.
  for (const auto& [name, turf] : turfs) catalogue.picture("terrain/" + name, std::bind(paint_turf, turf));

  const std::pair<std::string, Crop> crops[] = {
      {"crops01", {}},
      {"crops02", {.leaves = rgb(0x74ac44), .height = 4}},
      {"crops03", {.leaves = rgb(0xcfae54), .height = 11}},
      {"crops04", {.leaves = rgb(0x4c8440), .height = 4, .fruit = rgb(0x94c070)}},
      {"crops05", {.leaves = rgb(0x4c7c30), .height = 5, .fruit = rgb(0xdc7c24)}},
  };
  for (const auto& [name, crop] : crops) catalogue.picture("terrain/" + name, std::bind(paint_field, crop));

  // The darker the water, the less it glitters.
  catalogue.picture("terrain/water01", [] { return paint_water(rgb(0x468a9c), 0.34); });
  catalogue.picture("terrain/water02", [] { return paint_water(rgb(0x2a5f88), 0.18); });
  catalogue.picture("terrain/water03", [] { return paint_water(rgb(0x1f486e), 0.12); });
}

}  // namespace tarnwick::art
