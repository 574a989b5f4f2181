/*
 * Turns a piece's inset and tone into a worn, stained stone surface.
 */
#include "art/ground/masonry.h"

namespace tarnwick::art {

Texel masonry_at(const Masonry& masonry, Piece piece, Spot spot) {
  const double pitting = clouds(spot, 26, 70);
  const double inset = piece.inset + (pitting - 0.5) * masonry.joint;
  // With a joint of 0.05 the darkness is full at an inset of 0.01 and gone at 0.065.
  const double in_joint = ease(masonry.joint * 1.3, masonry.joint * 0.2, inset);
  const double stain = 0.8 + 0.26 * clouds(spot, 5, 80) + 0.14 * pitting;
  return {lit(mix(masonry.color, masonry.other, piece.tone), stain * (1 - masonry.joint_darkness * in_joint)),
          masonry.roughness * pitting + 2.6 * masonry.joint_darkness * ease(0, 3 * masonry.joint, inset)};
}

}  // namespace tarnwick::art
