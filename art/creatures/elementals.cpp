/*
 * Sculpts the four elementals. Air, fire and water grow from one shared trunk with raised arms,
 * each in its own material, while earth is piled up from separate boulders. Details such as
 * flames, spray and eyes are placed by absolute coordinates that match the trunk's hands and head,
 * so a change to the trunk must be carried through to them. Each model is turned to the camera as
 * its last step.
 */
#include "art/creatures/bestiary.h"
#include "art/kits/beasts.h"
#include "art/model/noise.h"

namespace tarnwick::art {
namespace {

// The eye is slanted while still at the origin, so it tilts about its own centre. Then it moves
// 0.06 aside, is mirrored, which makes the slants symmetrical, and only then goes to its place on
// the face.
Model glaring_eyes(Vec3 between, Material material) {
  return ellipsoid({}, {0.045, 0.025, 0.022}, material).rolled(-22).moved({0.06, 0, 0}).paired().moved(between);
}

/// A trunk that rises from a point, with a head at height 1.3 and both arms lifted.
Model risen_spirit(Material material) {
  // From the shoulder the arm dips to an elbow at height 0.9 and rises to a hand at {0.53, 0.12,
  // 1.08}. The fire and water elementals put flames and spouts on that spot.
  const Model arm = curve({{{0.18, 0, 1.04}, 0.12}, {{0.4, 0.04, 0.9}, 0.08}, {{0.53, 0.12, 1.08}, 0.09}}, material);
  return curve({{{0, 0, 0.1}, 0.1}, {{0.06, 0, 0.45}, 0.12}, {{-0.02, 0, 0.72}, 0.17}, {{0, 0, 0.98}, 0.23}},
               material) +
         ball({0, 0.06, 1.3}, 0.15, material) + arm.paired();
}

Model spiral(Material material, double turns, double height, double top_radius, double thickness) {
  std::vector<Joint> joints;
  const int steps = static_cast<int>(turns * 12);
  for (int i = 0; i <= steps; ++i) {
    const double up = static_cast<double>(i) / steps;
    const double radius = std::lerp(0.05, top_radius, up);
    // The sine of up * 6 sways the axis sideways so the coil is not a perfect cone. Thickness
    // starts at half, is full about halfway up and ends near 0.57 of the given value.
    joints.push_back({{radius * std::cos(radians(30 * i)) + 0.05 * std::sin(up * 6), radius * std::sin(radians(30 * i)),
                       0.04 + height * up},
                      thickness * (0.5 + 0.5 * std::sin(up * 3))});
  }
  return limbs(joints, material);
}

Model air() {
  // x swings between 0.55 and 0.66 as the bolt climbs from just above the hand, thinning to a
  // point.
  const Model bolt = limbs({{{0.55, 0.14, 1.14}, 0.022},
                            {{0.66, 0.14, 1.3}, 0.02},
                            {{0.55, 0.14, 1.34}, 0.018},
                            {{0.66, 0.14, 1.56}, 0.006}},
                           glow(0xfff080));
  // The box spans heights 0.7 to 2.7, so clipping removes the trunk below 0.7. The glass cone
  // takes its place and reaches up to 0.8, which overlaps the cloud and hides the cut.
  const Model cloud = risen_spirit(plain(0xc4d4e8)).clipped(box({0, 0, 1.7}, {1, 1, 1}, {})).roughened(0.025, 0.08);
  // The head, of radius 0.15 and centred at y 0.06, reaches forward to 0.21, so eyes at that depth
  // show on its surface.
  return (cloud + cone({0, 0, 0.05}, {0, 0, 0.8}, 0.02, 0.22, glass(0xc0d8f0, 0.5)) +
          spiral(plain(0xf0f8ff), 5, 0.82, 0.33, 0.034) + bolt.paired() + glaring_eyes({0, 0.21, 1.37}, glow(0x2890ff)))
      .facing_camera();
}

Model earth() {
  constexpr Material rock = stone(0x94806c, 2);
  // Roll and turn happen at the origin, before the move, so a tilted boulder stays centred on the
  // point given.
  const auto boulder = [&](Vec3 at, Vec3 half, double tilt) {
    return box({}, half, rock, half.x * 0.55).rolled(tilt).turned(tilt).moved(at);
  };
  // Foot, leg, shoulder, arm and fist of one side. Mirrored and joined by belly, chest and head,
  // they make thirteen boulders.
  const Model side =
      boulder({0.2, 0.03, 0.13}, {0.15, 0.17, 0.14}, 0) + boulder({0.17, 0, 0.4}, {0.13, 0.13, 0.16}, -12) +
      boulder({0.42, 0, 1.14}, {0.19, 0.18, 0.17}, 25) + boulder({0.54, 0.03, 0.84}, {0.12, 0.12, 0.17}, -12) +
      boulder({0.58, 0.12, 0.5}, {0.17, 0.17, 0.2}, 10);
  const Model body = side.paired() + boulder({0, 0, 0.64}, {0.21, 0.17, 0.16}, 5) +
                     boulder({0, 0, 1}, {0.32, 0.23, 0.26}, -4) + boulder({0, 0.16, 1.32}, {0.145, 0.14, 0.14}, 0);
  // Not added to the model but used as paint: body turns green where these ellipsoids overlap it,
  // on one shoulder and low on the other side.
  const Model moss = ellipsoid({0.4, -0.02, 1.34}, {0.2, 0.2, 0.1}, leaf(0x5c8838)) +
                     ellipsoid({-0.2, 0.1, 0.28}, {0.15, 0.2, 0.06}, leaf(0x5c8838));
  Model crystals;
  // Each crystal leans about its own base and is then moved, so all three sprout from one point on
  // the shoulder without moss.
  for (const double lean : {-50, -22, 5})
    crystals += cone({}, {0, 0, 0.34}, 0.07, 0.01, gloss(0xf0a030)).rolled(lean).moved({-0.4, -0.03, 1.2});
  return (body.roughened(0.018, 0.09).painted(moss) + crystals + glaring_eyes({0, 0.31, 1.36}, glow(0xffb020)))
      .turned(8)
      .facing_camera();
}

Model fire() {
  // Serves as paint on the trunk, giving the chest a brighter glow without changing its shape.
  const Model molten = ellipsoid({0, 0.2, 0.95}, {0.26, 0.2, 0.3}, glow(0xff8818));
  Model crust;
  for (const Vec3 at : {Vec3{0.11, 0.15, 1.04}, Vec3{0.27, 0.04, 1.1}, Vec3{0.08, 0.13, 0.85}, Vec3{0.05, 0.11, 0.69},
                        Vec3{0.45, 0.1, 0.93}}) {
    // Radius follows height: 0.11 for the lump at 1.1, but 0.069 for the one at 0.69, so the crust
    // gets finer towards the waist.
    crust += ball(at, at.z * 0.1, stone(0x442420, 3)).paired();
  }
  crust += ellipsoid({0, 0.09, 1.31}, {0.14, 0.15, 0.16}, stone(0x442420, 3));
  // Head and base flames lie on the middle line and stand alone; those at hand and shoulder are
  // mirrored.
  const Model flames =
      blaze().scaled(0.66).moved({0, -0.14, 1.16}) + blaze().stretched({1.25, 0.7, 0.8}).moved({0, 0, -0.05}) +
      (blaze().scaled(0.44).moved({0.53, 0.13, 1}) + blaze().scaled(0.42).rolled(20).moved({0.24, -0.12, 1.02}))
          .paired();
  // Depths are fitted to the crust of the head, whose surface at height 1.38 lies at y 0.225. Set
  // further back, the eyes would sink into it.
  const Model face =
      glaring_eyes({0, 0.225, 1.38}, glow(0xfff080)) + ellipsoid({0, 0.235, 1.28}, {0.06, 0.02, 0.028}, glow(0xff9020));
  return (risen_spirit(glow(0xd83408)).painted(molten) + crust.roughened(0.012, 0.05) + flames + face).facing_camera();
}

Model water() {
  constexpr Material sea = gloss(0x2078c0);
  constexpr Material shallows = gloss(0x60c8f0);
  constexpr Material foam = plain(0xe0f4ff);
  // Rises to 0.28 and curls over to 0.2. The ball paints the curl as foam.
  const Model breaker =
      curve({{{0.2, 0, 0}, 0.14}, {{0.36, 0, 0.18}, 0.09}, {{0.47, 0, 0.28}, 0.055}, {{0.55, 0, 0.2}, 0.02}}, shallows)
          .painted(ball({0.54, 0, 0.32}, 0.14, foam));
  // Three breakers at different turns, one of them smaller, become six round the base once
  // mirrored.
  Model spray = (breaker + breaker.scaled(0.7).turned(45) + breaker.turned(-50)).paired() +
                spiral(shallows, 2.2, 0.85, 0.25, 0.032);
  for (int i = -2; i <= 2; ++i) {
    const Model spout =
        limb({0, 0, 0.1}, {0, -0.04, 0.27}, 0.055, 0.014, shallows) + ball({0, -0.04, 0.34}, 0.02, foam);
    // Five spouts fan from -60 to 60 on top of the head. Smaller ones fan from -35 to 65 on one
    // hand and are mirrored to the other.
    spray += spout.rolled(30 * i).moved({0, 0.03, 1.3}) +
             spout.scaled(0.7).rolled(15 + 25 * i).moved({0.53, 0.12, 1.08}).paired();
  }
  // The flat ellipsoid forms a pool that covers the trunk's lower end at height 0.1. Blending
  // comes first, so the ripples run over one joined surface.
  const Model body = (risen_spirit(sea) + ellipsoid({}, {0.3, 0.3, 0.2}, sea)).blended(0.02).roughened(0.014, 0.08);
  const Model face = glaring_eyes({0, 0.225, 1.37}, glow(0xe0ffff)) +
                     ellipsoid({0, 0.21, 1.27}, {0.06, 0.025, 0.035}, plain(0x082848));
  return (body + spray + face).facing_camera();
}

}  // namespace

void add_elementals(Bestiary& bestiary) {
  bestiary.add("elementalair", air);
  bestiary.add("elementalearth", earth);
  bestiary.add("elementalfire", fire);
  bestiary.add("elementalwater", water);
}

}  // namespace tarnwick::art
