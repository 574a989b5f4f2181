/*
 * Builds the townspeople from props, headgear and clothing, and registers them under fixed names
 * in the Bestiary it is given. The prop helpers return a Model to put in a hand, while the outfit
 * helpers return a Figure by value, so that a registration can go on chaining garments, weapons
 * and poses onto it. A head is dressed with one summed Model, which is why beards and hair go into
 * the same hat call as helmets.
 */
#include "art/creatures/bestiary.h"
#include "art/creatures/peoples.h"
#include "art/kits/headgear.h"
#include "art/kits/weapons.h"

namespace tarnwick::art {
namespace {

using namespace gear;

// Shared by the guards' tabards and two of their shields. The robe trim of peasant03 spells out
// the same value as a literal, so it does not follow a change made here.
constexpr Rgb town_color = 0xd8a828;

// The neck starts at 0.16, inside the ball whose top is at 0.11 + 0.075 = 0.185, so the two parts
// join without a gap.
Model flask() {
  return ball({0, 0, 0.11}, 0.075, glow(0x50e060)) + limb({0, 0, 0.16}, {0, 0, 0.25}, 0.026, 0.026, gloss(0xc0e0e0)) +
         ball({0, 0, 0.28}, 0.026, leather);
}

// The page block is thinner than the cover, 0.018 against 0.03, and is shifted by 0.008 in x and
// z, so it does not sit centred in it.
Model tome(Rgb cover) {
  return box({}, {0.1, 0.03, 0.13}, plain(cover), 0.01) +
         box({0.008, 0, 0.008}, {0.098, 0.018, 0.128}, plain(0xf0e8d0)) + ball({0, 0.02, 0}, 0.035, gold);
}

Figure guard(const Model& helm) {
  return person({.scowl = 0.5}).hat(helm).tunic(chain).trousers(cloth(0x504838)).boots().tabard(town_color, 0x284828);
}

Figure farmer(Rgb smock) {
  return person({.skin = 0xd89c70, .scowl = 0}).tunic(cloth(smock)).trousers(cloth(0x6c5438)).boots(leather);
}

}  // namespace

void add_townsfolk(Bestiary& bestiary) {
  bestiary.add("peasantguard01", guard(brimmed_hat(iron, 1.4)).right(spear(), Pose::Planted));
  bestiary.add(
      "peasantguard02",
      guard(war_helm() + beard(0x6a4020, 0.1)).pauldrons(iron).right(sword()).left(round_shield(plain(town_color))));
  bestiary.add("peasantguard03", guard(open_helm() + plume(0xf0ece0) + beard(0x98948c, 0.2))
                                     .plate(steel)
                                     .cape(0x286038)
                                     .right(sword({.length = 0.64}))
                                     .left(kite_shield(plain(town_color), plain(0x284828))));
  // The call to paired binds tighter than the plus sign, so it acts on the gold ring alone and not
  // on the hair.
  bestiary.add("peasant01",
               person({.scowl = 0})
                   .hat(tonsure(0xc06828) + torus({0.38, 0.98, 0.04}, 0.27, 0.06, gold, {0, 1, 0}).paired())
                   .robe(0x287068, 0xc8b070)
                   .apron(cloth(0xd8d0b8))
                   .left(flask(), Pose::Cast));
  bestiary.add("peasant03",
               person({.scowl = 0})
                   .hat(tonsure(0x908880) + mitre(0xf0ece0))
                   .robe(0xf0ece0, 0xd8a828)
                   .mantle(cloth(0x9c2838))
                   .right(staff(torus({0, 0, 0.1}, 0.09, 0.022, gold, {0, 1, 0}) + ball({0, 0, 0.1}, 0.04, gold), gold),
                          Pose::Planted)
                   .left(tome(0x9c2838)));
  bestiary.add("peasant05", person({.skin = 0xd8986c, .scowl = 0.6}, builds::burly)
                                .hat(beard(0x302420, 0.35) + headband(cloth(0xb03028)))
                                .trousers(cloth(0x484440))
                                .boots()
                                .gloves()
                                .apron(leather)
                                .right(war_hammer({.length = 0.34, .size = 0.85, .head = iron}), Pose::Raised));
  bestiary.add("peasant06", farmer(0xd0c4a0)
                                .hat(short_hair(0x8a5020) + brimmed_hat(wood(0xe4c468)))
                                .right(trident({.head = iron}), Pose::Planted));
  bestiary.add("peasant07", farmer(0x7890b0)
                                .hat(hood(0x94683c) + beard(0xa07840, 0.1))
                                .right(scythe({.size = 0.85, .head = iron}), Pose::Planted));
  // The staff's head is a crook: its curve climbs, crosses over in x and comes back down, thinning
  // from 0.026 to 0.016.
  bestiary.add(
      "peasant08",
      person({.brows = 0xf0f0f0, .nose = 1.5, .scowl = 0}, {.shoulders = 0.92, .stoop = 0.06})
          .hat(tonsure(0xf0f0f0) + beard(0xf0f0f0, 1.5))
          .robe(0x887860, 0x584838)
          .right(
              staff(curve({{{}, 0.026}, {{0.03, 0, 0.14}, 0.025}, {{0.14, 0, 0.14}, 0.022}, {{0.14, 0, 0.03}, 0.016}},
                          ash_wood),
                    ash_wood, 0.5),
              Pose::Planted)
          .left(tome(0x305080)));
}

}  // namespace tarnwick::art
