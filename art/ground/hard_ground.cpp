/*
 * Paints cave rock and four laid floors as patterns of ground_size. A Piece tells how far a spot
 * lies from the nearest joint and which tone its stone has, and masonry_at turns that into colour
 * and height. The surfaces differ in how they find the piece: crazed for rock, laid for rows, and
 * plain arithmetic for chequers. Moss, grain and veins are then mixed into the colour.
 */
#include <cmath>

#include "art/catalogue.h"
#include "art/ground/ground.h"
#include "art/ground/masonry.h"
#include "util/numbers.h"

namespace tarnwick::art {
namespace {

/// Bedrock whose cracks open and close again. All four kinds share them, since caves mix two.
Image paint_rock(Color color, Color other, int pebbles) {
  Pattern rock(ground_size, [&](Spot spot) {
    const Spot bent{spot.u + 0.035 * clouds(spot, 9, 10), spot.v + 0.035 * clouds(spot, 9, 14)};
    // Used as the darkness of the joints: near 0.06 a crack all but vanishes, and at 0.46 it
    // stands open.
    const double open = 0.06 + 0.4 * ease(0.35, 0.7, clouds(spot, 5, 18));
    Texel texel = masonry_at({color, other, 0.035, open, 2.6}, crazed(bent, {10, 10}, 1), spot);
    texel.height += 6 * clouds(spot, 8, 22);
    return texel;
  });
  rock.sprinkle(
      pebbles, [](Spot spot) { return ease(0.4, 0.65, clouds(spot, 6, 26)); },
      [&](Point p) { rock.lump(p, lit(color, 1.08), 1.1 + 2.4 * std::pow(rock.random().fraction(), 3)); });
  return rock.image();
}

/// Rows along x, with `per_cell` pieces along and across a cell.
Piece laid(Spot spot, double per_cell_along, int per_cell_across) {
  const MapSpot at = on_map(spot);
  // The piece counts for the whole pattern must be whole, so per_cell_along times ground_period
  // has to be too. The last argument is a piece's length over its width: boards, at 0.5 along and
  // 4 across, give 8.
  return coursed(at.x * per_cell_along, at.y * per_cell_across,
                 {round_int(per_cell_along * ground_period), per_cell_across * ground_period},
                 per_cell_across / per_cell_along);
}

Texel flagstones(Spot spot) { return masonry_at({rgb(0x9c9484), rgb(0x858076), 0.04, 0.42}, laid(spot, 1.5, 2), spot); }

Texel cobbles(Spot spot) {
  const Piece piece = laid(spot, 3, 4);
  Texel texel = masonry_at({rgb(0xa39680), rgb(0x80786c), 0.11, 0.45}, piece, spot);
  // Moss needs both a damp patch in the noise and a spot close to a joint, so the crowns of the
  // stones stay bare.
  const double moss = ease(0.5, 0.7, clouds(spot, 8, 90)) * ease(0.24, 0.04, piece.inset);
  texel.color = mix(texel.color, rgb(0x50702f), 0.85 * moss);
  return texel;
}

Texel boards(Spot spot) {
  const Piece piece = laid(spot, 0.5, 4);
  Texel texel = masonry_at({rgb(0x7a6248), rgb(0x68523e), 0.08, 0.36, 0.3}, piece, spot);
  const MapSpot at = on_map(spot);
  // Adding the tone shifts the grain from board to board, so that it does not run on across the
  // joints.
  const double grain = noise({at.x / ground_period + piece.tone, at.y / ground_period}, {7, 96}, 2);
  texel.color = lit(texel.color, 0.9 + 0.2 * grain);
  return texel;
}

Texel chequers(Spot spot) {
  const MapSpot at = on_map(spot);
  const auto to_joint = [](double t) { return std::abs(2 * t - std::round(2 * t)); };
  // Tiles are half a cell wide. At (0.6, 0.2) the inset is min(0.2, 0.4) = 0.2 and the floors add
  // up to 1 + 0, an odd tile with the second colour. floor_mod keeps the tone at 0 or 1 for
  // negative sums too.
  const Piece piece{std::min(to_joint(at.x), to_joint(at.y)),
                    1.0 * floor_mod(floor_int(2 * at.x) + floor_int(2 * at.y), 2)};
  Texel texel = masonry_at({rgb(0xb4ac9a), rgb(0x686a70), 0.035, 0.35, 0.5}, piece, spot);
  // Only where the clouds pass within 0.025 of 0.5, which draws thin winding lines.
  const double vein = ease(0.025, 0, std::abs(clouds(spot, 7, 33) - 0.5));
  texel.color = mix(texel.color, rgb(0x94918a), 0.4 * vein);
  return texel;
}

}  // namespace

void add_hard_ground(Catalogue& catalogue) {
  catalogue.picture("terrain/stone01", [] { return paint_rock(rgb(0x85827c), rgb(0x787674), 120); });
  catalogue.picture("terrain/stone02", [] { return paint_rock(rgb(0x847561), rgb(0x786a5a), 160); });
  catalogue.picture("terrain/stone03", [] { return paint_rock(rgb(0x7a7d78), rgb(0x6e7470), 520); });
  catalogue.picture("terrain/stone04", [] { return paint_rock(rgb(0x7e6c58), rgb(0x726252), 560); });

  const std::pair<std::string, Texel (*)(Spot)> floors[] = {
      {"floor01", flagstones}, {"floor02", boards}, {"floor03", chequers}, {"brick01", cobbles}};
  for (const auto& floor : floors) {
    catalogue.picture("terrain/" + floor.first,
                      [surface = floor.second] { return Pattern(ground_size, surface).image(); });
  }
}

}  // namespace tarnwick::art
