/*
 * Sculpts four-legged beasts and one upright wolf. A quadruped starts as a set of body measures,
 * gets a head, tail and other extras in the same coordinates, and is then scaled and turned as one
 * piece. Registration binds colours and sizes in small functions, so those beasts are sculpted
 * when their picture is made; the upright wolf is a figure put together at once, and only its
 * model waits.
 */
#include "art/creatures/bestiary.h"
#include "art/kits/beasts.h"
#include "art/kits/headgear.h"
#include "art/kits/heads.h"

namespace tarnwick::art {
namespace {

using namespace gear;

/// Beasts are seen a little more from the side than the map's axes would show them.
constexpr double side_on = 10;

// Size scales the finished sum and not the measures below, so proportions hold: at size 1.2 the
// height of 0.17 becomes 0.204.
Model rat(Rgb color, double size) {
  constexpr Material pink = plain(0xe09c94);
  const Beast body{.coat = fur(color),
                   .belly = fur(lighter(color)),
                   .half_length = 0.1,
                   .height = 0.17,
                   .girth = 0.125,
                   .leg = 0.024,
                   .neck = {0, 0.16, 0.04},
                   .head_radius = 0.1};
  // Ear and whisker for one side, mirrored by paired() below. They are measured on the scale of
  // the head, not of the body, which is only 0.17 high.
  const Model side = ellipsoid({0.72, -0.15, 0.85}, {0.5, 0.16, 0.55}, pink) +
                     limb({0.2, 1.5, -0.1}, {1.2, 1.5, 0.1}, 0.04, 0.03, bone);
  // The ear is left empty because the rat's round ears come from side.
  const Model head = animal_head({.coat = body.coat,
                                  .pale = body.belly,
                                  .length = 1,
                                  .girth = 0.42,
                                  .ear = {},
                                  .eyes = 0xff3020,
                                  .nose = pink,
                                  .gape = 0.1});
  // The ball fills out the rump. The tail leaves the body at y -0.2, swings back to -0.38 and
  // curls round to end at -0.2 again, which keeps the picture short.
  return (quadruped(body, head + side.paired()) + ball({0, -0.07, 0.2}, 0.145, body.coat) +
          curve({{{0, -0.2, 0.15}, 0.028},
                 {{0.05, -0.38, 0.05}, 0.022},
                 {{0.24, -0.38, 0.03}, 0.016},
                 {{0.34, -0.2, 0.05}, 0.008}},
                pink))
      .scaled(size)
      .turned(side_on);
}

Model wolf() {
  const Beast body{.coat = fur(0x8c9098),
                   .belly = fur(0xece8e0),
                   .half_length = 0.23,
                   .height = 0.48,
                   .girth = 0.155,
                   .leg = 0.043,
                   .neck = {0, 0.17, 0.24},
                   .head_radius = 0.16};
  // Roughened on its own before it joins the body, so only the ruff looks shaggy.
  const Model ruff = ellipsoid({0, 0.24, 0.6}, {0.19, 0.16, 0.19}, fur(0x70747e)).roughened(0.025, 0.05);
  // The painting ball colours the tail where the two overlap. Its centre lies about 0.03 from the
  // tail's last joint, while the thick middle joint is 0.24 away, beyond the ball's radius of
  // 0.12, so just the tip turns pale. Move the tail and the ball must move with it.
  return (quadruped(body, animal_head({.coat = body.coat, .pale = body.belly, .gape = 0.22})) + ruff +
          curve({{{0, -0.33, 0.52}, 0.04}, {{0, -0.5, 0.5}, 0.075}, {{0.04, -0.66, 0.36}, 0.02}}, body.coat)
              .painted(ball({0.04, -0.68, 0.34}, 0.12, body.belly)))
      .scaled(1.18)
      .turned(side_on);
}

Model gryphon(Rgb pelt, Rgb wing_color, Rgb head_color, double size) {
  const Beast body{.coat = fur(pelt),
                   .belly = fur(head_color),
                   .half_length = 0.26,
                   .height = 0.5,
                   .girth = 0.19,
                   .leg = 0.056,
                   .neck = {0, 0.15, 0.38},
                   .head_radius = 0.16};
  // One wing, shifted 0.08 off the middle so that the mirrored copy does not start from the same
  // spot.
  const Model wing = feathered_wing(plain(wing_color), plain(darker(wing_color, 0.3)))
                         .scaled(1.1)
                         .rolled(-18)
                         .turned(-12)
                         .moved({0.08, 0, 0});
  // Bridges body and head, narrowing from 0.18 to 0.125 on the way up, in the pale colour that
  // belly and head share.
  const Model ruff = limb({0, 0.31, 0.58}, {0, 0.39, 0.8}, 0.18, 0.125, body.belly).roughened(0.018, 0.05);
  const Model tail =
      curve({{{0, -0.38, 0.52}, 0.035}, {{0.05, -0.56, 0.36}, 0.026}, {{0.16, -0.68, 0.45}, 0.022}}, body.coat) +
      ball({0.17, -0.69, 0.49}, 0.055, fur(darker(pelt, 0.5)));
  // Order matters around paired(): the wing's earlier roll and turn are mirrored, so the two sides
  // match, while the turn of -30 after it swings both wings the same way. The shift to height 0.66
  // then seats the pair on the back.
  return (quadruped(body, eagle_head(head_color, 0xf0b830).turned(8)) + ruff + tail +
          wing.paired().turned(-30).moved({0, 0.08, 0.66}))
      .scaled(size)
      .turned(side_on);
}

Model basilisk(Rgb color, Rgb spines, Rgb eyes, double size) {
  const Beast body{.coat = scales(color),
                   .belly = scales(mix_rgb(color, 0xf8e8b0, 0.65)),
                   .half_length = 0.22,
                   .height = 0.27,
                   .girth = 0.17,
                   .leg = 0.048,
                   .sprawl = 0.16,
                   .neck = {0, 0.17, 0.36},
                   .head_radius = 0.175};
  Model head = animal_head({.coat = body.coat,
                            .pale = body.belly,
                            .length = 1.15,
                            .girth = 0.58,
                            .ear = {},
                            .eyes = eyes,
                            .nose = body.coat,
                            .gape = 0.5});
  // Seven spines from -90 to 90 in steps of 30 make a half circle over the top of the head. Each
  // is drawn upright and then rolled into place.
  for (int lean = -90; lean <= 90; lean += 30)
    head += limb({0, -0.3, 0.6}, {0, -0.7, 1.65}, 0.3, 0.04, plain(spines)).rolled(lean);
  Model back = curve(
      {{{0, -0.25, 0.27}, 0.14}, {{0.03, -0.52, 0.16}, 0.1}, {{0.26, -0.64, 0.09}, 0.06}, {{0.48, -0.46, 0.1}, 0.012}},
      body.coat);
  // Ridge along the back: roots step 0.11 backwards and drop with the square of i, slowly over the
  // back and faster towards the tail. The last, i = 6, stands at y -0.5 and height 0.237, just
  // under the top of the tail there, and is 0.128 tall against 0.2 for the first. A change to the
  // tail's curve needs new numbers here.
  for (int i = 0; i < 7; ++i) {
    const Vec3 root{0, 0.16 - 0.11 * i, 0.41 - 0.0048 * i * i};
    back += cone(root, root + Vec3{0, -0.05, 0.2 - 0.012 * i}, 0.05, 0, plain(spines));
  }
  // The shift forward comes before the scaling and grows with it: at size 1.3 it is 0.078.
  return (quadruped(body, head) + back).moved({0, 0.06, 0}).scaled(size).turned(side_on);
}

// Uses the two-legged Figure with an animal's head in place of a person's. The hands hold empty
// models, so right and left serve only to set the poses of the arms.
Figure werewolf() {
  constexpr Build build{.size = 1.2,
                        .chest = 0.25,
                        .belly = 0.14,
                        .arm = 0.068,
                        .leg = 0.076,
                        .head = 0.17,
                        .reach = 1.2,
                        .stoop = 0.11,
                        .glance = 20,
                        .feet = Feet::Clawed};
  constexpr Material coat = fur(0x80685c);
  constexpr Material pale = fur(0xc8b8a4);
  return Figure{build, coat, animal_head({.coat = coat, .pale = pale, .eyes = 0xff3820, .gape = 0.5})}
      .pale_belly(pale)
      .hat(crest(fur(0x483830), 0.5))
      .trousers(cloth(0x505878))
      .tail(coat, 0.075)
      .right({}, Pose::Raised)
      .left({}, Pose::Ready);
}

}  // namespace

void add_animals(Bestiary& bestiary) {
  // The beasts with parameters need a lambda to bind them, as add takes a function without
  // arguments.
  bestiary.add("rat01", [] { return rat(0x84644c, 1); });
  bestiary.add("rat02", [] { return rat(0x88888c, 1.05); });
  bestiary.add("rat03", [] { return rat(0x443c40, 1.2); });
  bestiary.add("rat04", [] { return rat(0xe4dcd0, 0.95); });
  bestiary.add("wolf01", wolf);
  // Called here, unlike wolf above: the Figure it returns selects the other add, which keeps the
  // figure and asks for its model later.
  bestiary.add("wolf03", werewolf());
  bestiary.add("gryphon01", [] { return gryphon(0xd0a058, 0x9c6c3c, 0xf4f0e8, 1.05); });
  bestiary.add("gryphon02", [] { return gryphon(0xa85030, 0xd03c28, 0xf0c890, 1.12); });
  bestiary.add("gryphon03", [] { return gryphon(0x8c8884, 0xc8ccd8, 0xf0f0f4, 1.25); });
  bestiary.add("basiliskbrown", [] { return basilisk(0x9c7040, 0xe4d0a0, 0xffe030, 1.15); });
  bestiary.add("basiliskgreen", [] { return basilisk(0x409c48, 0xe8d040, 0xff5020, 1.2); });
  bestiary.add("basiliskred", [] { return basilisk(0xc83424, 0x382428, 0xffe030, 1.25); });
  bestiary.add("basilisksilver", [] { return basilisk(0xc0ccdc, 0x50a0e8, 0x40e0ff, 1.3); });
}

}  // namespace tarnwick::art
