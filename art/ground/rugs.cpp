/*
 * Paints woven floor tiles and registers them as pictures in two sets of dyes. The letters in a
 * name become a Cut, which says where the border runs. For each pixel, weave works out places in
 * the square cell, and yarn_at picks the colour there from the distance to the edge, leaving the
 * middle to field_at.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/catalogue.h"
#include "art/ground/ground.h"
#include "art/ground/pattern.h"
#include "art/terrain/compass.h"
#include "util/text.h"

namespace tarnwick::art {
namespace {

struct Dyes {
  Color field;
  Color band;
  Color thread;
};

struct Cut {
  /// The sides, of "NESW", along which the border runs.
  std::string hemmed;
  /// A runner is one cell wide, so its border also turns round the corner between two open sides.
  bool runner = false;
};

/// How far a spot of the cell is from the rug's edge.
double inset(const Cut& cut, MapSpot at) {
  // North is the edge where x is 0 and east the one where y is 0.
  const std::pair<std::string_view, double> sides[] = {{"N", at.x}, {"S", 1 - at.x}, {"E", at.y}, {"W", 1 - at.y}};
  // A runner starts from the larger of its two axis distances, which is small just near a corner:
  // (0.1, 0.1) gives 0.1, but (0.1, 0.5) gives 0.5. A rug starts from 1, beyond the border's
  // width, so without hemmed sides it is all field.
  double nearest = cut.runner ? std::max(std::min(at.x, 1 - at.x), std::min(at.y, 1 - at.y)) : 1;
  for (const auto& [side, distance] : sides) {
    if (contains(cut.hemmed, side)) nearest = std::min(nearest, distance);
  }
  return nearest;
}

Color field_at(const Dyes& dyes, MapSpot at) {
  const double from_centre = std::abs(at.x - 0.5) + std::abs(at.y - 0.5);
  // This is 0 at the centre and also at the four corners, so the quarter figures in the corners of
  // adjoining cells join into whole ones.
  const double lozenge = std::min(from_centre, 1 - from_centre);
  if (lozenge < 0.06) return dyes.thread;
  if (lozenge < 0.16) return dyes.band;
  if (lozenge < 0.21) return mix(dyes.field, dyes.thread, 0.55);
  return lozenge > 0.46 ? lit(dyes.field, 0.82) : dyes.field;
}

Color yarn_at(const Dyes& dyes, const Cut& cut, MapSpot at) {
  const double depth = inset(cut, at);
  if (depth < 0.035) return lit(dyes.band, 0.7);
  if (depth < 0.07) return dyes.thread;
  if (depth < 0.18) {
    // The wave repeats every quarter of a cell, so the dots carry on unbroken into the next tile.
    const auto wave = [](double t) { return std::pow(std::sin(4 * std::numbers::pi * t), 2); };
    return wave(at.x) * wave(at.y) > 0.72 ? dyes.thread : dyes.band;
  }
  return depth < 0.21 ? dyes.thread : field_at(dyes, at);
}

Image weave(const Dyes& dyes, const Cut& cut) {
  Image tile(tile_size);
  for (const Point p : tile.bounds()) {
    int samples = 0;
    for (const Point part : Rect{0, 0, 3, 3}) {
      // Turns the flat diamond back into a square: the top middle of the tile is (0, 0), the right
      // tip (1, 0), the left tip (0, 1) and the bottom (1, 1). Pixels outside the diamond get
      // coordinates beyond 0 to 1.
      const double across = (p.x + (part.x + 0.5) / 3) / tile_size.w - 0.5;
      const double down = (p.y + (part.y + 0.5) / 3) / tile_size.h;
      // Weights of 1, 1/2, 1/3 and so on keep a running mean of the nine samples; the first
      // replaces whatever the pixel held.
      tile[p] = mix(tile[p], yarn_at(dyes, cut, {down + across, down - across}), 1.0 / ++samples);
    }
    tile[p] = lit(tile[p], 0.94 + 0.12 * scatter(p.x, p.y, 0));
  }
  return tile;
}

/// Runners are named like walls. The one without letters is the crossing.
Cut runner(const std::string& shape) {
  Cut cut{.runner = true};
  const std::string arms = arms_of(shape.empty() ? "NESW" : shape);
  // Hems the sides without an arm: arms to E and W leave N and S hemmed.
  for (const char side : {'N', 'E', 'S', 'W'}) {
    if (arms.find(side) == std::string::npos) cut.hemmed += side;
  }
  return cut;
}

void add_rug_set(Catalogue& catalogue, const std::string& prefix, Dyes dyes) {
  for (const std::string edges : {"", "E", "N", "NE", "NW", "S", "SE", "SW", "W"}) {
    // The capture must be by value, as edges is gone after this turn of the loop.
    catalogue.picture(prefix + "rug" + edges, [=] { return weave(dyes, {edges}); });
  }
  for (const std::string shape :
       {"", "E", "EW", "N", "NE", "NEW", "NS", "NES", "NSW", "NW", "ESW", "S", "SE", "W", "SW"}) {
    catalogue.picture(prefix + "run" + shape, [=] { return weave(dyes, runner(shape)); });
  }
}

}  // namespace

void add_rugs(Catalogue& catalogue) {
  add_rug_set(catalogue, "terrain/r", {rgb(0x922c2a), rgb(0x40202c), rgb(0xcfa456)});
  add_rug_set(catalogue, "terrain/g", {rgb(0x35684a), rgb(0x1e3638), rgb(0xc8b478)});
}

}  // namespace tarnwick::art
