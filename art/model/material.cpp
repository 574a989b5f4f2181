/*
 * Blends packed colours channel by channel and decodes them into linear light for shading.
 */
#include "art/model/material.h"

namespace tarnwick::art {
namespace {

Vec3 channels(Rgb color) {
  return {static_cast<double>(color >> 16 & 0xff), static_cast<double>(color >> 8 & 0xff),
          static_cast<double>(color & 0xff)};
}

}  // namespace

Rgb mix_rgb(Rgb from, Rgb to, double share) {
  const Vec3 mixed = mix(channels(from), channels(to), std::clamp(share, 0.0, 1.0));
  return static_cast<Rgb>(std::lround(mixed.x) << 16 | std::lround(mixed.y) << 8 | std::lround(mixed.z));
}

Vec3 linear_light(Rgb color) {
  const Vec3 encoded = channels(color) / 255;
  // Squaring stands in for the display curve; the square root in `encode` of render.cpp undoes it.
  return times(encoded, encoded);
}

}  // namespace tarnwick::art
