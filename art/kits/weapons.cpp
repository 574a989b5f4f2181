/*
 * Builds hand weapons, pole arms, bows and shields from thin sheets, limbs and cones. The Hafted
 * weapons, except the club, design a head around its own origin and hand it to headed(), which
 * scales it, sets it on the tip and adds the haft; the rest assemble themselves. Outlines are
 * lists of x and z corners in order round the edge, so a new corner has to go in at its place in
 * that round.
 */
#include "art/kits/weapons.h"

namespace tarnwick::art {
namespace {

constexpr double pole_butt = -0.7;

Model haft(const Hafted& style, double butt = -0.13) {
  return limb({0, 0, butt}, {0, 0, style.length}, 0.021, 0.021, style.haft) + ball({0, 0, butt}, 0.028, style.head);
}

Model headed(const Hafted& style, const Model& head, double butt = -0.13) {
  // The head is scaled about its own origin before it is moved, so it grows around the tip of the
  // haft, whose length and thickness do not change. At size 2 an axe's edge reaches x 0.41 instead
  // of 0.205.
  return haft(style, butt) + head.scaled(style.size).moved({0, 0, style.length});
}

Model axe_bit(Material material) {
  return sheet({{-0.03, -0.01},
                {0.07, 0},
                {0.16, 0.07},
                {0.2, -0.01},
                {0.205, -0.09},
                {0.18, -0.16},
                {0.13, -0.21},
                {0.08, -0.12},
                {-0.03, -0.1}},
               0.04, material, 0.035);
}

Model spear_point(Material material) {
  return sheet({{0, -0.04}, {0.052, 0.05}, {0, 0.25}, {-0.052, 0.05}}, 0.04, material, 0.045);
}

Model spiked_ball(Material material) {
  const Model spike = cone({0, 0, 0.05}, {0, 0, 0.135}, 0.03, 0, material);
  // Eleven spikes: one upright, four tilted by 55 degrees, four by 115 set between those, and two
  // at the sides by 100. None points straight down, where the haft of a morning star comes in.
  return ball({}, 0.075, material) + spike + spike.rolled(55).around(4) + spike.rolled(115).turned(45).around(4) +
         spike.rolled(100).paired();
}

std::vector<Corner> blade_outline(const Sword& style) {
  constexpr double root = 0.07;
  // Turns a share of the length and a share of the half breadth into a corner. The sweep grows
  // with the cube, so the lower blade stays nearly straight and the bend gathers at the point: a
  // sweep of 0.12 shifts the blade by 0.015 at half length and by 0.12 at the tip.
  const auto at = [&](double along, double side) {
    return Corner{side * style.width - style.sweep * along * along * along, root + style.length * along};
  };
  if (style.sweep == 0) return {at(0, 1), at(0.8, 0.9), at(1, 0), at(0.8, -0.9), at(0, -1)};
  return {at(0, 0.7),  at(0.35, 1),    at(0.62, 1.4), at(0.82, 1.1),
          at(1, -0.6), at(0.74, -0.8), at(0.4, -0.6), at(0, -0.7)};
}

}  // namespace

Model sword(const Sword& style) {
  const Model quillon = limb({0, 0, 0.065}, {style.guard, 0, 0.085}, 0.024, 0.018, style.hilt);
  return sheet(blade_outline(style), 0.036, style.blade, style.width) + quillon.paired() +
         limb({0, 0, -0.08}, {0, 0, 0.06}, 0.02, 0.02, gear::dark_leather) + ball({0, 0, -0.095}, 0.032, style.hilt);
}

Model dagger(Material blade, Material hilt) {
  return sword({.length = 0.27, .width = 0.034, .guard = 0.055, .blade = blade, .hilt = hilt});
}

Model axe(const Hafted& style) { return headed(style, axe_bit(style.head)); }

Model double_axe(const Hafted& style) {
  return headed(style, axe_bit(style.head).paired() + cone({}, {0, 0, 0.12}, 0.025, 0, style.head), -0.25);
}

Model war_hammer(const Hafted& style) {
  const Model face = box({0.1, 0, -0.04}, {0.03, 0.066, 0.076}, style.head, 0.014);
  return headed(style, box({0, 0, -0.04}, {0.1, 0.05, 0.06}, style.head, 0.01) + face.paired());
}

Model war_pick(const Hafted& style) {
  return headed(style,
                curve({{{-0.08, 0, -0.03}, 0.035}, {{0.08, 0, -0.02}, 0.034}, {{0.24, 0, -0.1}, 0.006}}, style.head));
}

Model mace(const Hafted& style) {
  // The profile touches the axis at x 0, so the six copies meet in the middle without a hole.
  const Model flange = sheet({{0, -0.13}, {0.095, -0.02}, {0.07, 0.04}, {0, 0.07}}, 0.026, style.head, 0.015);
  return headed(style, flange.around(6) + ball({0, 0, 0.07}, 0.025, style.head));
}

Model morning_star(const Hafted& style) { return headed(style, spiked_ball(style.head)); }

Model flail(const Hafted& style) {
  // The ball and its chain together form the head, so the size scales links, spacing and ball
  // alike and the chain still reaches from the tip of the haft to the ball.
  Model head = spiked_ball(style.head).scaled(0.85).moved({0.2, 0, -0.14});
  for (const Vec3 link : {Vec3{0.02, 0, 0.03}, Vec3{0.075, 0, 0.045}, Vec3{0.13, 0, 0.015}, Vec3{0.165, 0, -0.04}}) {
    head += torus(link, 0.023, 0.01, style.head, {0, 1, 0.3});
  }
  return headed(style, head);
}

Model club(const Hafted& style) {
  const double girth = 0.075 * style.size;
  const Model studs = cone({girth * 0.6, 0, 0}, {girth + 0.055, 0, 0.01}, 0.028, 0, style.head).around(4);
  // The limb ends one girth short of the length because its round end adds that much: by default
  // it stops at 0.475 and the wood tops out at 0.55. The wood is roughened before the studs join,
  // which leaves them smooth.
  return limb({0, 0, -0.1}, {0, 0, style.length - girth}, 0.022, girth, style.haft).roughened(0.007, 0.06) +
         studs.moved({0, 0, style.length - girth}) + studs.scaled(0.85).turned(40).moved({0, 0, style.length * 0.68});
}

Model spear(const Hafted& style) { return headed(style, spear_point(style.head), pole_butt); }

Model halberd(const Hafted& style) {
  const Model hook = cone({0, 0, -0.06}, {-0.14, 0, -0.09}, 0.032, 0, style.head);
  return headed(style, spear_point(style.head) + axe_bit(style.head).moved({0, 0, -0.02}) + hook, pole_butt);
}

Model trident(const Hafted& style) {
  const Model tine = curve({{{}, 0.02}, {{0.085, 0, 0.04}, 0.019}, {{0.1, 0, 0.22}, 0.008}}, style.head);
  return headed(style, tine.paired() + limb({}, {0, 0, 0.27}, 0.021, 0.008, style.head), pole_butt);
}

Model scythe(const Hafted& style) {
  const Model blade =
      sheet({{-0.04, 0.04}, {0.14, 0.06}, {0.3, -0.01}, {0.43, -0.2}, {0.26, -0.09}, {0.12, -0.05}, {-0.02, -0.06}},
            0.03, style.head, 0.04);
  return headed(style, blade, pole_butt);
}

Model staff(const Model& finial, Material shaft, double length) {
  // The finial needs its base at the origin, as set_stone() has it; it is moved to the tip but not
  // scaled.
  return limb({0, 0, pole_butt}, {0, 0, length}, 0.019, 0.026, shaft) + finial.moved({0, 0, length});
}

Model set_stone(Rgb light, Material prongs) {
  const Model prong = curve({{{}, 0.024}, {{0.085, 0, 0.07}, 0.018}, {{0.055, 0, 0.18}, 0.008}}, prongs);
  return prong.paired() + ball({0, 0, 0.1}, 0.058, glow(light));
}

Model bow(double half_height, Material limb_material) {
  const double depth = half_height * 0.36;
  const Model arm = curve({{{}, 0.026},
                           {{-depth * 0.2, 0, half_height * 0.45}, 0.023},
                           {{-depth * 0.9, 0, half_height * 0.88}, 0.016},
                           {{-depth * 0.8, 0, half_height * 1.04}, 0.012}},
                          limb_material);
  const Vec3 nock{-depth * 0.95, 0, half_height * 0.9};
  // The lower arm is a mirror image in z, which paired() cannot give because it mirrors in x. The
  // string runs straight between the nocks: for a half height of 0.45 it lies at x -0.154, from z
  // 0.405 to -0.405.
  return arm + arm.stretched({1, 1, -1}) + limb(nock, times(nock, {1, 1, -1}), 0.006, 0.006, plain(0xe8e0c8));
}

Model crossbow(Material stock, Material prod) {
  const Vec3 tip{0.23, 0, 0.23};
  const Model half = curve({{{0, 0, 0.33}, 0.022}, {{0.12, 0, 0.31}, 0.019}, {tip, 0.012}}, prod) +
                     limb(tip, {0, 0.02, 0.1}, 0.006, 0.006, plain(0xe8e0c8));
  return box({0, 0, 0.1}, {0.028, 0.026, 0.27}, stock, 0.012) + half.paired() +
         cone({0, 0.03, 0.34}, {0, 0.03, 0.45}, 0.026, 0, prod);
}

Model round_shield(Material face, Material rim, double radius) {
  return ellipsoid({}, {radius, 0.045, radius}, face) + torus({}, radius, 0.018, rim, {0, 1, 0}) +
         ball({0, 0.03, 0}, radius * 0.27, rim);
}

Model kite_shield(Material face, Material device, Material rim) {
  const std::vector<Corner> outline{{0, 0.24},  {0.18, 0.2},    {0.18, 0},  {0.12, -0.17},
                                    {0, -0.29}, {-0.12, -0.17}, {-0.18, 0}, {-0.18, 0.2}};
  const Model cross = box({}, {0.028, 1, 1}, device) + box({0, 0, 0.06}, {1, 1, 0.028}, device);
  // One outline serves twice: the smaller face is moved 0.012 forward, and the full-size sheet
  // shows round it as a border. The cross is painted after the scaling, which keeps its bars at a
  // half width of 0.028.
  return sheet(outline, 0.04, rim, 0.015) + sheet(outline, 0.04, face).scaled(0.83).painted(cross).moved({0, 0.012, 0});
}

Model tower_shield(Material face, Material rim) {
  const Model bands = box({0, 0.025, -0.19}, {0.17, 0.014, 0.018}, rim, 0.008).repeated(2, {0, 0, 0.38});
  return box({}, {0.19, 0.02, 0.3}, rim, 0.02) + box({0, 0.012, 0}, {0.16, 0.02, 0.27}, face, 0.02) + bands +
         ball({0, 0.02, 0}, 0.055, rim) + cone({}, {0, 0.16, 0}, 0.04, 0, rim);
}

}  // namespace tarnwick::art
