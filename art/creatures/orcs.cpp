/*
 * Builds orc troops in five liveries plus one oversized single figure, and registers them through
 * add_orcs. Each maker picks a build and a skin shade, lets orc() produce body and face, and
 * chains clothes and weapons onto the result. The fighters use burly builds with factors from 0.96
 * to 1.18, while the rogues share a leaner one.
 */
#include "art/creatures/bestiary.h"
#include "art/creatures/peoples.h"
#include "art/kits/headgear.h"
#include "art/kits/weapons.h"

namespace tarnwick::art {
namespace {

using namespace gear;

// Some troops shade this with darker() or lighter(), and orc() derives the brows from the result,
// so one change here recolours all the troops.
constexpr Rgb green_skin = 0x7c9c48;
constexpr Rgb black_hair = 0x241c1c;
// Used by the three rogues. Setting head or stoop here would do nothing, because orc() overwrites
// both.
constexpr Build wiry{.size = 0.96, .chest = 0.175, .belly = 0.125, .arm = 0.048, .leg = 0.06};

// Shared by grunt and ironclad; the latter scales it by 1.25, so the length goes from 0.48 to 0.6.
Model cleaver() {
  return sword({.length = 0.48, .width = 0.06, .sweep = 0.08, .guard = 0.06, .blade = iron, .hilt = rust});
}

Figure grunt(Rgb color) {
  return orc(green_skin, builds::burly.times(0.96))
      .loincloth(cloth(color))
      .baldric()
      .boots(leather)
      .right(cleaver())
      .left(round_shield(planks(color, 2), rust, 0.18));
}

// Trousers take the darker livery and the loincloth the full one, so the two layers can be told
// apart; berserker does the same.
Figure raider(Rgb color) {
  return orc(green_skin, builds::burly.times(1.05))
      .hat(topknot(black_hair))
      .jerkin()
      .trousers(cloth(darker(color)))
      .loincloth(cloth(color))
      .boots()
      .mantle(fur(0x8c7c68))
      .right(axe({.size = 1.15, .head = iron}))
      .left(round_shield(plain(color)));
}

Figure basher(Rgb color) {
  return orc(green_skin, builds::burly.times(1.05))
      .hat(war_helm(rust))
      .tunic(chain)
      .tabard(color, 0xe0d8c0)
      .boots()
      .right(morning_star({.length = 0.45, .head = iron}), Pose::Raised)
      .left(round_shield(plain(color), rust));
}

Figure ironclad(Rgb color) {
  return orc(darker(green_skin, 0.1), builds::burly.times(1.1))
      .hat(open_helm(iron) + bull_horns(0.9))
      .plate(iron)
      .spiked_pauldrons(iron)
      .tabard(color, 0xe0d8c0)
      .cape(darker(color))
      .right(cleaver().scaled(1.25))
      .left(tower_shield(plain(color)));
}

Figure berserker(Rgb color) {
  return orc(darker(green_skin, 0.18), builds::burly.times(1.18))
      .hat(crest(fur(color), 0.8))
      .trousers(cloth(darker(color)))
      .loincloth(cloth(color))
      .boots()
      .baldric()
      .gloves(iron)
      .spiked_pauldrons(plain(color))
      .right(double_axe({.length = 0.62, .size = 1.15, .head = iron}));
}

// Only the left hand is filled; right() isn't called.
Figure hunter(Rgb color) {
  return orc(green_skin, wiry)
      .hat(headband(cloth(color)))
      .loincloth(cloth(color))
      .quiver()
      .left(bow(0.42, dark_wood), Pose::Aim);
}

Figure knifer(Rgb color) {
  return orc(lighter(green_skin, 0.12), wiry)
      .hat(hood(color))
      .loincloth(cloth(color))
      .baldric()
      .boots()
      .right(dagger(iron, rust), Pose::Raised)
      .left(dagger(iron, rust), Pose::Low);
}

// The crossbow goes to right() without a Pose and takes the default one, unlike the hunter's bow,
// which is held left with Pose::Aim.
Figure marksman(Rgb color) {
  return orc(green_skin, wiry.times(1.05))
      .hat(crest(fur(black_hair), 0.5))
      .tunic(cloth(color))
      .jerkin(dark_leather)
      .trousers(leather)
      .boots()
      .cape(color)
      .quiver()
      .right(crossbow(ash_wood, iron))
      .left(dagger(iron, rust), Pose::Low);
}

// Uses builds::man, narrower than the burly fighters. The 0.8 applies to the horns and not to the
// feather fan.
Figure shaman(Rgb color) {
  return orc(green_skin, builds::man)
      .hat(feather_fan(color, 0xf0e8d0) + ram_horns().scaled(0.8))
      .robe(color, 0xc8b890)
      .mantle(fur(0x6c5c48))
      .right(staff(skull_charm(0xff5020, 0.1), dark_wood), Pose::Planted)
      .left(spell_light(0x60e030), Pose::Cast);
}

}  // namespace

void add_orcs(Bestiary& bestiary) {
  const std::vector colors{livery::blue, livery::brown, livery::green, livery::purple, livery::red};
  bestiary.add_troop("orc", "fighter01", colors, grunt);
  bestiary.add_troop("orc", "fighter02", colors, raider);
  bestiary.add_troop("orc", "fighter03", colors, basher);
  bestiary.add_troop("orc", "fighter04", colors, ironclad);
  bestiary.add_troop("orc", "fighter05", colors, berserker);
  bestiary.add_troop("orc", "rogue01", colors, hunter);
  bestiary.add_troop("orc", "rogue02", colors, knifer);
  bestiary.add_troop("orc", "rogue03", colors, marksman);
  bestiary.add_troop("orc", "mage01", colors, shaman);
  // hulking has a stoop of 0.08 and a head of 0.14, but orc() resets them to 0.06 and 0.16, so
  // this one stands straighter than its build says.
  bestiary.add("orchuge", orc(0x587c38, builds::hulking.times(1.08))
                              .hat(topknot(0xb02820))
                              .loincloth(fur(0x584030))
                              .boots()
                              .gloves(iron)
                              .spiked_pauldrons(black_iron)
                              .pendant(skull_charm(0x202020, 0.055))
                              .right(axe({.length = 0.62, .size = 1.55, .head = iron}), Pose::Raised));
}

}  // namespace tarnwick::art
