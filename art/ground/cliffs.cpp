#include "art/catalogue.h"
#include "art/ground/ground.h"
#include "art/ground/masonry.h"

namespace tarnwick::art {
namespace {

constexpr Size cliff_size{tile_size.w, tile_size.w};

Image earth_bank() {
  Pattern bank(cliff_size, [](Spot spot) {
    const double strata = noise({spot.u, spot.v + 0.08 * clouds(spot, 3, 1)}, {2, 14}, 2);
    const double clods = clouds(spot, 10, 3);
    return Texel{lit(mix(rgb(0x654a2e), rgb(0x866842), strata), 0.85 + 0.3 * clods), 4 * clods + 2 * strata};
  });
  bank.sprinkle(26, [&](Point p) { bank.lump(p, rgb(0x8c8370), 1.5 + 3 * bank.random().fraction()); });
  return bank.image();
}

Texel rock_face(Spot spot) {
  return masonry_at({rgb(0x7c776e), rgb(0x625f5c), 0.06, 0.55}, crazed(spot, {3, 7}, 5), spot);
}

Texel foundation(Spot spot) {
  return masonry_at({rgb(0x948a78), rgb(0x777064), 0.09}, coursed(2 * spot.u, 8 * spot.v, {2, 8}, 2.5), spot);
}

Texel falling_water(Spot spot) {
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
