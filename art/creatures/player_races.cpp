/*
 * Builds eighteen figures of different races and registers them under fixed keys through
 * add_player_races, by way of four grouping functions. Races that fit a shared body start from
 * person(), orc(), troll() and the like and are dressed in place. Four beast races have functions
 * of their own, which assemble build, coat and animal head by hand. Their head extras are added or
 * painted in head units, with a radius of about 1, before the head goes into the Figure.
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

// Of the four, the first and last stand on builds::man, the default of person(), and the middle
// two on builds::slender. The first names no face either, so a change to Face's defaults shows
// there.
void add_fair_folk(Bestiary& bestiary) {
  bestiary.add("human01", person()
                              .hat(short_hair(0x6a4020))
                              .plate(steel)
                              .tabard(0xb82828, 0xffd050)
                              .cape(0x801c24)
                              .right(sword())
                              .left(kite_shield(plain(0xb82828), gold)));
  bestiary.add("elf01", person({.skin = 0xf4d0ac, .brows = 0xb08830, .ears = Ears::Pointed}, builds::slender)
                            .hat(long_hair(0xf0d060) + headband(plain(0x2c7040)))
                            .tunic(cloth(0x3c9850))
                            .trousers(cloth(0xc8b888))
                            .boots(leather)
                            .cape(0x1e5c48)
                            .quiver()
                            .left(bow(0.54, wood(0xd8b070)), Pose::Aim));
  bestiary.add("eldar01",
               person({.skin = 0xf0dcd0, .brows = 0xb8c0d0, .ears = Ears::Pointed}, builds::slender.times(1.05))
                   .hat(long_hair(0xe4e8f4) + spiked_crown(gold, 0.35))
                   .robe(0xe8ecf4, 0x38a0c8)
                   .cape(0x2c70b0)
                   .pauldrons(gold)
                   .right(staff(set_stone(0x60e0ff), gold), Pose::Planted)
                   .left(spell_light(0x40b0ff), Pose::Cast));
  bestiary.add("halfelf01", person({.brows = 0x803818, .ears = Ears::Pointed})
                                .hat(short_hair(0xb04c20) + feathered_cap(0x287878, 0xf0e8d0))
                                .tunic(cloth(0x287878))
                                .jerkin()
                                .trousers(cloth(0x585044))
                                .boots()
                                .quiver()
                                .right(sword({.length = 0.5, .width = 0.034}))
                                .left(dagger(), Pose::Low));
}

// The halfling and the gnome share builds::little, the gnome reduced by 0.94. The dwarf has
// builds::stout, which leaves size at its default and is short through its low hips and shoulders.
void add_small_folk(Bestiary& bestiary) {
  bestiary.add("halfling01", person({.skin = 0xf0b890, .scowl = 0}, builds::little)
                                 .hat(short_hair(0x8a5020).roughened(0.12, 0.3))
                                 .tunic(cloth(0xf0e4c4))
                                 .jerkin(cloth(0xd89c28))
                                 .trousers(cloth(0x6a4828))
                                 .cape(0x48803c)
                                 .baldric()
                                 .right(sword({.length = 0.36, .guard = 0.07})));
  bestiary.add("dwarf01", person({.skin = 0xe8a480, .brows = 0xb04818, .nose = 1.8, .scowl = 0.7}, builds::stout)
                              .hat(beard(0xd0601c, 1.1) + open_helm() + bull_horns(0.7))
                              .tunic(chain)
                              .trousers(cloth(0x584030))
                              .boots()
                              .gloves(leather)
                              .pauldrons(bronze)
                              .right(double_axe({.length = 0.5, .size = 0.9}))
                              .left(round_shield(plain(0x9c2c24), gold, 0.18)));
  // The cap is a cone with a base radius of 1, about as wide as the head, that rises from 0.5 to 3
  // and ends in a tip 0.15 to the side. The scale of 0.8 shrinks the staff together with its
  // stone.
  bestiary.add("gnome01",
               person({.skin = 0xf0b494, .brows = 0xf0f0f0, .ears = Ears::Pointed, .nose = 2.6, .scowl = 0},
                      builds::little.times(0.94))
                   .hat(beard(0xf0f0ec, 0.6) + cone({0, -0.05, 0.5}, {0.15, 0.1, 3}, 1, 0.04, cloth(0xd03028)))
                   .robe(0x3858b8, 0xf0c848)
                   .right(staff(set_stone(0xffd040), ash_wood, 0.5).scaled(0.8), Pose::Planted)
                   .left(spell_light(0xc060ff), Pose::Cast));
}

Figure gnoll() {
  constexpr Build build{.hips = 0.55,
                        .shoulders = 1,
                        .chest = 0.19,
                        .belly = 0.12,
                        .head = 0.16,
                        .stoop = 0.1,
                        .glance = 24,
                        .feet = Feet::Clawed};
  const Material coat = fur(0xc49c58);
  Model spots;
  // Each spot starts on the vertical axis at 0.85, is tipped by 20 degrees plus a scattered
  // amount, then turned 30 degrees further than the last. Twelve times 30 is 360, so the count and
  // the step have to change together. The tip must come first: turning a ball that still sits on
  // the axis would leave it in place, and the spots would not spread round the head.
  for (int i = 0; i < 12; ++i)
    spots += ball({0, 0, 0.85}, 0.17, fur(0x5c4028)).rolled(20 + 70 * scatter(i)).turned(i * 30);
  const Model head =
      animal_head({.coat = coat, .pale = fur(0x5c4430), .length = 0.8, .girth = 0.52, .ear = {0.55, 0, 0.7}});
  // The spots go to painted() and not into the sum, unlike the crest, so they colour the head
  // where a sum would add solid balls to it.
  return Figure{build, coat, head.painted(spots) + crest(fur(0x7c3418), 0.55)}
      .mantle(fur(0x7c3418))
      .loincloth(leather)
      .baldric()
      .tail(coat, 0.04, ball({}, 0.05, fur(0x5c4028)))
      .right(halberd(), Pose::Planted);
}

Figure lizardman() {
  constexpr Build build{.size = 1.04,
                        .chest = 0.205,
                        .belly = 0.16,
                        .arm = 0.06,
                        .leg = 0.075,
                        .stoop = 0.05,
                        .glance = 28,
                        .feet = Feet::Clawed};
  const Material hide = scales(0x3c9c70);
  const Material pale = scales(0xd8d890);
  // An ear of {} is a zero vector, which differs from leaving the field out, as the member's
  // default would then apply. The nose uses the hide material, so it blends with the rest of the
  // head.
  const Model head =
      animal_head({.coat = hide, .pale = pale, .length = 1.15, .girth = 0.54, .ear = {}, .nose = hide, .gape = 0.2});
  return Figure{build, hide, head + crest(plain(0xf07828), 0.8)}
      .pale_belly(pale)
      .loincloth(cloth(0x883878))
      .tail(hide, 0.11)
      .pendant(ball({}, 0.035, gloss(0x40e0e0)))
      .right(trident({.head = bronze}), Pose::Planted)
      .left(round_shield(scales(0x8c7040, 0.6), bone, 0.18));
}

Figure minotaur() {
  constexpr Build build{.size = 1.14,
                        .chest = 0.26,
                        .belly = 0.17,
                        .arm = 0.078,
                        .leg = 0.085,
                        .head = 0.165,
                        .stoop = 0.07,
                        .glance = 10,
                        .feet = Feet::Hoofed};
  const Material coat = fur(0x8c5430);
  const Model head = animal_head({.coat = coat,
                                  .pale = fur(0x6c4028),
                                  .length = 0.6,
                                  .girth = 0.68,
                                  .ear = {0.85, 0, -0.35},
                                  .eyes = 0xff5030,
                                  .nose = plain(0xc8947c),
                                  .gape = 0});
  // The nose ring sits 1.7 forward and 0.42 below the head's centre, and its y axis makes it face
  // front. The position is a literal, so it has to be adjusted by hand if the muzzle's length of
  // 0.6 changes.
  return Figure{build, coat, head + bull_horns(1.25) + torus({0, 1.7, -0.42}, 0.24, 0.07, gold, {0, 1, 0})}
      .trousers(fur(0x4c3020))
      .loincloth(cloth(0xa82c24))
      .baldric()
      .gloves(bronze)
      .tail(coat, 0.025, ball({}, 0.045, fur(0x302018)))
      .right(double_axe({.length = 0.6, .size = 1.1}));
}

Figure lynx() {
  constexpr Build build{.chest = 0.165, .belly = 0.115, .arm = 0.047, .leg = 0.06, .head = 0.175, .feet = Feet::Clawed};
  const Material coat = fur(0xe0a050);
  const Material pale = fur(0xf8ecd8);
  const Model head = animal_head({.coat = coat,
                                  .pale = pale,
                                  .length = 0.2,
                                  .girth = 0.42,
                                  .ear = {0.25, 0, 0.9},
                                  .eyes = 0x80f050,
                                  .nose = plain(0xc06060),
                                  .gape = 0});
  // Written for one side only, with each x positive; paired() supplies the other side. It holds
  // the ear tuft, half the muzzle and a cheek tuft. The coordinates are literals, so the ear tuft
  // won't follow a change to the ear vector above.
  const Model side = limb({0.77, -0.1, 1.35}, {0.85, -0.1, 1.8}, 0.09, 0.03, pitch) +
                     ball({0.2, 0.95, -0.35}, 0.25, pale) + limb({0.6, 0.3, -0.4}, {1.2, 0.2, -0.75}, 0.3, 0.04, pale);
  // Three copies 0.28 apart land at -0.28, 0 and 0.28, so the middle one runs along the centre
  // line. A different count needs a new starting x to stay symmetric.
  const Model stripes = box({-0.28, 0.2, 0.9}, {0.06, 0.7, 0.32}, fur(0x68381c)).repeated(3, {0.28, 0, 0});
  // painted() is applied before the side pieces are added, so the stripes can't reach the tufts
  // and the muzzle.
  return Figure{build, coat, head.painted(stripes) + side.paired()}
      .pale_belly(pale)
      .loincloth(cloth(0x3c4c98))
      .baldric()
      .tail(coat, 0.045, ball({}, 0.045, fur(0x302018)))
      .right(sword({.length = 0.38, .width = 0.036, .sweep = 0.09, .guard = 0.06}))
      .left(dagger(), Pose::Low);
}

void add_wild_folk(Bestiary& bestiary) {
  bestiary.add("gnoll01", gnoll());
  bestiary.add("lizardman", lizardman());
  bestiary.add("minotaur", minotaur());
  bestiary.add("catbeast02", lynx());
  // Starts from person() on hulking at 0.94 and not from the ogre maker, so it has a face of its
  // own, with a scowl of 0.6 where the ogres have 1.
  bestiary.add("halfogre01", person({.skin = 0xd0a878, .teeth = Teeth::Tusks, .nose = 1.7, .jaw = 1.25, .scowl = 0.6},
                                    builds::hulking.times(0.94))
                                 .hat(topknot(0x302420))
                                 .jerkin()
                                 .trousers(cloth(0x486078))
                                 .boots()
                                 .pauldrons(iron)
                                 .baldric()
                                 .right(war_hammer({.length = 0.6, .size = 1.25})));
  // The second colour becomes the hair crest inside troll(), so no hat is added.
  bestiary.add("troll01", troll(0x6c9c88, 0xd86028)
                              .loincloth(fur(0x7c5838))
                              .pendant(skull_charm(0x202020, 0.045))
                              .right(club({.length = 0.62, .head = bone})));
  bestiary.add("koboldblue", kobold(0x4890e0, 1.05)
                                 .jerkin()
                                 .loincloth(cloth(0xe0b030))
                                 .mantle(cloth(0xe0b030))
                                 .right(sword({.length = 0.44}))
                                 .left(round_shield(plain(0xe8dcc0), bronze, 0.15)));
  bestiary.add("redorc01", orc(0xc05840)
                               .hat(topknot(0x201818))
                               .trousers(cloth(0x403838))
                               .boots()
                               .loincloth(fur(0x9c8c70))
                               .baldric()
                               .spiked_pauldrons(iron)
                               .gloves()
                               .right(axe({.length = 0.6, .size = 1.3})));
}

void add_epic_folk(Bestiary& bestiary) {
  bestiary.add("vampirepc", vampire(0xe4dce4)
                                .hat(short_hair(0x201c28))
                                .tunic(cloth(0x8c1828))
                                .trousers(cloth(0x282430))
                                .boots()
                                .tabard(0xe8e4e0, 0xc01828)
                                .cape(0x282434)
                                .high_collar(0xc01828)
                                .right(sword({.length = 0.62, .width = 0.03, .hilt = steel})));
  // The tail repeats the skin colour 0xd04030, and trousers and loincloth share another literal.
  // Change such a pair together, or the parts will no longer match.
  bestiary.add("demonpc", person({.skin = 0xd04030,
                                  .brows = 0x301010,
                                  .eyes = 0xffe040,
                                  .ears = Ears::Pointed,
                                  .teeth = Teeth::Fangs,
                                  .scowl = 1},
                                 builds::burly.times(1.05))
                              .hat(goat_horns(1.2) + short_hair(0x201418))
                              .trousers(cloth(0x302838))
                              .boots(black_iron)
                              .loincloth(cloth(0x302838))
                              .pauldrons(gold)
                              .wings(bat_wing(plain(0x482028), 0x8c2830), 0.85)
                              .tail(plain(0xd04030), 0.035)
                              .right(sword({.sweep = 0.12})));
  // The man build is scaled by 1.05 here, against 1.25 for the two angels among the extraplanar
  // creatures, so this one stays near human size.
  bestiary.add("angelpc", person({.skin = 0xf8d8b8, .brows = 0xb88c30}, builds::man.times(1.05))
                              .hat(long_hair(0xf8d868) + halo(0xffe880))
                              .robe(0xf4f0e8, 0x68a0e0)
                              .breastplate(gold)
                              .pauldrons(gold)
                              .wings(feathered_wing(plain(0xffffff), plain(0xdce4f4)), 0.92)
                              .right(sword({.length = 0.62})));
}

}  // namespace

// The groups pass no data to each other. A new group must be called from here, since the unnamed
// namespace hides it from other sources.
void add_player_races(Bestiary& bestiary) {
  add_fair_folk(bestiary);
  add_small_folk(bestiary);
  add_wild_folk(bestiary);
  add_epic_folk(bestiary);
}

}  // namespace tarnwick::art
