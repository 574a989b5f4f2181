/*
 * Paints the four cliff faces: an earth bank, bedrock, a stone foundation and falling water. Each
 * is a function from a spot to a texel, a colour with a height, that a Pattern evaluates over a
 * square as wide as a tile. Only the earth bank adds loose pieces afterwards, and so has its own
 * painting function.
 */
#include <algorithm>

#include "art/catalogue.h"
#include "art/ground/ground.h"
#include "art/ground/masonry.h"

namespace tarnwick::art {
namespace {

constexpr Size cliff_size{tile_size.w, tile_size.w};

Image earth_bank() {
  Pattern bank(cliff_size, [](Spot spot) {
    // Coarse across and fine down, so the noise forms level bands. The clouds added to v make them
    // wave.
    const double strata = noise({spot.u, spot.v + 0.08 * clouds(spot, 3, 1)}, {2, 14}, 2);
    const double clods = clouds(spot, 10, 3);
    return Texel{lit(mix(rgb(0x654a2e), rgb(0x866842), strata), 0.85 + 0.3 * clods), 4 * clods + 2 * strata};
  });
  bank.sprinkle(26, [&](Point p) { bank.lump(p, rgb(0x8c8370), 1.5 + 3 * bank.random().fraction()); });
  return bank.image();
}

/// Bedrock, split into rough blocks and banded by its layers. The blocks bulge, and the cracks between them are dark.
Texel rock_face(Spot spot) {
  const Piece block = crazed({spot.u, spot.v + 0.05 * clouds(spot, 4, 11)}, {4, 3}, 5);
  const double layers = noise({spot.u + 0.1 * clouds(spot, 3, 12), spot.v}, {1, 9}, 13);
  const double grit = clouds(spot, 18, 14);
  const Color stone = mix(mix(rgb(0x6f6961), rgb(0x57534f), block.tone), rgb(0x80766a), 0.4 * layers);
  const double crack = ease(0.07, 0.0, block.inset + 0.05 * (grit - 0.5));
  // Height rises with the inset only up to 0.25, so a block has rounded edges and a flat top
  // instead of a peak.
  return {lit(stone, (0.8 + 0.32 * grit) * (1 - 0.6 * crack)),
          10 * std::min(block.inset, 0.25) + 2.5 * grit + 1.5 * layers};
}

Texel foundation(Spot spot) {
  return masonry_at({rgb(0x948a78), rgb(0x777064), 0.09}, coursed(2 * spot.u, 8 * spot.v, {2, 8}, 2.5), spot);
}

Texel falling_water(Spot spot) {
  // Many divisions across and few down stretch the noise into upright streaks. The weights add up
  // to one.
  const double streaks = 0.6 * noise(spot, {14, 2}, 1) + 0.4 * noise(spot, {37, 4}, 2);
  return {mix(rgb(0x326f90), rgb(0xb4dde6), 0.7 * ease(0.4, 0.95, streaks)), streaks};
}

}  // namespace

void add_cliffs(Catalogue& catalogue) {
  catalogue.picture("terrain/cliff1", earth_bank);
  catalogue.picture("terrain/cliff2", [] { return Pattern(cliff_size, rock_face).image(); });
  catalogue.picture("terrain/cliff3", [] { return Pattern(cliff_size, foundation).image(); });
  catalogue.picture("terrain/cliff4", [] { return Pattern(cliff_size, falling_water).image(); });
}

}  // namespace tarnwick::art
