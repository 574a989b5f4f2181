/*
 * Builds whole heads from a Face, a Muzzle or a few colours. The man-like head draws on helpers
 * for ears, eyes and teeth: ear() gives one side for the caller to mirror, while eyes() and
 * teeth() return both sides. For that head and the skull, the base is blended and painted first
 * and the features are added afterwards, so that they keep their own materials and edges.
 */
#include "art/kits/heads.h"

#include "art/kits/gear.h"

namespace tarnwick::art {
namespace {

constexpr Material ivory = plain(0xfff8e4);
constexpr Material gullet = plain(0x5c1418);

Model ear(const Face& face) {
  const Material skin = plain(face.skin);
  switch (face.ears) {
    case Ears::Pointed: return limb({0.85, 0, 0}, {1.5, -0.1, 0.55}, 0.25, 0.04, skin);
    case Ears::Long: return limb({0.85, 0, 0.05}, {1.85, -0.1, 0.3}, 0.32, 0.04, skin);
    default: return ellipsoid({0.93, 0, -0.05}, {0.17, 0.18, 0.26}, skin);
  }
}

Model eyes(const Face& face) {
  // Tested first, so the eye colour is used here as an iris and not as a glow, even when it is 0,
  // and the scowl is not read.
  if (face.one_eyed) {
    const Material brow = plain(face.brows);
    return eyeball(face.eyes).scaled(0.43).moved({0, 0.68, 0.12}) +
           limb({0, 1, 0.5}, {0.55, 0.74, 0.6}, 0.13, 0.1, brow).paired();
  }
  // A scowl lowers the inner end of the brow and raises the outer one: at 0 they are nearly level,
  // at z 0.34 and 0.33, and at 1 they stand at 0.20 and 0.45.
  const Model brow = limb({0.16, 0.94, 0.34 - 0.14 * face.scowl}, {0.6, 0.74, 0.33 + 0.12 * face.scowl}, 0.085, 0.07,
                          plain(face.brows));
  if (face.eyes != 0) {
    return (brow + ellipsoid({0.38, 0.8, 0.06}, {0.26, 0.12, 0.2}, gear::pitch) +
            ellipsoid({0.38, 0.88, 0.06}, {0.17, 0.1, 0.12}, glow(face.eyes)))
        .paired();
  }
  return (brow + ellipsoid({0.39, 0.82, 0.03}, {0.22, 0.12, 0.16}, ivory) +
          ellipsoid({0.34, 0.91, 0.03}, {0.115, 0.07, 0.15}, gear::pitch))
      .paired();
}

Model teeth(const Face& face, double front) {
  switch (face.teeth) {
    case Teeth::Fangs: return cone({0.2, front + 0.03, -0.48}, {0.2, front + 0.05, -0.85}, 0.11, 0.02, ivory).paired();
    case Teeth::Tusks: return limb({0.4, front - 0.05, -0.6}, {0.52, front + 0.14, -0.16}, 0.13, 0.04, ivory).paired();
    default: return {};
  }
}

}  // namespace

Model manlike_head(const Face& face) {
  const Material skin = plain(face.skin);
  // How far forward the jaw ellipsoid reaches from its centre at y 0.25. The mouth and teeth are
  // placed by it and so follow the jaw: a jaw of 1 gives 0.89, one of 1.25 gives 1.05.
  const double front = 0.25 + 0.64 * face.jaw;
  const Model flesh = ellipsoid({}, {0.92, 0.95, 1}, skin) +
                      ellipsoid({0, 0.25, -0.48}, {0.64 * face.jaw, 0.64 * face.jaw, 0.56}, skin);
  const bool snarls = face.teeth != Teeth::Hidden;
  const Model mouth =
      ellipsoid({0, front, -0.54}, {0.27 * face.jaw + 0.12 * snarls, 0.4, snarls ? 0.13 : 0.06}, gullet);
  // The length grows with the nose value but the thickness with its square root, so a nose of 4
  // sticks out four times as far and is twice as thick. The value must not be negative. With one
  // eye the bridge starts lower, beneath the eyeball.
  const Model nose = limb({0, 0.88, face.one_eyed ? -0.28 : 0}, {0, 0.86 + 0.16 * face.nose, -0.25}, 0.08,
                          0.14 * std::sqrt(face.nose), plain(mix_rgb(face.skin, 0xb05040, 0.15)));
  return flesh.blended(0.2).painted(mouth) + nose + ear(face).paired() + eyes(face) + teeth(face, front);
}

Model animal_head(const Muzzle& muzzle) {
  const double girth = muzzle.girth;
  const Vec3 tip{0, 0.6 + muzzle.length, -0.2};
  const Vec3 chin = tip + Vec3{0, -0.2, -girth * 0.6 - muzzle.gape};
  const Model cheeks = limb({0.4, 0.2, -0.35}, {0.85, -0.1, -0.45}, 0.42, 0.14, muzzle.pale).paired();
  Model head = (ellipsoid({}, {0.88, 0.92, 0.84}, muzzle.coat) +
                limb({0, 0.5, -0.12}, tip, girth * 1.1, girth * 0.7, muzzle.coat) + cheeks)
                   .blended(0.2);
  // Joined after the blend, so that the lower jaw stays apart from the snout and the gape remains
  // a gap.
  head += limb({0, 0.3, -0.55}, chin, girth * 0.85, girth * 0.45, muzzle.pale);
  head += ellipsoid(tip + Vec3{0, girth * 0.5, girth * 0.28}, Vec3{0.45, 0.3, 0.3} * girth, muzzle.nose);

  Model side = ellipsoid({0.44, 0.66, 0.3}, {0.26, 0.17, 0.2}, gear::pitch) +
               ellipsoid({0.46, 0.74, 0.31}, {0.17, 0.13, 0.13}, glow(muzzle.eyes)) +
               limb({0.2, 0.8, 0.42}, {0.62, 0.55, 0.58}, 0.1, 0.1, muzzle.coat);
  if (muzzle.gape > 0) {
    head += limb({0, 0.4, -0.45}, mix(tip, chin, 0.75), girth * 0.75, girth * 0.35, gullet);
    const Vec3 gum = tip + Vec3{girth * 0.52, 0, -girth * 0.35};
    // Two teeth a side, the second 0.36 further back and 0.06 further out.
    side += cone(gum, gum + Vec3{0, 0, -0.42}, 0.12, 0.02, ivory).repeated(2, {0.06, -0.36, 0});
  }
  if (length(muzzle.ear) > 0) {
    const Vec3 root{0.52, -0.1, 0.5};
    side += limb(root, root + muzzle.ear, 0.34, 0.05, muzzle.coat)
                .painted(limb(root + Vec3{0.1, 0.3, 0.2}, root + muzzle.ear * 0.8 + Vec3{0, 0.1, 0}, 0.2, 0.06,
                              muzzle.pale));
  }
  return head + side.paired();
}

Model eagle_head(Rgb feathers, Rgb beak) {
  const Material down = fur(feathers);
  const Model side = ball({0.52, 0.6, 0.2}, 0.24, gear::pitch) + ball({0.58, 0.68, 0.2}, 0.15, glow(0xffb020)) +
                     limb({0.25, 0.85, 0.34}, {0.75, 0.3, 0.56}, 0.13, 0.13, down) +
                     limb({0.5, -0.2, 0.5}, {0.85, -0.9, 1.35}, 0.3, 0.04, down) +
                     limb({0.5, -0.3, -0.1}, {0.95, -1.2, -0.1}, 0.4, 0.05, down);
  return ellipsoid({}, {0.84, 1, 0.86}, down) + side.paired() +
         curve({{{0, 0.7, -0.05}, 0.46}, {{0, 1.45, -0.05}, 0.32}, {{0, 1.8, -0.7}, 0.04}}, gloss(beak)) +
         limb({0, 0.6, -0.45}, {0, 1.3, -0.8}, 0.3, 0.08, gloss(darker(beak, 0.25)));
}

Model skull_head(Rgb eyes, Rgb bone) {
  const Material dry = plain(bone);
  const Model sockets = ellipsoid({0.37, 0.85, 0}, {0.29, 0.4, 0.29}, gear::pitch).paired() +
                        ellipsoid({0, 0.9, -0.36}, {0.1, 0.3, 0.15}, gear::pitch);
  const Model cranium =
      (ellipsoid({0, 0, 0.1}, {0.9, 0.92, 0.88}, dry) + box({0, 0.42, -0.45}, {0.44, 0.44, 0.24}, dry, 0.2))
          .blended(0.15);
  // Starting at x -0.27 with a step of 0.18, the four gaps fall at -0.27, -0.09, 0.09 and 0.27,
  // even about the middle.
  const Model gaps = box({-0.27, 0.9, -0.7}, {0.03, 0.4, 0.13}, gear::pitch).repeated(4, {0.18, 0, 0});
  return (cranium + box({0, 0.42, -0.93}, {0.42, 0.42, 0.14}, dry, 0.13)).painted(sockets + gaps) +
         box({0, 0.35, -0.72}, {0.36, 0.38, 0.12}, gear::pitch) + ball({0.35, 0.82, 0}, 0.11, glow(eyes)).paired();
}

// The painting solids are centred on the front of the eye, so each colours a cap there. Later
// paint covers earlier, so the order must run from the widest to the narrowest: dark rim, iris,
// then an upright oval pupil.
Model eyeball(Rgb iris, Rgb white) {
  return ball({}, 1, gloss(white))
      .painted(ball({0, 1, 0}, 0.68, gloss(darker(iris, 0.55))))
      .painted(ball({0, 1, 0}, 0.58, gloss(iris)))
      .painted(ellipsoid({0, 1, 0}, {0.24, 0.4, 0.42}, gloss(0x100808)));
}

}  // namespace tarnwick::art
