#pragma once

#include <vector>

namespace tarnwick::art {

/// In pixels, with y running down.
struct Vec2 {
  double x = 0;
  double y = 0;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }

using Path = std::vector<Vec2>;

/// Angles are degrees clockwise from straight up.
Vec2 bearing(double degrees, double distance);
Path oval(Vec2 centre, Vec2 radii, double from_degrees = 0, double to_degrees = 360);
Path star(Vec2 centre, int points, double outer, double inner);
Path rectangle(Vec2 centre, Vec2 half, double rounding = 0);
/// From end to end in `steps` that stray up to `swing` to either side.
Path jagged(Vec2 from, Vec2 to, int steps, double swing, int seed);
Path closed(Path path);
/// Enlarged and turned about the origin, then moved.
Path placed(Path path, Vec2 offset, double degrees = 0, double scale = 1);

}  // namespace tarnwick::art
