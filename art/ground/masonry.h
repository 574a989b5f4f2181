#pragma once

#include "art/ground/pattern.h"

namespace tarnwick::art {

struct Masonry {
  Color color;
  /// Each piece has its own mixture of the two colours.
  Color other;
  /// Half the width of a joint, in sizes of a piece.
  double joint = 0.05;
  double joint_darkness = 0.5;
  double roughness = 2;
};

/// Worn stone with rounded edges and dark joints.
Texel masonry_at(const Masonry& masonry, Piece piece, Spot spot);

}  // namespace tarnwick::art
