/*
 * Does arithmetic on points with fractional coordinates and converts them from and to whole ones.
 */
#pragma once

#include "util/geometry.h"
#include "util/numbers.h"

namespace tarnwick {

/// A point between pixels, cells or units.
struct Spot {
  double x = 0;
  double y = 0;

  // Exact: two spots that differ by no more than a rounding error are not equal.
  friend constexpr bool operator==(const Spot&, const Spot&) = default;
  friend constexpr Spot operator+(Spot a, Spot b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Spot operator-(Spot a, Spot b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Spot operator*(Spot a, double factor) { return {a.x * factor, a.y * factor}; }
};

constexpr Spot to_spot(Point point) { return {static_cast<double>(point.x), static_cast<double>(point.y)}; }
inline Point rounded(Spot spot) { return {round_int(spot.x), round_int(spot.y)}; }

}  // namespace tarnwick
