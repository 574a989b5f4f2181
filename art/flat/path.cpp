/*
 * Builds the point lists that Sketch fills and strokes. bearing turns an angle and a distance into
 * a vector, and the round, starred and turned shapes all rest on it. Points run clockwise on the
 * screen when the angles rise. star and rectangle leave out the return to their first point, which
 * closed adds.
 */
#include "art/flat/path.h"

#include "art/model/noise.h"

namespace tarnwick::art {

Vec2 bearing(double degrees, double distance) {
  return Vec2{std::sin(radians(degrees)), -std::cos(radians(degrees))} * distance;
}

Path oval(Vec2 centre, Vec2 radii, double from_degrees, double to_degrees) {
  // Steps of at most 12 degrees, and at least one, so the division below is never by zero. A
  // quarter turn gets 8 steps and a full one 31, whose last point falls back on the first.
  const int steps = 1 + static_cast<int>(std::abs(to_degrees - from_degrees) / 12);
  Path path;
  for (int step = 0; step <= steps; ++step) {
    const Vec2 way = bearing(std::lerp(from_degrees, to_degrees, 1.0 * step / steps), 1);
    path.push_back(centre + Vec2{way.x * radii.x, way.y * radii.y});
  }
  return path;
}

Path star(Vec2 centre, int points, double outer, double inner) {
  Path path;
  for (int i = 0; i < 2 * points; ++i) path.push_back(centre + bearing(i * 180.0 / points, i % 2 ? inner : outer));
  return path;
}

Path rectangle(Vec2 centre, Vec2 half, double rounding) {
  Path path;
  double degrees = 0;
  for (const Vec2 side : {Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}}) {
    // Corners start at the top right. With no rounding, the nine points of a corner coincide.
    const Vec2 pivot = centre + Vec2{side.x * (half.x - rounding), side.y * (half.y - rounding)};
    const Path corner = oval(pivot, {rounding, rounding}, degrees, degrees + 90);
    path.insert(path.end(), corner.begin(), corner.end());
    degrees += 90;
  }
  return path;
}

Path jagged(Vec2 from, Vec2 to, int steps, double swing, int seed) {
  const Vec2 along = to - from;
  // Square to the line and as long as the swing. The two ends must differ, or this divides by
  // zero.
  const Vec2 aside = Vec2{-along.y, along.x} * (swing / std::hypot(along.x, along.y));
  Path path{from};
  for (int step = 1; step < steps; ++step) {
    path.push_back(from + along * (1.0 * step / steps) + aside * (2 * scatter(seed, step) - 1));
  }
  path.push_back(to);
  return path;
}

Path closed(Path path) {
  path.push_back(path.front());
  return path;
}

Path placed(Path path, Vec2 offset, double degrees, double scale) {
  for (Vec2& point : path) {
    // At zero degrees the two bearings are (x, 0) and (0, y), so the point keeps its place.
    point = offset + bearing(degrees + 90, point.x * scale) + bearing(degrees + 180, point.y * scale);
  }
  return path;
}

}  // namespace tarnwick::art
