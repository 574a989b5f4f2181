#pragma once

#include "art/model/vec3.h"

namespace tarnwick::art {

/// A number in [0, 1) that depends only on the arguments.
double scatter(int a, int b = 0, int c = 0);

/// Smooth noise in [0, 1) with about one bump a unit. It repeats every `period` units along x and y.
double lattice_noise(Vec3 point, int period = 1 << 20);

}  // namespace tarnwick::art
