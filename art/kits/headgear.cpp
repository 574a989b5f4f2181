/*
 * Builds hair, hats, helms and horns by adding simple solids in the head's own coordinates, with x
 * to the side, y to the front and z up. The builders keep no state, so a caller can add several
 * results to one head. Twin parts are modelled on the +x side and mirrored by paired(). The order
 * of chained calls matters: clipping, cutting and painting act on what has been joined so far, and
 * tilts and moves follow them.
 */
#include "art/kits/headgear.h"

namespace tarnwick::art {
namespace {

// The box has a half height of 2 and a centre 2 above the given height, so its underside lies
// exactly there: above(0.42) spans z 0.42 to 4.42. A solid clipped by it keeps what is over that
// plane, as long as it fits within the box.
Model above(double height) { return box({0, 0, height + 2}, {3, 3, 2}, {}); }

}  // namespace

Model short_hair(Rgb color) {
  const Material hair = fur(color);
  return ellipsoid({0, -0.2, 0.22}, {1.03, 1, 0.95}, hair) +
         limb({0.3, 0.55, 0.8}, {-0.62, 0.55, 0.55}, 0.32, 0.2, hair) +
         limb({0.4, 0.5, 0.75}, {0.78, 0.4, 0.35}, 0.26, 0.14, hair);
}

Model long_hair(Rgb color) {
  const Material hair = fur(color);
  return short_hair(color) + ellipsoid({0, -0.5, -0.5}, {1.05, 0.65, 1.2}, hair) +
         curve({{{0.8, -0.05, 0.3}, 0.26}, {{0.95, 0.15, -0.6}, 0.25}, {{0.9, 0.8, -1.4}, 0.1}}, hair).paired();
}

Model tonsure(Rgb color) { return torus({0, -0.22, 0.2}, 0.78, 0.27, fur(color), {0, -0.25, 1}); }

Model topknot(Rgb color) {
  return curve({{{0, 0, 0.9}, 0.28}, {{0.1, -0.1, 1.55}, 0.32}, {{0.7, -0.4, 1.6}, 0.24}, {{1, -0.5, 0.9}, 0.06}},
               fur(color)) +
         torus({0, 0, 1.12}, 0.25, 0.1, gear::bronze);
}

Model crest(Material material, double height) {
  Model spikes;
  // Leans of -90, -65, -40, -15, 10 and 35 degrees give six spikes. They turn about the head's
  // centre, so roots set at 0.8 stay buried in a head of radius 1 at each lean.
  for (int lean = -90; lean <= 35; lean += 25) {
    spikes += limb({0, 0, 0.8}, {0, -0.1, 0.95 + height}, 0.27, 0.05, material).pitched(lean);
  }
  return spikes;
}

Model beard(Rgb color, double length) {
  const Material hair = fur(color);
  const Model side = limb({0.72, 0.35, -0.3}, {0.3, 0.7, -0.85}, 0.2, 0.33, hair) +
                     limb({0.08, 1, -0.42}, {0.45, 0.9, -0.6}, 0.12, 0.1, hair);
  return side.paired() + limb({0, 0.65, -0.98}, {0, 0.9 + length * 0.7, -0.9 - length}, 0.45, 0.14, hair);
}

Model hood(Rgb color) {
  const Material wool = cloth(color);
  const Model cowl =
      ellipsoid({0, -0.05, 0.08}, {1.2, 1.22, 1.25}, wool) + limb({0, -0.2, 0.7}, {0, -0.6, 1.5}, 0.6, 0.08, wool);
  // Blending comes first, so that the hood and its peak are one smooth skin before the face is
  // opened. The shoulder piece joins after the cut, which reaches down to z -1.06 and would bite
  // into its front.
  return cowl.blended(0.3).cut(ellipsoid({0, 0.95, -0.18}, {0.82, 0.95, 0.88}, wool), 0.1) +
         ellipsoid({0, 0.1, -1.15}, {1.45, 1.1, 0.45}, wool);
}

Model empty_hood(Material material, Rgb eyes) {
  // made_of() replaces the hood's cloth, so the colour 0 does not show. It must come before the
  // dark ball and the eyes are added, or they would lose their own materials.
  return hood(0).made_of(material) + ball({}, 0.92, gear::pitch) +
         ellipsoid({0.33, 0.84, 0}, {0.19, 0.1, 0.13}, glow(eyes)).paired();
}

Model face_scarf(Rgb color) { return ellipsoid({0, 0.25, -0.58}, {0.9, 0.95, 0.48}, cloth(color)); }

Model headband(Material material) { return torus({0, -0.02, 0.55}, 0.88, 0.14, material); }

Model pointed_hat(Rgb color, Rgb band, double height) {
  const Material felt = cloth(color);
  // The lowest knot has radius 0.82 around z 0.25 and would bulge below the brim, so the peak is
  // clipped flat at z 0 while the hat is still upright, before the tilt.
  const Model peak = curve({{{0, 0, 0.25}, 0.82},
                            {{0, 0.1, height * 0.55}, 0.42},
                            {{0.2, 0.15, height * 0.92}, 0.18},
                            {{0.7, 0.1, height}, 0.06}},
                           felt)
                         .clipped(above(0));
  return (peak + ellipsoid({}, {1.6, 1.45, 0.12}, felt) + torus({0, 0, 0.2}, 0.77, 0.13, plain(band)))
      .pitched(-8)
      .moved({0, -0.05, 0.62});
}

Model brimmed_hat(Material material, double brim) {
  return (ellipsoid({}, {0.92, 0.92, 0.8}, material).clipped(above(0)) +
          cone({0, 0, -0.06}, {0, 0, 0.2}, brim, 0.8, material))
      .pitched(-8)
      .moved({0, -0.05, 0.62});
}

Model feathered_cap(Rgb color, Rgb feather) {
  return ellipsoid({0, 0, 0.75}, {1.02, 1.25, 0.5}, cloth(color)) +
         limb({0, 0, 0.8}, {-0.1, -0.3, 1.5}, 0.65, 0.15, cloth(color)) +
         curve({{{0.8, 0.2, 0.8}, 0.08}, {{1.15, 0, 1.5}, 0.2}, {{1.6, -0.2, 1.95}, 0.04}}, fur(feather));
}

Model mitre(Rgb color) {
  // The trim serves as paint: where these two long boxes pass through the cap it turns gold, front
  // and back, and its shape does not change.
  const Model trim = box({}, {0.16, 2, 4}, gear::gold) + box({0, 0, 0.55}, {2, 2, 0.22}, gear::gold);
  return lathe({{0.85, 0.5}, {1.02, 1.3}, {0.7, 2}, {0, 2.6}}, cloth(color)).painted(trim);
}

Model feather_fan(Rgb color, Rgb tips) {
  const Model feather =
      ellipsoid({0, -0.2, 1.5}, {0.26, 0.1, 0.85}, cloth(color)).painted(ball({0, -0.2, 2.4}, 0.5, cloth(tips)));
  Model fan = headband(gear::bronze);
  for (int lean = -56; lean <= 56; lean += 28) fan += feather.rolled(lean);
  return fan;
}

Model spiked_crown(Material material, double height) {
  return torus({0, 0, 0.68}, 0.82, 0.16, material) +
         cone({0, 0.82, 0.68}, {0, 1, 0.75 + height}, 0.22, 0.03, material).around(7) +
         ball({0, 0.98, 0.72}, 0.15, gloss(0xe02030));
}

Model halo(Rgb light) { return torus({0, -0.2, 1.65}, 0.8, 0.09, glow(light), {0, 0.25, 1}); }

Model open_helm(Material material) {
  return ellipsoid({0, -0.02, 0.3}, {1.04, 1.06, 1}, material).clipped(above(0.42)) +
         torus({0, -0.02, 0.5}, 0.98, 0.1, material) + ellipsoid({0, -0.4, 0}, {1, 0.75, 0.8}, material);
}

Model war_helm(Material material) {
  return open_helm(material) + cone({0, 0, 1.15}, {0, 0, 1.95}, 0.24, 0, material) +
         limb({0, 1.06, 0.5}, {0, 1.1, -0.1}, 0.11, 0.09, material) +
         ellipsoid({0.85, 0.3, -0.15}, {0.2, 0.42, 0.68}, material).paired();
}

Model great_helm(Material material, Rgb eyes) {
  const Model slit =
      box({0, 1, 0.08}, {0.72, 0.7, 0.14}, gear::pitch) + box({0, 1, -0.35}, {0.11, 0.7, 0.45}, gear::pitch);
  Model helm = lathe({{1.02, -0.95}, {1.08, 0.4}, {0.92, 0.85}, {0.55, 1.15}, {0, 1.28}}, material).painted(slit);
  if (eyes != 0) helm += ellipsoid({0.4, 0.98, 0.08}, {0.19, 0.08, 0.1}, glow(eyes)).paired();
  return helm;
}

Model plume(Rgb color) {
  return curve({{{0, 0.3, 1.25}, 0.18}, {{0.1, 0.1, 1.9}, 0.38}, {{0.7, -0.5, 1.95}, 0.36}, {{1.25, -0.9, 1.1}, 0.1}},
               fur(color));
}

Model helm_wings(Material material) {
  return sheet({{0.85, 0.2}, {1.5, 0.5}, {1.35, 0.7}, {1.8, 1.1}, {1.5, 1.2}, {1.8, 2}, {1.05, 1.35}, {0.8, 0.8}}, 0.2,
               material, 0.15)
      .paired();
}

Model bull_horns(double size, Material material) {
  // The horn is modelled with its root at the origin, so that scaling lengthens it from there; it
  // is then moved to the temple and mirrored. At size 2 the tip goes from x 1.62 to 2.52 while the
  // root stays at 0.72.
  return curve({{{}, 0.29}, {{0.7, 0.1, 0.1}, 0.24}, {{1.05, 0.25, 0.6}, 0.15}, {{0.9, 0.35, 1.15}, 0.03}}, material)
      .scaled(size)
      .moved({0.72, 0, 0.55})
      .paired();
}

Model goat_horns(double size, Material material) {
  return curve({{{}, 0.24}, {{0.25, 0, 0.55}, 0.17}, {{0.18, -0.2, 1.15}, 0.03}}, material)
      .scaled(size)
      .moved({0.45, 0.25, 0.68})
      .paired();
}

Model ram_horns(Material material) {
  return curve({{{0.45, 0.2, 0.75}, 0.32},
                {{1.1, 0, 1.25}, 0.32},
                {{1.7, 0, 0.7}, 0.27},
                {{1.5, 0.3, -0.05}, 0.18},
                {{1.15, 0.7, 0.1}, 0.04}},
               material)
      .paired();
}

}  // namespace tarnwick::art
