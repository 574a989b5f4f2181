/*
 * Builds four otherworldly creatures and registers them under fixed string keys through
 * add_extraplanars. Three start from person(), which supplies body and face, and chained calls
 * then add hat, clothing and hand items. The fourth has no body and is a bare Model. Everything
 * except add_extraplanars has internal linkage.
 */
#include "art/creatures/bestiary.h"
#include "art/creatures/peoples.h"
#include "art/kits/beasts.h"
#include "art/kits/headgear.h"
#include "art/kits/weapons.h"
#include "art/model/noise.h"

namespace tarnwick::art {
namespace {

using namespace gear;

Figure dark_angel() {
  return person({.skin = 0xb8b4cc, .brows = 0x181420, .eyes = 0xc070ff, .scowl = 1}, builds::man.times(1.25))
      .hat(long_hair(0x201c2c) + halo(0xa050ff))
      .robe(0x302c44, 0x8048c0)
      .breastplate(black_iron)
      .pauldrons(iron)
      .wings(feathered_wing(gloss(0x48445c), gloss(0x302c40)))
      .right(sword({.length = 0.7, .blade = glow(0xb080ff), .hilt = black_iron}));
}

Figure fire_angel() {
  return person({.skin = 0xf0b070, .brows = 0x902810, .eyes = 0xffffc0, .scowl = 1}, builds::man.times(1.25))
      .hat(blaze().scaled(2.7).moved({0, -0.55, 0.1}))
      .robe(0xb02818, 0xffc040)
      .breastplate(gold)
      .pauldrons(gold)
      .wings(feathered_wing(plain(0xffb830), glow(0xe84810)))
      .right(sword({.length = 0.7, .blade = glow(0xffc040)}))
      .left(spell_light(0xff5018), Pose::Cast);
}

Figure force() {
  constexpr Rgb storm = 0x80e0ff;
  // Five joints whose x swings between about 0.07 and -0.04 while y stays 0 give a flat zigzag.
  // The radius grows from 0.006 at the tips to 0.026 in the middle.
  const Model bolt = limbs({{{0.06, 0, -0.3}, 0.006},
                            {{-0.04, 0, -0.08}, 0.022},
                            {{0.06, 0, 0.1}, 0.026},
                            {{-0.04, 0, 0.18}, 0.022},
                            {{0.07, 0, 0.48}, 0.006}},
                           glow(storm));
  return person({.skin = 0x90b0d8, .brows = 0xffffff, .eyes = 0xe0ffff, .scowl = 1}, builds::burly.times(1.42))
      .hat(beard(0xf0f8ff, 1) + open_helm() + helm_wings(gold))
      .plate(metal(0x88a8e0))
      .pauldrons(gold)
      .cape(0x283c90)
      .right(war_hammer({.length = 0.42, .size = 1.55}) + ball({0, 0.07, 0.36}, 0.04, glow(storm)), Pose::Raised)
      .left(bolt, Pose::Cast);
}

Model hungry_void() {
  constexpr Material nothing = cloth(0x0c0814);
  Model hole = ball({}, 0.3, nothing) + torus({}, 0.31, 0.02, glow(0xd0a0ff), {0, 1, 0});
  // Only the dark curve is lowered by 0.1, because the member call binds before the plus sign; the
  // glowing curve keeps its own coordinates.
  const Model arm =
      curve({{{0.24, 0, 0}, 0.1}, {{0.4, 0, 0.18}, 0.07}, {{0.38, 0, 0.42}, 0.04}, {{0.2, 0, 0.6}, 0.008}},
            cloth(0x281844))
          .moved({0, -0.1, 0}) +
      curve({{{0.33, 0, -0.06}, 0.018}, {{0.48, 0, 0.16}, 0.016}, {{0.44, 0, 0.42}, 0.006}}, glow(0x8840f0));
  // Seven copies at steps of 360/7, about 51.4 degrees, close the ring without a duplicate, as i
  // stops at 6.
  for (int i = 0; i < 7; ++i) {
    hole += (arm + ball({0.12 + 0.13 * scatter(i), 0.26, 0}, 0.008, glow(0xffffff))).rolled(i * 360.0 / 7);
  }
  return hole.pitched(-30).moved({0, 0, 0.8}).facing_camera();
}

}  // namespace

void add_extraplanars(Bestiary& bestiary) {
  bestiary.add("angeldark", dark_angel());
  bestiary.add("angelfire", fire_angel());
  bestiary.add("thor01", force());
  // The function itself is passed here, not its result, unlike the three figures above.
  bestiary.add("void", hungry_void);
}

}  // namespace tarnwick::art
