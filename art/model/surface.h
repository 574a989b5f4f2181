#pragma once

#include "art/model/shape.h"

namespace tarnwick::art {

/// The colour of a solid's material, pattern included, at a point of its surface, in linear light.
Vec3 surface_color(const Shape& solid, Vec3 point, Vec3 normal);

}  // namespace tarnwick::art
