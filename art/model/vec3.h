#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarnwick::art {

/// A point or direction in cell units: x and y are the map's axes and z is up. Also a colour in linear light.
struct Vec3 {
  double x = 0;
  double y = 0;
  double z = 0;
};

constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
constexpr Vec3 operator*(Vec3 a, double factor) { return {a.x * factor, a.y * factor, a.z * factor}; }
constexpr Vec3 operator/(Vec3 a, double divisor) { return a * (1 / divisor); }
constexpr Vec3& operator+=(Vec3& a, Vec3 b) { return a = a + b; }

/// The product axis by axis.
constexpr Vec3 times(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
constexpr Vec3 mix(Vec3 a, Vec3 b, double share) { return a + (b - a) * share; }
inline double length(Vec3 a) { return std::sqrt(dot(a, a)); }
inline Vec3 unit(Vec3 a) { return a / std::max(length(a), 1e-12); }

constexpr double radians(double degrees) { return degrees * std::numbers::pi / 180; }

/// 0 at `from`, 1 at `to`, and eased between them. `from` may be the greater.
constexpr double ease(double from, double to, double value) {
  const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

/// An affine map, given by where it takes the three axes and the origin.
struct Transform {
  Vec3 x{1, 0, 0};
  Vec3 y{0, 1, 0};
  Vec3 z{0, 0, 1};
  Vec3 origin{};

  constexpr Vec3 direction(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
  constexpr Vec3 point(Vec3 p) const { return direction(p) + origin; }
  constexpr Transform after(const Transform& first) const {
    return {direction(first.x), direction(first.y), direction(first.z), point(first.origin)};
  }
  constexpr Transform inverse() const {
    const double volume = dot(x, cross(y, z));
    const Vec3 a = cross(y, z) / volume;
    const Vec3 b = cross(z, x) / volume;
    const Vec3 c = cross(x, y) / volume;
    Transform back{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}, {}};
    back.origin = -back.direction(origin);
    return back;
  }
};

}  // namespace tarnwick::art
