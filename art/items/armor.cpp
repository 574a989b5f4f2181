/*
 * Puts together body armour and shields from parts and adds each to a Shelf. The armour parts
 * share the frame of cuirass, with the trunk from z = -0.72 to 0.84 and its front towards +y, so
 * they can be added up without being moved. A change to the trunk's profile therefore affects the
 * fit of sleeves, belts and skirts alike. Shields start from a shared kit shape and take a device
 * on the front.
 */
#include "art/items/items.h"
#include "art/kits/weapons.h"

namespace tarnwick::art {
namespace {

using namespace gear;

Model sleeves(Material material, double length = 0.5) {
  // A longer sleeve reaches both further out and lower: 0.5 ends at x = 0.92, z = 0.05, and 0.95
  // at x = 1.19, z = -0.4.
  return cone({0.5, 0, 0.62}, {0.62 + 0.6 * length, 0, 0.55 - length}, 0.26, 0.2, material).paired();
}

Model pauldrons(Material material) {
  const Model plate = ellipsoid({}, {0.36, 0.34, 0.2}, material).rolled(35);
  // The second plate sits further out and lower than the first; pairing comes last so that both
  // are mirrored.
  return plate.moved({0.68, 0, 0.68}).repeated(2, {0.12, 0, -0.2}).paired();
}

Model skirt(Material material) {
  // Starts at the waist, just wider than the trunk there (0.5 against 0.49), and is flattened
  // less, so the trunk doesn't show through.
  return cone({0, 0, -0.4}, {0, 0, -1.05}, 0.5, 0.68, material).stretched({1, 0.65, 1});
}

Model faulds(Material material) {
  Model lames;
  for (const double z : {0.0, 0.19, 0.38})
    lames += cone({0, 0, -0.45 - z}, {0, 0, -0.66 - z}, 0.48 + z / 4, 0.6 + z / 4, material);
  return lames.stretched({1, 0.68, 1});
}

Model girdle(Material strap, Material buckle) {
  // The strap covers the waist, where a skirt begins. Its front comes to y = 0.39, and the buckle
  // reaches 0.42 to stand clear of it.
  return cylinder({0, 0, -0.48}, {0, 0, -0.32}, 0.54, strap).stretched({1, 0.72, 1}) +
         box({0, 0.38, -0.4}, {0.11, 0.04, 0.11}, buckle, 0.03);
}

Model studs(Material material) {
  // Twelve studs in three rows; starting at -0.36 with steps of 0.24 keeps each row centred.
  return ball({-0.36, 0.34, 0.4}, 0.065, material).repeated(4, {0.24, 0, 0}).repeated(3, {0, 0, -0.24});
}
Model lacing() {
  // Each limb slants across the middle, so its mirror image crosses it to make one X of the three.
  return limb({-0.1, 0.4, 0.42}, {0.1, 0.4, 0.28}, 0.025, 0.025, bone).paired().repeated(3, {0, 0, -0.2});
}
Model collar(Material material) { return torus({0, 0.04, 0.76}, 0.3, 0.06, material, {0, 0.5, 1}); }
Model spikes(Material material) { return cone({0.7, 0, 0.7}, {1, 0, 1.2}, 0.13, 0, material).paired(); }

void add_body_armor(Shelf& shelf) {
  constexpr Material tan = plain(0xb07c44), oxblood = plain(0x8c3428), dusk = plain(0x50485c);
  constexpr Material mithril = mail(0xc8e8ff), brass_scales = scales(0xd0a048, 0.4);
  constexpr Material green_scales = scales(0x38a858, 0.35), red_scales = scales(0xd83828, 0.35);
  shelf.add("leather01", cuirass(tan) + lacing() + girdle(dark_leather, bronze));
  shelf.add("leather02", cuirass(oxblood) + pauldrons(leather) + lacing() + girdle(leather, iron));
  shelf.add("studdedleather01", cuirass(leather) + studs(steel) + faulds(leather));
  shelf.add("studdedleather02", cuirass(dusk) + studs(gold) + pauldrons(dusk) + faulds(dusk));
  shelf.add("chainshirt01", cuirass(chain) + sleeves(chain) + collar(leather));
  shelf.add("chainshirt02", cuirass(mail(0xb89060)) + sleeves(mail(0xb89060)) + girdle(dark_leather, steel));
  shelf.add("mithrilchain", cuirass(mithril) + sleeves(mithril) + collar(gold) + girdle(gloss(0x3878e0), gold));
  shelf.add("chainmail01", cuirass(chain) + sleeves(chain, 0.95) + skirt(chain) + girdle(leather, bronze));
  shelf.add("scalemail01", cuirass(brass_scales) + sleeves(leather) + skirt(brass_scales) + girdle(dark_leather, iron));
  shelf.add("breastplate01", cuirass(steel) + collar(bronze) + girdle(leather, bronze));
  shelf.add("dragonmail01", cuirass(green_scales) + pauldrons(green_scales) + spikes(bone) + skirt(green_scales) +
                                girdle(bronze, gold));
  shelf.add("dragonmail02",
            cuirass(red_scales) + pauldrons(black_iron) + spikes(gold) + skirt(red_scales) + girdle(black_iron, gold));
  // The chest comes forward to about y = 0.38 at this height, so the star at 0.42 lies in front of
  // it.
  shelf.add("godlymail", cuirass(gold) + pauldrons(gloss(0xf8f4e8)) + faulds(gold) +
                             star_plate(8, 0.34, 0.15, glow(0xe0f8ff)).moved({0, 0.42, 0.2}));
  shelf.add("halfplate01", cuirass(iron) + pauldrons(iron) + skirt(chain) + girdle(oxblood, steel));
  shelf.add("fullplate01", cuirass(steel) + pauldrons(steel) + sleeves(steel, 0.95) + faulds(steel) + collar(gold) +
                               girdle(gold, steel));
}

Model heater(Material field, const Model& charge, Material rim) {
  // Giving the field twice leaves the shield in one colour, and the shift brings the charge out
  // onto the face.
  return kite_shield(field, field, rim) + charge.moved({0, 0.03, 0});
}

void add_shields(Shelf& shelf) {
  // The ring is laid out flat and then pitched upright to match the shield, which turns the small
  // z into a distance in front of it.
  const Model rivets = ball({0.15, 0, 0.032}, 0.016, gold).around(8).pitched(90);
  const Model chevron = sheet({{0, 0.12}, {0.14, -0.02}, {0.11, -0.09}, {0, 0.02}, {-0.11, -0.09}, {-0.14, -0.02}},
                              0.02, gloss(0xf0ece0));
  shelf.add("buckler01", round_shield(bronze, iron, 0.11) + hoop({0, 0.03, 0}, 0.07, 0.008, black_iron));
  shelf.add("smallwoodenshield01", round_shield(planks(0xb08048, 2), dark_leather));
  shelf.add("smallsteelshield01", round_shield(steel, iron) + rivets);
  shelf.add("largewoodenshield01", heater(planks(0xb08048, 2), ball({}, 0.06, iron), iron));
  shelf.add("largesteelshield01", kite_shield(gloss(0xb0b8c4), bronze, iron));
  shelf.add("shieldkite01", kite_shield(gloss(0xe8e4d8), gloss(0xd02828)));
  shelf.add("shieldkite02", heater(gloss(0x2850b8), star_plate(5, 0.13, 0.055, gold), gold));
  shelf.add("shieldkite03", heater(gloss(0x288848), chevron, steel));
  shelf.add("shieldkite04", heater(gloss(0xb82020), star_plate(10, 0.125, 0.07, gold), bronze));
  // Hoop and gem are joined first, so heater moves them forward as one charge.
  shelf.add("shieldkite05", heater(gloss(0x302840), hoop({}, 0.09, 0.014, steel) + gem({}, 0.055, 0xb040f0), steel));
}

}  // namespace

Model cuirass(Material material) {
  // Pairs of radius and height, turned into a round body and then flattened from front to back to
  // 0.6 of its depth.
  const Model trunk = lathe({{0.58, -0.72}, {0.49, -0.4}, {0.6, 0}, {0.68, 0.4}, {0.62, 0.68}, {0.3, 0.84}}, material)
                          .stretched({1, 0.6, 1});
  // The balls hollow out the neck and both armholes. The inner ellipsoid fills the bottom of the
  // neck opening and must be added after the cut, or the neck ball would carve it away too.
  return trunk.cut(ball({0, 0.16, 0.86}, 0.3, material) + ball({0.8, 0, 0.38}, 0.25, material).paired()) +
         ellipsoid({0, 0, 0.58}, {0.3, 0.2, 0.12}, pitch);
}

void add_armor(Shelf& shelf) {
  add_body_armor(shelf);
  add_shields(shelf);
}

}  // namespace tarnwick::art
