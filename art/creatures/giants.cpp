/*
 * Builds large humanoids, from ogres and cyclopes to a two-headed brute, and registers them
 * through add_giants. Small makers such as ogre() and cyclops() return a bare body with a face,
 * which the registering functions dress with chained calls and store under a string key. Head
 * pieces are given in units where the head has a radius of about 1, while hand items use much
 * smaller body units, so numbers can't be carried from one to the other.
 */
#include "art/creatures/bestiary.h"
#include "art/creatures/peoples.h"
#include "art/kits/headgear.h"
#include "art/kits/weapons.h"

namespace tarnwick::art {
namespace {

using namespace gear;

// Body shared by cyclops() and giant(). Fields not named here, such as reach and stoop, keep the
// defaults of Build, so a change to those defaults shows up in both.
constexpr Build towering{.size = 1.3,
                         .hips = 0.56,
                         .shoulders = 1.04,
                         .chest = 0.25,
                         .belly = 0.17,
                         .arm = 0.074,
                         .leg = 0.084,
                         .head = 0.165};

// Brows are derived from the skin, so a new skin colour needs no second value. ettin() uses the
// same face, and a change here alters both its heads as well as each ogre.
Face ogre_face(Rgb skin) {
  return {.skin = skin,
          .brows = darker(skin, 0.5),
          .eyes = 0xff7020,
          .teeth = Teeth::Tusks,
          .nose = 2.2,
          .jaw = 1.4,
          .scowl = 1};
}

// size is a factor applied to builds::hulking, so 1 means the shared build as it is; the callers
// below go from 1 to 1.2.
Figure ogre(Rgb skin = 0xc8a458, double size = 1) { return person(ogre_face(skin), builds::hulking.times(size)); }

// Unlike ogre(), the skin is fixed and only the factor varies, from 0.97 for the mage to 1.08 for
// the third fighter.
Figure cyclops(double size = 1) {
  return person(
      {.skin = 0xd08868, .brows = 0x402418, .eyes = 0x30a0e0, .teeth = Teeth::Fangs, .jaw = 1.15, .one_eyed = true},
      towering.times(size));
}

void add_ogres(Bestiary& bestiary) {
  bestiary.add("ogrefighter01",
               ogre().loincloth(fur(0x6c4c30)).right(club({.length = 0.7, .size = 1.25, .head = bone})));
  bestiary.add("ogrefighter02",
               ogre(0xc09450, 1.04)
                   .hat(topknot(0x302018))
                   .loincloth(leather)
                   .baldric()
                   .pauldrons(rust)
                   .boots()
                   .right(war_hammer({.length = 0.58, .size = 1.4, .head = stone(0x98948c, 2)}), Pose::Raised));
  bestiary.add("ogrefighter03", ogre(0xb89058, 1.06)
                                    .hat(war_helm(iron))
                                    .jerkin(chain)
                                    .loincloth(cloth(0x883020))
                                    .spiked_pauldrons(iron)
                                    .boots()
                                    .right(double_axe({.length = 0.66, .size = 1.2, .head = iron})));
  bestiary.add("ogrefighter04", ogre(0xb89058, 1.08)
                                    .hat(open_helm(iron) + bull_horns())
                                    .plate(iron)
                                    .right(morning_star({.size = 1.3}))
                                    .left(tower_shield(plain(0x883020)).scaled(1.1)));
  bestiary.add("ogrefighter05", ogre(0xa89860, 1.08)
                                    .hat(open_helm(bronze) + crest(fur(0x282020), 0.9))
                                    .plate(bronze)
                                    .right(sword({.length = 0.6, .width = 0.07, .sweep = 0.1}), Pose::Raised)
                                    .left(round_shield(plain(0x284860), bronze, 0.25)));
  bestiary.add("ogrelord01", ogre(0xb88448, 1.2)
                                 .hat(spiked_crown(gold, 0.9) + beard(0x302018, 0.4))
                                 .plate(black_iron)
                                 .spiked_pauldrons(gold)
                                 .cape(0xa02020)
                                 .pendant(skull_charm(0xff4020, 0.055))
                                 .right(sword({.length = 0.78, .width = 0.07, .guard = 0.15})));
  bestiary.add("ogremage01", ogre(0x88a0b8)
                                 .hat(goat_horns(0.8) + topknot(0xe8e8e8))
                                 .robe(0x305090, 0xd8c070)
                                 .right(staff(set_stone(0x70d0ff, bone).scaled(1.2)), Pose::Planted)
                                 .left(spell_light(0x4090ff), Pose::Cast));
  bestiary.add("ogremage02", ogre(0x7888b8, 1.1)
                                 .hat(goat_horns(1.4, gold) + beard(0xf0f0f0, 1.1))
                                 .robe(0x602880, 0xf0c848)
                                 .cape(0x301848)
                                 .high_collar(0xc09830)
                                 .right(staff(set_stone(0xff60e0).scaled(1.5), gold), Pose::Planted)
                                 .left(spell_light(0xd040e0).scaled(1.3), Pose::Raised));
  // On the staff tip the scale of 0.1 and the lift of 0.05 act on the horns alone, since member
  // calls bind tighter than plus. bull_horns() is sized for a head of about 1, so 0.1 brings it
  // down to the charm's radius of 0.11.
  bestiary.add("ogrepriest01",
               ogre()
                   .hat(feather_fan(0x282020, 0xd03020))
                   .robe(0xd8ccb0, 0x982820)
                   .mantle(fur(0x584030))
                   .pendant(skull_charm(0x202020, 0.05))
                   .right(staff(skull_charm(0xffd040, 0.11) + bull_horns().scaled(0.1).moved({0, 0, 0.05}), dark_wood),
                          Pose::Planted));
  bestiary.add("darkogre", ogre(0x686078, 1.05)
                               .hat(war_helm(black_iron))
                               .loincloth(cloth(0x602478))
                               .baldric()
                               .spiked_pauldrons(black_iron)
                               .boots()
                               .right(mace({.size = 1.45, .head = iron}))
                               .left(round_shield(plain(0x602478), black_iron, 0.24)));
}

void add_cyclopes(Bestiary& bestiary) {
  // One horn on the midline, x being 0, that climbs 0.9 and leans 0.25 forward while its radius
  // shrinks from 0.27 to 0.02. It is in head units and is reused by the first two fighters; the
  // third wears a helm instead.
  const Model horn = cone({0, 0.35, 0.8}, {0, 0.6, 1.7}, 0.27, 0.02, bone);
  bestiary.add("cyclopsfighter01", cyclops()
                                       .hat(horn)
                                       .loincloth(fur(0xd8ccb0))
                                       .baldric(leather)
                                       .right(club({.length = 0.6, .head = bone}))
                                       .left(round_shield(planks(0x94683c, 2), leather)));
  bestiary.add("cyclopsfighter02", cyclops(1.03)
                                       .hat(horn + beard(0x402418, 0.3))
                                       .loincloth(cloth(0x982c24))
                                       .breastplate(bronze)
                                       .boots(leather)
                                       .right(spear({.size = 1.3, .head = bronze}), Pose::Planted)
                                       .left(round_shield(bronze, bronze, 0.24)));
  // The brackets make the shift apply to helm and crest as one piece. Without them only the crest
  // would move, and it would part from the helm.
  bestiary.add("cyclopsfighter03", cyclops(1.08)
                                       .hat((open_helm(bronze) + crest(fur(0xc82820), 0.9)).moved({0, -0.05, 0.22}))
                                       .plate(bronze)
                                       .cape(0x982c24)
                                       .right(sword({.length = 0.6, .width = 0.062}), Pose::Raised)
                                       .left(round_shield(plain(0x982c24), gold, 0.26)));
  bestiary.add(
      "cyclopsmage01",
      cyclops(0.97)
          .hat(hood(0x285878).scaled(1.08).moved({0, -0.1, 0.12}))
          .robe(0x285878, 0xd0b060)
          .right(staff(eyeball(0x30c060).pitched(-25).scaled(0.09).moved({0, 0, 0.07}), dark_wood), Pose::Planted)
          .left(spell_light(0x40c0ff), Pose::Cast));
  bestiary.add("cyclopspriest01", cyclops()
                                      .hat(beard(0xe0dcd0, 0.9) + spiked_crown(gold, 0.6).moved({0, -0.05, 0.12}))
                                      .robe(0xece4d0, 0xc89828)
                                      .baldric(cloth(0x982c24))
                                      .right(war_hammer({.length = 0.66, .size = 1.25, .head = gold}))
                                      .left(spell_light(0xffc030), Pose::Cast));
}

// Bypasses person(), which makes a single head, and joins two copies of one face into the head
// model. The copies sit at x 1.02 and -1.02, just over one head radius from the middle, so they
// stand side by side, and the hair tells them apart. Turns and rolls come before the move, so each
// head pivots on its own centre.
Figure ettin() {
  constexpr Rgb skin = 0xb8907c;
  const Model head = manlike_head(ogre_face(skin));
  const Model heads = (head + crest(fur(0x302820), 0.5)).turned(-18).rolled(10).moved({1.02, 0, 0}) +
                      (head + tonsure(0x984820) + beard(0x984820, 0.3)).turned(12).rolled(-10).moved({-1.02, 0, 0});
  Build build = builds::hulking.times(1.12);
  // Set after times(), so 0.3 is the final chest value and not one that the factor can change.
  build.chest = 0.3;
  return Figure{build, plain(skin), heads}
      .loincloth(fur(0x585048))
      .baldric()
      .right(club({.length = 0.6, .head = iron}), Pose::Raised)
      .left(axe({.length = 0.5, .head = rust}), Pose::Ready);
}

Figure giant() {
  Build build = towering.times(1.28);
  // Replaces the 0.165 of towering on a local copy, so the cyclopes keep their larger head.
  build.head = 0.13;
  // With radius 0.16 and its centre at 0.15, the ball's underside lies at -0.01 before roughening,
  // so it rests at the item's origin.
  const Model boulder = ball({0, 0, 0.15}, 0.16, stone(0x908c88)).roughened(0.025, 0.1);
  return person({.skin = 0xd8a888, .brows = 0x984018, .nose = 1.8, .jaw = 1.15, .scowl = 1}, build)
      .hat(long_hair(0xa84c1c) + beard(0xa84c1c, 1.1))
      .jerkin(fur(0x7c6448))
      .loincloth(fur(0x7c6448))
      .boots(fur(0x584838))
      .right(club({.length = 0.6, .size = 1.1, .head = dark_wood}))
      .left(boulder, Pose::Raised);
}

// The same coat material covers the body and the head, so the two match at the neck. The figure is
// stored under the key ogremage, separate from ogremage01 and ogremage02.
Figure bugbear_mage() {
  const Material coat = fur(0xa06c34);
  const Model head = animal_head(
      {.coat = coat, .pale = fur(0xd8b880), .length = 0.3, .girth = 0.6, .ear = {0.9, 0, 0.4}, .eyes = 0x80ff60});
  return Figure{builds::hulking, coat, head.scaled(1.2) + crest(fur(0x503018))}
      .robe(0x802838, 0xd8b048)
      .mantle(fur(0x503018))
      .cape(0x382838)
      .right(staff(set_stone(0x80ff60, bone).scaled(1.3), dark_wood), Pose::Planted)
      .left(spell_light(0x40d040), Pose::Cast);
}

}  // namespace

void add_giants(Bestiary& bestiary) {
  add_ogres(bestiary);
  add_cyclopes(bestiary);
  bestiary.add("ettin", ettin());
  bestiary.add("giant01", giant());
  bestiary.add("ogremage", bugbear_mage());
  // No hat call is needed, as troll() already adds a crest in the hair colour given second.
  bestiary.add("darktroll", troll(0x585c74, 0xb060e0, 1.12)
                                .loincloth(cloth(0x602478))
                                .spiked_pauldrons(black_iron)
                                .right(axe({.size = 1.25, .haft = dark_wood}))
                                .left(round_shield(plain(0x302838), iron)));
}

}  // namespace tarnwick::art
