/*
 * Hashes whole-number lattice points into repeatable values and blends them into smooth noise that
 * tiles along x and y.
 */
#include "art/model/noise.h"

#include <cstdint>

namespace tarnwick::art {
namespace {

// A C++ remainder keeps the sign of the value, so the period is added: -1 with period 4 gives -1,
// then 3.
int wrapped(int value, int period) { return (value % period + period) % period; }

double between(double a, double b, double share) { return a + (b - a) * share; }

}  // namespace

double scatter(int a, int b, int c) {
  std::uint32_t bits = static_cast<std::uint32_t>(a) * 0x8da6b343U + static_cast<std::uint32_t>(b) * 0xd8163841U +
                       static_cast<std::uint32_t>(c) * 0xcb1ab31fU + 0x9e3779b9U;
  bits = (bits ^ bits >> 15) * 0x2c1b3c6dU;
  bits = (bits ^ bits >> 13) * 0x297a2d39U;
  // The factor 2^-32 brings the 32 bits into [0, 1).
  return (bits ^ bits >> 16) * 0x1p-32;
}

double lattice_noise(Vec3 point, int period) {
  const Vec3 corner{std::floor(point.x), std::floor(point.y), std::floor(point.z)};
  const Vec3 share{ease(0, 1, point.x - corner.x), ease(0, 1, point.y - corner.y), ease(0, 1, point.z - corner.z)};
  const int x0 = wrapped(static_cast<int>(corner.x), period);
  const int y0 = wrapped(static_cast<int>(corner.y), period);
  // The last column joins the first: with period 4, x = 3.5 blends columns 3 and 0. Layers along z
  // don't wrap.
  const int x1 = x0 + 1 == period ? 0 : x0 + 1;
  const int y1 = y0 + 1 == period ? 0 : y0 + 1;
  const auto layer = [&](int z) {
    return between(between(scatter(x0, y0, z), scatter(x1, y0, z), share.x),
                   between(scatter(x0, y1, z), scatter(x1, y1, z), share.x), share.y);
  };
  const int z0 = static_cast<int>(corner.z);
  return between(layer(z0), layer(z0 + 1), share.z);
}

}  // namespace tarnwick::art
