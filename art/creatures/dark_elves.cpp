/*
 * Dresses seven kinds of dark elf, each from the same body and face, with the troop's colour as
 * the one thing that varies. The dressing functions take just a colour because add_troop keeps
 * them as function pointers and calls them when a picture is made. With five colours for each of
 * seven roles, they give 35 pictures.
 */
#include "art/creatures/bestiary.h"
#include "art/creatures/peoples.h"
#include "art/kits/headgear.h"
#include "art/kits/weapons.h"

namespace tarnwick::art {
namespace {

using namespace gear;

// Brows use this as well as the hair, so both change together.
constexpr Rgb white_hair = 0xf0f0fc;
constexpr Rgb silver_thread = 0xb8bcd8;
constexpr Material moon_steel = metal(0xa8acd0);

// Holds what the troops have in common: skin, eyes, ears and the slender build. Size multiplies
// that build, as in 1.1 for the lord, and leaves the face's settings alone.
Figure dark_elf(double size = 1) {
  return person({.skin = 0x8478ac, .brows = white_hair, .eyes = 0xff4050, .ears = Ears::Long, .jaw = 0.9, .scowl = 0.9},
                builds::slender.times(size));
}

// Only the length varies; the blade dancer's left hand gets a shorter one of 0.44.
Model sabre(double length = 0.52) {
  return sword({.length = length, .width = 0.036, .sweep = 0.11, .guard = 0.07, .hilt = moon_steel});
}

Figure scout(Rgb color) {
  return dark_elf()
      .hat(long_hair(white_hair))
      .tunic(cloth(color))
      .trousers(cloth(darker(color)))
      .boots()
      .quiver()
      .left(bow(0.52, gloss(0xb8b0c8)), Pose::Aim);
}

// The livery goes on hood and tunic, with darker shades of it on trousers and cape. Leather, scarf
// and weapons look the same in every colour.
Figure stalker(Rgb color) {
  return dark_elf()
      .hat(hood(color) + face_scarf(silver_thread))
      .tunic(cloth(color))
      .jerkin(dark_leather)
      .trousers(cloth(darker(color)))
      .boots()
      .cape(darker(color, 0.2))
      .baldric(moon_steel)
      .right(crossbow(dark_wood))
      .left(dagger(steel, moon_steel), Pose::Low);
}

// Hair and topknot are added into one model, since hat takes a single one.
Figure warrior(Rgb color) {
  return dark_elf()
      .hat(short_hair(white_hair) + topknot(white_hair))
      .tunic(chain)
      .trousers(cloth(color))
      .boots()
      .tabard(color, silver_thread)
      .pauldrons(moon_steel)
      .right(sabre());
}

Figure blade_dancer(Rgb color) {
  return dark_elf()
      .hat(long_hair(white_hair) + war_helm(moon_steel))
      .tunic(cloth(color))
      .trousers(cloth(color))
      .boots(moon_steel)
      .breastplate(moon_steel)
      .pauldrons(moon_steel)
      .right(sabre(), Pose::Raised)
      .left(sabre(0.44), Pose::Low);
}

// The plate is tinted with a lighter shade of the livery, while tabard and shield show it
// unchanged. Stretching makes the shield narrower, 0.85, and taller, 1.1.
Figure lord(Rgb color) {
  return dark_elf(1.1)
      .hat(long_hair(white_hair) + open_helm(gold) + helm_wings(gold))
      .plate(metal(lighter(color, 0.15)))
      .spiked_pauldrons(gold)
      .tabard(color, 0xffd050)
      .cape(0x70203c)
      .right(sword({.length = 0.68, .width = 0.04, .sweep = 0.1, .blade = glow(0xb090ff)}))
      .left(kite_shield(plain(color), gold, gold).stretched({0.85, 1, 1.1}));
}

Figure wizard(Rgb color) {
  return dark_elf()
      .hat(long_hair(white_hair) + headband(gold))
      .robe(color, silver_thread)
      .right(staff(set_stone(0xd070ff, moon_steel), dark_wood), Pose::Planted)
      .left(spell_light(0x9040f0), Pose::Cast);
}

Figure archmage(Rgb color) {
  // The ellipsoid spans heights -0.01 to 0.31 and the ball cut from it 0.085 to 0.335. The cut
  // therefore breaks through the top and leaves a base 0.095 thick with two horns. The glowing
  // ball on the staff spans 0.14 to 0.26, so it floats clear of that base.
  const Model crescent = ellipsoid({0, 0, 0.15}, {0.16, 0.03, 0.16}, gold).cut(ball({0, 0, 0.21}, 0.125, gold));
  return dark_elf(1.08)
      .hat(long_hair(white_hair) + spiked_crown(moon_steel, 1.1))
      .robe(color, 0xe8c048)
      .cape(0x502070)
      .high_collar(0x8838b0)
      .pauldrons(gold)
      .right(staff(crescent + ball({0, 0, 0.2}, 0.06, glow(0x70ffe0)), moon_steel), Pose::Planted)
      .left(spell_light(0x20d0b0), Pose::Raised);
}

}  // namespace

void add_dark_elves(Bestiary& bestiary) {
  // Shared by all seven calls, so one more colour here adds seven pictures. The role strings, not
  // the function names, decide the file names.
  const std::vector colors{livery::black, livery::blue, livery::brown, livery::purple, livery::red};
  bestiary.add_troop("darkelf", "rogue01", colors, scout);
  bestiary.add_troop("darkelf", "rogue02", colors, stalker);
  bestiary.add_troop("darkelf", "fighter01", colors, warrior);
  bestiary.add_troop("darkelf", "fighter02", colors, blade_dancer);
  bestiary.add_troop("darkelf", "fighter03", colors, lord);
  bestiary.add_troop("darkelf", "mage01", colors, wizard);
  bestiary.add_troop("darkelf", "mage02", colors, archmage);
}

}  // namespace tarnwick::art
