/*
 * Builds skeletons, vampires, a zombie and ghosts, and registers them under fixed names. The
 * skeletons grow out of one shared base figure whose size, eye colour and bone colour are the
 * knobs that set ranks apart, and the registrations then chain armour and weapons onto it. Most
 * entries hand over a Figure, but the ghosts hand over a callable that builds the figure, turns it
 * into a single model and makes that translucent. One public function runs the groups, and
 * everything else is private to this source.
 */
#include "art/creatures/bestiary.h"
#include "art/creatures/peoples.h"
#include "art/kits/beasts.h"
#include "art/kits/headgear.h"
#include "art/kits/weapons.h"

namespace tarnwick::art {
namespace {

using namespace gear;

constexpr Rgb old_bone = 0xc8b888;
// The default eye colour of a skeleton, so a plain call to skeleton() gets it.
constexpr Rgb ember = 0xff4020;
// Marks the stronger skeletons: the armoured ones of size 1.24 and skellord06 pass it in place of
// the default. The first ghost and the spectre use it for their eyes too.
constexpr Rgb frost = 0x60d0ff;

// The colour goes to both the body and the skull, so that the two match. Arguments are positional:
// to change only the bone colour, a caller must also spell out the size and eyes, as skel09 does
// with 1 and ember. The sizes used here run from 0.92 for skel01 to 1.34 for skellord06.
Figure skeleton(double size = 1, Rgb eyes = ember, Rgb color = bone.color) {
  return {Build{.size = size, .chest = 0.17, .belly = 0.115, .arm = 0.044, .leg = 0.054, .bony = true}, plain(color),
          skull_head(eyes, color)};
}

Model rusty_sword(double length = 0.5) { return sword({.length = length, .blade = rust, .hilt = iron}); }
// Only the paint varies. The rust and the 0.18 are fixed here, so a change to either reaches every
// common skeleton that carries one of these shields.
Model old_shield(Rgb paint) { return round_shield(planks(paint, 2), rust, 0.18); }

void add_common_skeletons(Bestiary& bestiary) {
  // The weakest look of the set: smaller than the default, with dull eyes and yellowed bone. The
  // empty model given to the left hand means that it holds nothing, and the call is there for the
  // pose.
  bestiary.add("skel01", skeleton(0.92, 0xc09030, old_bone)
                             .loincloth(cloth(0x686050))
                             .right(club({.length = 0.42, .size = 0.7, .head = bone, .haft = bone}))
                             .left({}, Pose::Grope));
  bestiary.add("skel02", skeleton().right(rusty_sword()).left(old_shield(0x846444)));
  bestiary.add("skel03", skeleton().loincloth(cloth(0x783028)).right(axe({.head = rust})).left(old_shield(0x783028)));
  bestiary.add("skel04",
               skeleton().hat(open_helm(rust)).right(spear({.head = iron}), Pose::Planted).left(old_shield(0x486078)));
  bestiary.add("skel05", skeleton()
                             .hat(headband(cloth(0xa82828)))
                             .baldric(leather)
                             .boots()
                             .right(sword({.sweep = 0.12, .blade = iron, .hilt = rust}), Pose::Raised));
  bestiary.add("skel06", skeleton()
                             .hat(hood(0x585848))
                             .loincloth(cloth(0x585848))
                             .right(mace({.length = 0.46, .head = iron}))
                             .left(old_shield(0x586840)));
  bestiary.add(
      "skel08",
      skeleton().hat(brimmed_hat(rust, 1.35)).pauldrons(leather).right(halberd({.head = rust}), Pose::Planted));
  bestiary.add("skel09", skeleton(1, ember, old_bone)
                             .cape(0x484058)
                             .right(flail({.length = 0.42, .head = iron}))
                             .left(old_shield(0x584870)));
  bestiary.add("skel10", skeleton()
                             .loincloth(leather)
                             .gloves()
                             .right(war_pick({.length = 0.45, .head = iron}), Pose::Raised)
                             .left(dagger(rust, iron), Pose::Low));
}

// Two tiers share this group. Numbers 07, 11 and 12 have size 1.05 and the default eyes, while 13
// to 15 have size 1.24 and frost eyes. Number 07 is registered here because of its armour, which
// is why the common group goes from 06 to 08.
void add_armored_skeletons(Bestiary& bestiary) {
  bestiary.add("skel07", skeleton(1.05)
                             .hat(war_helm(iron))
                             .breastplate(iron)
                             .loincloth(chain)
                             .pauldrons(iron)
                             .right(sword({.hilt = iron}))
                             .left(kite_shield(plain(0x782820), bone, iron)));
  bestiary.add("skel11", skeleton(1.05)
                             .hat(open_helm(iron))
                             .jerkin(chain)
                             .loincloth(chain)
                             .tabard(0x385070, 0xd8d0b8)
                             .boots(iron)
                             .right(axe({.size = 1.15}), Pose::Raised)
                             .left(round_shield(plain(0x385070))));
  bestiary.add("skel12", skeleton(1.05)
                             .hat(open_helm(bronze) + crest(fur(0x982820)))
                             .breastplate(bronze)
                             .loincloth(cloth(0x782820))
                             .boots(bronze)
                             .right(spear({.head = bronze}), Pose::Planted)
                             .left(tower_shield(plain(0x486048), bronze).scaled(0.9)));
  bestiary.add("skel13", skeleton(1.24, frost)
                             .hat(open_helm(black_iron) + bull_horns())
                             .spiked_pauldrons(black_iron)
                             .loincloth(cloth(0x303848))
                             .boots(black_iron)
                             .right(double_axe())
                             .left(round_shield(plain(0x303848))));
  bestiary.add("skel14", skeleton(1.24, frost)
                             .hat(war_helm(black_iron))
                             .breastplate(black_iron)
                             .spiked_pauldrons(black_iron)
                             .loincloth(chain)
                             .cape(0x602028)
                             .right(sword({.length = 0.68, .width = 0.055, .hilt = iron}))
                             .left(kite_shield(plain(0x282430), bone, iron)));
  bestiary.add("skel15", skeleton(1.24, frost)
                             .hat(ram_horns(plain(0x786850)))
                             .mantle(fur(0x585048))
                             .loincloth(fur(0x585048))
                             .gloves(black_iron)
                             .boots(black_iron)
                             .right(morning_star({.length = 0.45, .size = 1.2}), Pose::Raised)
                             .left(tower_shield(black_iron).scaled(0.9)));
}

// The skeletal lords start from skeleton(), so changes to its proportions reach them. The vampires
// start from vampire() and a stock build enlarged by times(), for example 1.08 for the plainest of
// them, and are not affected.
void add_undead_lords(Bestiary& bestiary) {
  bestiary.add("skellord06", skeleton(1.34, frost)
                                 .hat(spiked_crown())
                                 .plate(black_iron)
                                 .spiked_pauldrons(gold)
                                 .tabard(0x582478, 0xffd050)
                                 .cape(0x801828)
                                 .right(sword({.length = 0.72, .width = 0.052, .guard = 0.13, .blade = glow(0x80d0ff)}))
                                 .left(spell_light(0x3080ff), Pose::Cast));
  bestiary.add("skelmage03", skeleton(1.1, 0xffa020)
                                 .hat(hood(0x882028))
                                 .robe(0x882028, 0x282020)
                                 .right(staff(set_stone(0xff8020, bone), bone), Pose::Planted)
                                 .left(spell_light(0xff5018), Pose::Cast));
  // The eye colour 0x70ffe0 is repeated in the pendant and in the skull on the staff, so the three
  // literals have to change together to keep matching. The blaze is shrunk before it is moved, so
  // the shift of -0.11 is given at full size and is not itself reduced to 0.4 of its length.
  bestiary.add(
      "lich",
      skeleton(1.3, 0x70ffe0, 0xc8d0b8)
          .hat(spiked_crown(gold, 1.2) + tonsure(0xd8e0e0))
          .robe(0x3c2c68, 0xd8b040)
          .cape(0x182830)
          .high_collar(0x207878)
          .pauldrons(gold)
          .pendant(ball({}, 0.04, glow(0x70ffe0)))
          .right(staff(skull_charm(0x70ffe0) + blaze(0x109890, 0x90ffe8).scaled(0.4).moved({0, -0.11, 0}), gold),
                 Pose::Planted)
          .left(spell_light(0x20c8b0), Pose::Raised));
  bestiary.add("vampire", vampire(0xd0d0dc, builds::man.times(1.08))
                              .hat(short_hair(0x18141c))
                              .tunic(cloth(0x302c3c))
                              .trousers(cloth(0x302c3c))
                              .boots()
                              .cape(0xa01424)
                              .high_collar(0x282030)
                              .pendant(ball({}, 0.035, gloss(0xf02030)))
                              .right(sword({.length = 0.7, .hilt = black_iron}))
                              .left({}, Pose::Grope));
  bestiary.add("ancientvampire", vampire(0xb0b4b8, builds::slender.times(1.2))
                                     .hat(long_hair(0xe8e8f0))
                                     .robe(0x601020, 0xd8b040)
                                     .cape(0x201828)
                                     .high_collar(0xb01828)
                                     .pauldrons(black_iron)
                                     .right(sword({.length = 0.6, .sweep = 0.1}))
                                     .left(spell_light(0xe01030), Pose::Raised));
  // Wings take the place of the cape that the other two vampires wear.
  bestiary.add(
      "firstvampire",
      vampire(0xe0dce0, builds::burly.times(1.2))
          .hat(long_hair(0x18141c) + spiked_crown(gold, 0.9))
          .plate(metal(0xa82430))
          .spiked_pauldrons(black_iron)
          .wings(bat_wing(plain(0x201820), 0x443048), 0.95)
          .right(sword({.length = 0.78, .width = 0.055, .guard = 0.14, .blade = glow(0xff3040), .hilt = black_iron})));
}

// Assembles the head and the wound as separate models first, because each needs work of its own
// before the figure is put together.
Figure zombie() {
  constexpr Rgb rot = 0x9cb094;
  const Model head =
      manlike_head(
          {.skin = rot, .brows = 0x485038, .eyes = 0xe8f0c0, .teeth = Teeth::Fangs, .nose = 0.4, .scowl = -0.5}) +
      tonsure(0x383428);
  // The bones lie near the front of the red hollow so that they show: the hollow reaches y = 0.11
  // + 0.04 = 0.15 at most, and the first bone, centred at 0.148 with radius 0.01, reaches 0.158.
  // The repeat is shifted by 0.05 in z, which gives more than one rib from a single limb.
  const Model wound = ellipsoid({0.06, 0.11, 0.72}, {0.07, 0.04, 0.08}, gloss(0x701c1c)) +
                      limb({0.01, 0.148, 0.69}, {0.11, 0.125, 0.7}, 0.01, 0.01, bone).repeated(2, {0, 0, 0.05});
  // The red patch is painted on before the head is rolled by 20, so its position is given for an
  // upright head and the patch turns along with it. Swapping the two calls would put the patch on
  // another part of the face.
  return Figure{{.size = 1.05, .head = 0.165, .stoop = 0.04, .glance = -10},
                stone(rot, 3),
                head.painted(ball({0.45, 0.3, 0.9}, 0.45, gloss(0x984848))).rolled(20)}
      .loincloth(cloth(0x78705c))
      .baldric(cloth(0xc8c0a0))
      .with(wound)
      .right({}, Pose::Grope)
      .left({}, Pose::Rest);
}

Figure shrouded_ghost() {
  // One material serves the shroud directly and the hood through its colour, so the two stay the
  // same shade when it is changed.
  constexpr Material mist = cloth(0xd8ecff);
  return Figure{builds::man, plain(0xf0f8ff), skull_head(frost, 0xc0d8f0) + hood(mist.color)}
      .shroud(mist)
      .with(torus({0, 0.02, 0.62}, 0.16, 0.02, chain, {0.4, 0, 1}))
      .right({}, Pose::Grope)
      .left(spell_light(0x60b0ff), Pose::Cast);
}

Figure banshee() {
  constexpr Material mist = cloth(0x98e8c0);
  return Figure{builds::slender, plain(0xd0f8e0), skull_head(0x30ff90, 0xd0f8e0) + long_hair(0x70c8a0)}
      .shroud(mist)
      .right({}, Pose::Grope)
      .left(spell_light(0x30e090), Pose::Raised);
}

// Unlike the other two ghosts it has no skull: the hood is an empty one, given only a material and
// an eye colour.
Figure spectre() {
  constexpr Material gloom = cloth(0x6c64a8);
  return Figure{builds::man.times(1.15), bone, empty_hood(gloom, frost)}
      .shroud(gloom)
      .right(scythe({.head = glow(0x90d8ff), .haft = dark_wood}), Pose::Planted)
      .left({}, Pose::Grope);
}

void add_ghost(Bestiary& bestiary, const std::string& name, Figure (*figure)()) {
  bestiary.add(name, [figure] { return figure().model().faded(0.82).moved({0, 0, 0.06}); });
}

}  // namespace

// The three ghosts are passed as function names without parentheses, since add_ghost wants the
// function itself, whereas zombie() is called here and its result handed over.
void add_undead(Bestiary& bestiary) {
  add_common_skeletons(bestiary);
  add_armored_skeletons(bestiary);
  add_undead_lords(bestiary);
  bestiary.add("zombie01", zombie());
  add_ghost(bestiary, "ghost", shrouded_ghost);
  add_ghost(bestiary, "ghost02", banshee);
  add_ghost(bestiary, "ghost03", spectre);
}

}  // namespace tarnwick::art
