#pragma once

#include "util/geometry.h"

namespace tarnwick::art {

/// A place on a pattern. Both coordinates run from 0 to 1, where the pattern repeats.
struct Spot {
  double u = 0;
  double v = 0;
};

/// Smooth noise from 0 to 1, with `lumps` rises and dips across the pattern.
double noise(Spot spot, Size lumps, int seed);
/// Noise with finer noise on top.
double clouds(Spot spot, int lumps, int seed);

/// The piece of a paving in which a spot lies.
struct Piece {
  /// How far it is to the nearest joint, in sizes of a piece.
  double inset = 0;
  /// From 0 to 1, the same all over the piece.
  double tone = 0;
};

/// Irregular pieces, `count` of them across and down the pattern.
Piece crazed(Spot spot, Size count, int seed);
/// Rows of staggered pieces 1 by 1 that repeat after `period` pieces and rows. `aspect` is a piece's length over its
/// width.
Piece coursed(double along, double across, Size period, double aspect);

}  // namespace tarnwick::art
