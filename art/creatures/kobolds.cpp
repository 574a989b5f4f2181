/*
 * Builds kobold troops in five liveries plus one figure in fixed colours, and registers them
 * through add_kobolds. Each maker asks the shared kobold() for a body with head, horns and tail,
 * then adds clothes and weapons. That body is small, and several held items are scaled to 0.8 or
 * 0.85 to fit it.
 */
#include "art/creatures/bestiary.h"
#include "art/creatures/peoples.h"
#include "art/kits/headgear.h"
#include "art/kits/weapons.h"

namespace tarnwick::art {
namespace {

using namespace gear;

// Base colour for all the troops; only giant() darkens it. The figure kobold09 brings its own.
constexpr Rgb hide = 0xc86c38;

Figure spearman(Rgb color) {
  return kobold(hide)
      .loincloth(cloth(color))
      .right(spear({.length = 0.42, .head = rust}).scaled(0.85), Pose::Planted)
      .left(round_shield(planks(color, 2), leather, 0.15));
}

Figure bruiser(Rgb color) {
  return kobold(hide, 1.12)
      .jerkin()
      .loincloth(cloth(color))
      .pauldrons(plain(color))
      .right(axe({.length = 0.45, .head = iron}))
      .left(round_shield(plain(color), iron, 0.17));
}

// Scale and shift fit the helm to the animal head; the plume is added outside them and keeps its
// own place.
Figure armored(Rgb color) {
  return kobold(hide, 1.12)
      .hat(open_helm(iron).scaled(0.92).moved({0, -0.1, 0.15}) + plume(color))
      .plate(iron)
      .tabard(color, 0xe8dcc0)
      .right(sword({.length = 0.46, .hilt = iron}))
      .left(kite_shield(plain(color), bone, iron).scaled(0.85));
}

// The largest here, at a factor of 1.42. kobold() has already put horns of 0.6 in the head model,
// so the 1.1 pair joins them and doesn't replace them.
Figure giant(Rgb color) {
  return kobold(darker(hide, 0.15), 1.42)
      .hat(goat_horns(1.1))
      .tunic(chain)
      .tabard(color, 0xe8dcc0)
      .spiked_pauldrons(iron)
      .right(morning_star({.length = 0.42, .head = iron}), Pose::Raised)
      .left(tower_shield(plain(color)).scaled(0.8));
}

Figure sneak(Rgb color) {
  return kobold(hide, 0.95).hat(headband(cloth(color))).loincloth(cloth(color)).quiver().left(bow(0.34), Pose::Aim);
}

Figure cutthroat(Rgb color) {
  return kobold(hide, 0.97)
      .hat(hood(color))
      .jerkin(dark_leather)
      .loincloth(cloth(color))
      .right(dagger(), Pose::Raised)
      .left(dagger(), Pose::Low);
}

Figure ranger(Rgb color) {
  return kobold(hide, 1.05)
      .hat(feathered_cap(color, 0xf0e0b0))
      .tunic(cloth(color))
      .jerkin()
      .cape(darker(color))
      .quiver()
      .right(dagger(), Pose::Low)
      .left(bow(0.48, dark_wood), Pose::Aim);
}

Figure shaman(Rgb color) {
  return kobold(hide)
      .hat(feather_fan(0xf0e8d0, color))
      .robe(color, 0xe0d0a0)
      .right(staff(skull_charm(0x70ff60, 0.11)).scaled(0.8), Pose::Planted)
      .left(spell_light(0x40d040), Pose::Cast);
}

// The two scales multiply: the stone is enlarged by 1.2 and then shrunk with the whole staff by
// 0.8, ending at 0.96 of its normal size.
Figure wizard(Rgb color) {
  return kobold(hide)
      .hat(pointed_hat(color, 0xe8c048, 1.9))
      .robe(color, 0xe8c048)
      .right(staff(set_stone(0xff9030).scaled(1.2)).scaled(0.8), Pose::Planted)
      .left(spell_light(0xff6020), Pose::Cast);
}

}  // namespace

// The same five liveries serve nine troops. The list differs from the human one, having brown but
// no orange or white.
void add_kobolds(Bestiary& bestiary) {
  const std::vector colors{livery::blue, livery::brown, livery::green, livery::purple, livery::red};
  bestiary.add_troop("kobold", "fighter01", colors, spearman);
  bestiary.add_troop("kobold", "fighter02", colors, bruiser);
  bestiary.add_troop("kobold", "fighter03", colors, armored);
  bestiary.add_troop("kobold", "fighter04", colors, giant);
  bestiary.add_troop("kobold", "rogue01", colors, sneak);
  bestiary.add_troop("kobold", "rogue02", colors, cutthroat);
  bestiary.add_troop("kobold", "rogue03", colors, ranger);
  bestiary.add_troop("kobold", "mage01", colors, shaman);
  bestiary.add_troop("kobold", "mage02", colors, wizard);
  bestiary.add("kobold09", kobold(0xb84030, 1.25)
                               .hat(mitre(0xf0e8d8).scaled(0.85))
                               .robe(0xf0e8d8, 0xe0b030)
                               .cape(0x982020)
                               .pauldrons(gold)
                               .right(staff(set_stone(0xff4030).scaled(1.4), gold).scaled(0.8), Pose::Planted)
                               .left(spell_light(0xffb020), Pose::Raised));
}

}  // namespace tarnwick::art
