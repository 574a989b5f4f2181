/*
 * Builds animal bodies and the body parts that other figures borrow: clawed feet, wings and fire.
 * quadruped derives its joints from the measures in Beast, blends and paints the trunk first, then
 * adds four legs and a head. Parts are modelled at the origin, and the caller scales and moves
 * them into place.
 */
#include "art/kits/beasts.h"

#include "art/kits/gear.h"

namespace tarnwick::art {
namespace {

Model standing_leg(const Beast& beast, double y, double stride, double haunch) {
  const double side = beast.girth * 0.65;
  // A haunch above 2 marks a hind leg: quadruped passes 2.3 for those and 1.7 for the front. Hind
  // knees bend forward by 0.07 and front ones back by 0.03. A new haunch value must stay on the
  // right side of 2.
  const double bend = haunch > 2 ? 0.07 : -0.03;
  const Vec3 foot{side + beast.sprawl, y + stride, beast.leg * 0.7};
  const Vec3 knee{side + beast.sprawl, y + bend + stride / 2, beast.height * 0.5 + beast.sprawl * 0.6};
  // Only the positive bend counts here, so a hind hock goes back by 0.07 and a front one stays
  // above the foot.
  const Vec3 hock{foot.x, foot.y - std::max(bend, 0.0), beast.height * 0.25};
  return limbs({{{side, y, beast.height - beast.girth * 0.15}, beast.leg * haunch},
                {knee, beast.leg * 1.15},
                {hock, beast.leg * 0.85},
                {foot, beast.leg * 0.85}},
               beast.coat) +
         clawed_foot(beast.leg * 1.15, beast.coat).moved(foot);
}

}  // namespace

Model quadruped(const Beast& beast, const Model& head) {
  const double reach = beast.half_length;
  const Vec3 shoulders{0, reach, beast.height};
  const Vec3 head_at = shoulders + beast.neck;
  const Model trunk = limb({0, -reach, beast.height}, shoulders, beast.girth * 0.85, beast.girth * 1.08, beast.coat) +
                      limb(shoulders, head_at, beast.girth * 0.95, beast.head_radius * 0.7, beast.coat);
  const Model bib = limb(shoulders + Vec3{0, beast.girth * 0.5, -beast.girth * 0.6},
                         head_at + Vec3{0, beast.head_radius * 0.5, -beast.head_radius * 0.7}, beast.girth * 0.8,
                         beast.head_radius * 0.6, beast.belly);
  // Blending and the belly colour apply to the trunk alone, since the legs are added later. Each
  // leg has its own stride, which keeps the far legs from hiding exactly behind the near ones.
  return trunk.blended(0.06).painted(bib) + standing_leg(beast, reach, 0.0, 1.7) +
         standing_leg(beast, reach, 0.1, 1.7).mirrored() + standing_leg(beast, -reach, -0.08, 2.3) +
         standing_leg(beast, -reach, 0.04, 2.3).mirrored() +
         head.pitched(-12).turned(-14).scaled(beast.head_radius).moved(head_at);
}

Model clawed_foot(double radius, Material material) {
  Model foot = ellipsoid({0, 0.4, 0}, {1, 1.3, 0.7}, material);
  for (const double side : {-0.6, 0.0, 0.6}) {
    // Claws start at y 1.3, inside the paw that ends at 1.7, and the outer two spread from x 0.6
    // to 0.84.
    foot += limb({side, 1.3, 0}, {side * 1.4, 2.1, -0.35}, 0.28, 0.08, gear::bone);
  }
  return foot.scaled(radius);
}

Model bat_wing(Material bones, Rgb membrane) {
  const Vec3 wrist{0.33, 0, 0.48};
  Model wing = sheet({{0, 0},
                      {0.16, 0.16},
                      {0.33, 0.48},
                      {0.58, 0.46},
                      {0.8, 0.26},
                      {0.66, 0.18},
                      {0.68, -0.08},
                      {0.52, 0},
                      {0.42, -0.24},
                      {0.28, -0.1},
                      {0.06, -0.2}},
                     0.016, cloth(membrane));
  // These joints repeat corners of the membrane's outline, as x and z. Move a corner and its bone
  // has to follow.
  wing += limbs({{{}, 0.04}, {{0.16, 0, 0.16}, 0.03}, {wrist, 0.03}, {{0.58, 0, 0.46}, 0.02}, {{0.8, 0, 0.26}, 0.01}},
                bones);
  for (const Vec3 tip : {Vec3{0.68, 0, -0.08}, Vec3{0.42, 0, -0.24}}) wing += limb(wrist, tip, 0.02, 0.012, bones);
  return wing + cone(wrist, wrist + Vec3{-0.04, 0, 0.13}, 0.026, 0, gear::bone);
}

Model feathered_wing(Material coverts, Material pinions) {
  constexpr int feathers = 9;
  const Vec3 wrist{0.34, 0, 0.42};
  const auto feather = [](double reach, Material material) {
    return ellipsoid({0, 0, reach / 2}, {0.052, 0.016, reach / 2}, material).turned(14);
  };
  Model wing =
      curve({{{0, 0.02, 0}, 0.05}, {{0.16, 0.02, 0.28}, 0.055}, {wrist, 0.045}, {{0.52, 0, 0.5}, 0.015}}, coverts);
  for (int i = 0; i < feathers; ++i) {
    // Runs from 0 to 1 in steps of 1/8. It needs at least two feathers, because one would divide
    // zero by zero.
    const double out = i / (feathers - 1.0);
    // The roots reach the wrist early: at i = 6, 0.75 * 1.4 is 1.05 and is capped at 1, so the
    // last three feathers fan out from one point.
    const Vec3 root = mix({0.06, 0, 0.12}, wrist, std::min(1.0, out * 1.4));
    // Goes from 175 degrees, almost straight down, through 147.5 halfway to 70, outwards and
    // slightly up.
    const double lean = 175 - 100 * out * out - 5 * out;
    wing += feather(0.38 + 0.16 * std::sin(out * 2.2), pinions).rolled(lean).moved(root);
    wing += feather(0.26, coverts).rolled(lean).moved(root + Vec3{0, 0.025, 0});
  }
  return wing;
}

Model blaze(Rgb outer, Rgb inner) {
  const auto tongues = [](Rgb color) {
    const Material fire = glow(color);
    return curve({{{0, 0, 0.22}, 0.24}, {{0.05, 0, 0.52}, 0.16}, {{-0.04, 0, 0.8}, 0.07}, {{0.04, 0, 1.05}, 0.01}},
                 fire) +
           curve({{{0.1, 0, 0.2}, 0.15}, {{0.27, 0, 0.42}, 0.08}, {{0.26, 0, 0.72}, 0.01}}, fire) +
           curve({{{-0.1, 0, 0.2}, 0.15}, {{-0.25, 0, 0.38}, 0.08}, {{-0.29, 0, 0.62}, 0.01}}, fire);
  };
  // Each smaller, brighter copy is shifted further along +y, or the outer flame would enclose and
  // hide it.
  return tongues(outer) + tongues(mix_rgb(outer, inner, 0.5)).scaled(0.75).moved({0, 0.12, 0.07}) +
         tongues(inner).scaled(0.48).moved({0, 0.24, 0.16});
}

}  // namespace tarnwick::art
