/*
 * Makes flat patterns that repeat without a seam. Random values belong to whole-numbered knots or
 * pieces, whose indices are wrapped by the pattern's size before scatter draws from them, so
 * opposite edges agree. Sizes must be positive.
 */
#include "art/model/tiling.h"

#include "art/model/noise.h"
#include "util/numbers.h"

namespace tarnwick::art {

double noise(Spot spot, Size lumps, int seed) {
  const double x = spot.u * lumps.w;
  const double y = spot.v * lumps.h;
  const Point knot{floor_int(x), floor_int(y)};
  const auto row = [&](int dy) {
    const int wrapped_y = floor_mod(knot.y + dy, lumps.h);
    return std::lerp(scatter(floor_mod(knot.x, lumps.w), wrapped_y, seed),
                     scatter(floor_mod(knot.x + 1, lumps.w), wrapped_y, seed), ease(0, 1, x - knot.x));
  };
  return std::lerp(row(0), row(1), ease(0, 1, y - knot.y));
}

// The weights sum to 1, which keeps the result from 0 to 1. The sheared coordinates change by
// whole numbers when u or v grows by 1, so that layer repeats too.
double clouds(Spot spot, int lumps, int seed) {
  // Sheared, the finer layers hide the rows and columns of the coarsest.
  return 0.5 * noise(spot, {lumps, lumps}, seed) +
         0.3 * noise({spot.u + spot.v, spot.v - spot.u}, {2 * lumps - 1, 2 * lumps - 1}, seed + 1) +
         0.2 * noise(spot, {5 * lumps, 5 * lumps}, seed + 2);
}

Piece crazed(Spot spot, Size count, int seed) {
  const double x = spot.u * count.w;
  const double y = spot.v * count.h;
  double nearest = 9;
  double second = 9;
  double tone = 0;
  for (const Point knot : Rect{floor_int(x) - 1, floor_int(y) - 1, 3, 3}) {
    const auto draw = [&](int n) { return scatter(floor_mod(knot.x, count.w), floor_mod(knot.y, count.h), seed + n); };
    const double dx = knot.x + 0.1 + 0.8 * draw(0) - x;
    const double dy = knot.y + 0.1 + 0.8 * draw(1) - y;
    const double distance = std::sqrt(dx * dx + dy * dy);
    // Must come before `nearest` changes, so that the old nearest can become second: distances 0.5
    // then 0.3 leave 0.3 and 0.5, an inset of 0.1.
    second = std::min(second, std::max(nearest, distance));
    if (distance < nearest) {
      nearest = distance;
      tone = draw(2);
    }
  }
  return {(second - nearest) / 2, tone};
}

Piece coursed(double along, double across, Size period, double aspect) {
  const int row = floor_mod(floor_int(across), period.h);
  const double shifted = along + 0.5 * row + 0.25 * scatter(row, 0, 7);
  const auto to_joint = [](double t) { return std::abs(t - std::round(t)); };
  // `aspect` turns the gap along the row into piece widths, to match the gap across.
  return {std::min(to_joint(shifted) * aspect, to_joint(across)),
          scatter(floor_mod(floor_int(shifted), period.w), row, 8)};
}

}  // namespace tarnwick::art
