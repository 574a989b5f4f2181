/*
 * Builds human figures of two kinds and registers them through add_humans. Five makers take a
 * livery colour and are handed to add_troop with a list of colours; the rest are single characters
 * in fixed colours. The makers share no state beyond one constant face.
 */
#include "art/creatures/bestiary.h"
#include "art/creatures/peoples.h"
#include "art/kits/headgear.h"
#include "art/kits/weapons.h"

namespace tarnwick::art {
namespace {

using namespace gear;

// One face for footman, veteran, outlaw and wizard, so these troops differ by hair, gear and
// livery. The champion doesn't use it, as its helm takes the place of the head.
constexpr Face bandit{.skin = 0xdca47c, .brows = 0x302018, .scowl = 0.9};

// The shield boards mix the livery with a wood brown, so they follow the colour without matching
// the tunic exactly.
Figure footman(Rgb color) {
  return person(bandit)
      .hat(short_hair(0x382418) + headband(cloth(color)) + beard(0x382418, 0.05))
      .tunic(cloth(color))
      .jerkin()
      .trousers(cloth(0x585040))
      .boots()
      .right(sword({.length = 0.48, .hilt = iron}))
      .left(round_shield(planks(mix_rgb(color, 0x94683c, 0.3), 2)));
}

Figure veteran(Rgb color) {
  return person(bandit)
      .hat(war_helm(iron) + beard(0x8c4c20, 0.3))
      .tunic(chain)
      .trousers(cloth(0x484038))
      .boots()
      .gloves()
      .tabard(color, 0x201818)
      .pauldrons(leather)
      .right(axe())
      .left(round_shield(plain(color), steel, 0.21));
}

// Builds the Figure directly: steel stands in for skin, and the great helm with its plume is the
// head itself. No face lies under it, so taking the helm away would leave a body without a head.
Figure champion(Rgb color) {
  return Figure{builds::burly.times(1.04), steel, great_helm() + plume(color)}
      .plate(steel)
      .tabard(color, 0x201818)
      .cape(darker(color))
      .right(sword({.length = 0.66, .width = 0.052}), Pose::Raised)
      .left(kite_shield(plain(color), pitch));
}

Figure outlaw(Rgb color) {
  return person(bandit)
      .hat(hood(color) + face_scarf(0x383030))
      .tunic(cloth(darker(color)))
      .jerkin()
      .trousers(cloth(0x484038))
      .boots()
      .quiver()
      .right(dagger(), Pose::Low)
      .left(bow(), Pose::Aim);
}

Figure wizard(Rgb color) {
  return person(bandit)
      .hat(pointed_hat(color, 0xe8c048) + beard(0xb0aca8, 0.9))
      .robe(color, 0xe8c048)
      .right(staff(set_stone(0x70e0ff)), Pose::Planted)
      .left(spell_light(0xff6020), Pose::Cast);
}

void add_named_humans(Bestiary& bestiary) {
  // The staff head is a sun: eight gold spikes, 45 degrees apart, reach 0.16 from the centre of a
  // ball of radius 0.06, so 0.1 of each shows. The ring is pitched by 90 degrees before the move
  // to 0.1, which is also the ball's centre.
  bestiary.add("humanprophet",
               person({.skin = 0xd8a078, .eyes = 0xfff0b0, .scowl = 0.8})
                   .hat(long_hair(0x584030) + beard(0x584030, 1))
                   .robe(0xc8b488, 0x8c2820)
                   .mantle(fur(0x6c5038))
                   .pendant(ball({}, 0.04, gold))
                   .right(staff(ball({0, 0, 0.1}, 0.06, glow(0xffd050)) +
                                cone({0, 0, 0}, {0.16, 0, 0}, 0.04, 0, gold).around(8).pitched(90).moved({0, 0, 0.1})),
                          Pose::Planted)
                   .left(spell_light(0xffa030), Pose::Raised));
  // The ellipsoid is an eye patch, off centre at x 0.39, 0.9 forward and only 0.12 in its forward
  // radius, and the torus is its strap. The strap's axis leans towards x by 0.4 to 1, which makes
  // the band run aslant round the head.
  bestiary.add("humanoaf", person({.skin = 0xe4a484, .nose = 2, .jaw = 1.3, .scowl = 0.9}, builds::hulking.times(0.92))
                               .hat(ellipsoid({0.39, 0.9, 0.03}, {0.28, 0.12, 0.24}, pitch) +
                                    torus({0, 0, 0.25}, 0.92, 0.05, pitch, {0.4, 0, 1}))
                               .trousers(cloth(0x6c5c38))
                               .boots()
                               .baldric(leather)
                               .gloves(leather)
                               .right(club({.length = 0.7, .size = 1.2, .head = iron}), Pose::Raised));
  bestiary.add("human", person({.skin = 0xf8dcc4, .brows = 0x802818, .jaw = 0.9}, builds::slender)
                            .hat(long_hair(0xb83818) + headband(gold))
                            .robe(0x207858, 0xf0d890)
                            .cape(0x184838)
                            .right(staff(set_stone(0xa0ffd0, steel), steel), Pose::Planted)
                            .left(spell_light(0x30d890), Pose::Cast));
  // The second brace pair is a Build with just a stoop. Skin is left out of the face, so it comes
  // from Face's default.
  bestiary.add("oldman", person({.brows = 0xffffff, .nose = 1.7, .scowl = 0.8}, {.stoop = 0.04})
                             .hat(long_hair(0xf0f0f0) + beard(0xf4f4f4, 1.9) + pointed_hat(0x343060, 0xd0d8e8, 2.6))
                             .robe(0x343060, 0xd0d8e8)
                             .cape(0x6c7088)
                             .right(staff(set_stone(0xd080ff, dark_wood).scaled(1.3), dark_wood, 0.68), Pose::Planted)
                             .left(spell_light(0x9050ff), Pose::Cast));
  // An empty hood fills the head slot, so this figure has no face.
  bestiary.add("darkmonk", Figure{builds::man, plain(0x9890a0), empty_hood(cloth(0x383040), 0xd060ff)}
                               .robe(0x383040, 0x782890)
                               .pendant(skull_charm(0xd060ff, 0.04))
                               .right(sword({.sweep = 0.1, .hilt = black_iron}))
                               .left(spell_light(0x9030d0), Pose::Cast));
  bestiary.add("darkwarrior", Figure{builds::burly, black_iron, great_helm(black_iron, 0xd060ff) + bull_horns(0.8)}
                                  .plate(black_iron)
                                  .tabard(0x602478, 0xd0c8d8)
                                  .right(sword({.length = 0.6, .hilt = black_iron}))
                                  .left(kite_shield(plain(0x282430), plain(0x8830a8), iron)));
}

}  // namespace

// The makers are passed uncalled because they can't build anything without a colour. The one list
// serves all five, so adding or dropping a livery affects every troop here.
void add_humans(Bestiary& bestiary) {
  const std::vector colors{livery::blue, livery::green, livery::orange, livery::purple, livery::red, livery::white};
  bestiary.add_troop("human", "fighter01", colors, footman);
  bestiary.add_troop("human", "fighter02", colors, veteran);
  bestiary.add_troop("human", "fighter03", colors, champion);
  bestiary.add_troop("human", "rogue01", colors, outlaw);
  bestiary.add_troop("human", "mage01", colors, wizard);
  add_named_humans(bestiary);
}

}  // namespace tarnwick::art
