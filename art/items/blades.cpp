/*
 * Assembles daggers and swords as sums of small parts and puts them on the shelf under fixed
 * names. Blades run up +z from a hilt near the origin, x goes across the blade, and small +y
 * offsets bring stones and fullers to the front. The helpers return either whole weapons or extras
 * already placed in that frame, so an extra is simply added to a sword without moving it.
 * add_blades is the one entry point and passes the same shelf to the four groups in turn.
 */
#include "art/items/items.h"
#include "art/kits/weapons.h"

namespace tarnwick::art {
namespace {

using namespace gear;

// The hafted weapons declare their own blue_steel with this same colour, so change both if the two
// sets are to keep matching.
constexpr Material blue_steel = metal(0x88b4f0);
constexpr Material green_steel = metal(0x80d0a0);
constexpr Material red_steel = metal(0xe04838);

Model guard_stone(Rgb color) { return gem({0, 0.025, 0.07}, 0.036, color); }
// length is the z at which the groove ends, not how long it is: it starts at z 0.13, so
// fuller(0.36, ...) covers 0.23. Keep it above 0.13 and below the tip of the blade.
Model fuller(double length, Material material) {
  return limb({0, 0.014, 0.13}, {0, 0.014, length}, 0.013, 0.008, material);
}

// lift moves only the tips, from a base height of 0.07. A lift of 0.14 raises them to z 0.21, and
// -0.07 brings them down to z 0. One wing is drawn on +x and paired() supplies the other.
Model winged_guard(Material material, double lift) {
  return curve({{{0, 0, 0.06}, 0.03}, {{0.1, 0, 0.07}, 0.026}, {{0.16, 0, 0.07 + lift}, 0.008}}, material).paired();
}

// Lengthens the grip below an ordinary sword and ends it in a pommel of the hilt's own material,
// so style.hilt colours both ends.
Model two_hander(const Sword& style) {
  return sword(style) + limb({0, 0, -0.2}, {0, 0, -0.1}, 0.022, 0.022, leather) + ball({0, 0, -0.22}, 0.04, style.hilt);
}

Model rapier(Material blade, Material hilt) {
  // The bow is left unpaired, so it guards the hand on the +x side only, bulging to x 0.095
  // between the guard and the grip's end.
  const Model knuckle_bow = curve({{{0.04, 0, 0.07}, 0.012}, {{0.095, 0, -0.02}, 0.012}, {{0, 0, -0.1}, 0.012}}, hilt);
  return sword({0.68, 0.018, 0, 0.09, blade, hilt}) + ellipsoid({0, 0, 0.09}, {0.06, 0.06, 0.045}, hilt) + knuckle_bow;
}

// The sword of length 0.05 supplies the hilt and a stub; the visible blade is the sheet, which
// runs from z 0.07 to 0.07 + length.
Model wavy_blade(double length, double width, Material blade, Material hilt) {
  constexpr int steps = 16;
  std::vector<Corner> outline;
  // Negative i climbs the +x edge from base to tip and the rest comes down the -x edge, giving one
  // continuous outline. i = 0 is the tip, where along is 1 and half is 0, so the edges meet in a
  // point.
  for (int i = -steps; i < steps; ++i) {
    // The 1.0 forces floating-point division; i / steps in integers would be 0 for nearly all
    // steps.
    const double along = 1 - std::abs(1.0 * i / steps);
    // Full width holds until along passes 2/3, then shrinks evenly to the tip: at along 0.75, half
    // is 0.75 of width.
    const double half = width * std::min(1.0, 3 * (1 - along));
    // Both edges take the same sine offset at the same height, so the blade sways by up to 0.016
    // without changing width.
    outline.push_back({0.016 * std::sin(along * 16) + (i < 0 ? half : -half), 0.07 + length * along});
  }
  return sword({0.05, 0.02, 0, 0.08, blade, hilt}) + sheet(outline, 0.036, blade, width);
}

Model flames(double length, Rgb color) {
  Model fire;
  // Tongues start every 0.11 while z is below length, and each rises 0.16 above its start. A
  // length of 0.55 gives four, from z 0.14 to 0.47, with the last ending at 0.63. A length of 0.14
  // or less gives no flames.
  for (double z = 0.14; z < length; z += 0.11) {
    fire += curve({{{0.03, -0.02, z}, 0.035}, {{0.08, -0.02, z + 0.06}, 0.024}, {{0.085, -0.02, z + 0.16}, 0.004}},
                  glow(color));
  }
  // Raising the mirrored side by 0.05 staggers the tongues, so the two edges don't burn in
  // matching pairs.
  return fire + fire.mirrored().moved({0, 0, 0.05});
}

void add_daggers(Shelf& shelf) {
  shelf.add_slanted("dagger01", dagger(iron, dark_wood), 1);
  shelf.add_slanted("dagger02", dagger(steel, gold), 1);
  shelf.add_slanted("dagger03", sword({0.28, 0.036, 0.07, 0.04, steel, bronze}), 1);
  shelf.add_slanted("dagger04", sword({0.32, 0.02, 0, 0.08, blue_steel, steel}), 1);
  shelf.add_slanted("dagger05", wavy_blade(0.32, 0.032, steel, black_iron), 1);
  shelf.add_slanted("dagger06", sword({0.26, 0.05, 0, 0.05, bronze, bone}), 1);
  shelf.add_slanted("dagger07", sword({0.3, 0.034, 0.09, 0.06, green_steel, black_iron}) + guard_stone(0x30d050), 1);
  shelf.add_slanted("dagger08", dagger(black_iron, gold) + guard_stone(0xe02030), 1);
}

void add_one_handed_swords(Shelf& shelf) {
  shelf.add_slanted("shortsword01", sword({0.42, 0.045, 0, 0.08, iron, iron}));
  shelf.add_slanted("shortsword02", sword({0.42, 0.05, 0, 0.08, steel, bronze}) + fuller(0.36, black_iron));
  shelf.add_slanted("shortsword03", sword({0.4, 0.056, 0, 0.055, bronze, dark_wood}));
  shelf.add_slanted("shortsword04", sword({0.42, 0.045, 0, 0.07, rust, black_iron}));
  shelf.add_slanted("shortsword05", sword({0.43, 0.045, 0, 0.09, blue_steel, gold}));
  shelf.add_slanted("shortsword06", sword({0.44, 0.048, 0, 0.08, steel, red_steel}) + winged_guard(red_steel, 0.08));
  shelf.add_slanted("longsword01", sword({0.64, 0.04, 0, 0.11, steel, iron}));
  shelf.add_slanted("longsword02", sword({0.64, 0.042, 0, 0.12, steel, gold}) + guard_stone(0xe02030));
  shelf.add_slanted("longsword03", sword({0.66, 0.04, 0, 0.1, blue_steel, steel}) + winged_guard(steel, -0.07) +
                                       guard_stone(0x2060f0));
  shelf.add_slanted("rapier01", rapier(steel, iron));
  shelf.add_slanted("rapier02", rapier(steel, gold));
  shelf.add_slanted("rapier03", rapier(blue_steel, red_steel));
  shelf.add_slanted("scimitar01", sword({0.56, 0.04, 0.12, 0.06, iron, dark_wood}));
  shelf.add_slanted("scimitar02", sword({0.58, 0.04, 0.16, 0.08, steel, gold}));
  shelf.add_slanted("scimitar03", sword({0.58, 0.042, 0.18, 0.08, gold, green_steel}) + guard_stone(0x20c060));
}

void add_two_handed_swords(Shelf& shelf) {
  shelf.add_slanted("bastard01", two_hander({0.7, 0.048, 0, 0.14, steel, black_iron}) + fuller(0.55, iron));
  shelf.add_slanted("bastard02", two_hander({0.7, 0.05, 0, 0.14, steel, bronze}) + guard_stone(0x20c060));
  shelf.add_slanted("falchion01", two_hander({0.62, 0.07, 0.07, 0.1, iron, bronze}));
  shelf.add_slanted("falchion02", two_hander({0.64, 0.078, 0.1, 0.11, steel, red_steel}));
  shelf.add_slanted("greatsword01", two_hander({0.78, 0.072, 0, 0.12, black_iron, steel}) + winged_guard(steel, 0.14) +
                                        fuller(0.68, red_steel));
  shelf.add_slanted("greatsword02", two_hander({0.8, 0.066, 0, 0.19, metal(0xf4f8ff), gold}) + fuller(0.66, gold));
  shelf.add_slanted("greatsword03", two_hander({0.78, 0.074, 0, 0.17, metal(0xb8a0f0), iron}) + guard_stone(0xa030f0));
  shelf.add_slanted("greatsword04", two_hander({0.78, 0.074, 0, 0.12, blue_steel, gold}) + winged_guard(gold, 0.12) +
                                        fuller(0.66, glow(0xd070ff)));
}

void add_swords_of_legend(Shelf& shelf) {
  // The fuller is straight though the blade waves. It still fits where it ends, at z 0.55, because
  // the blade there reaches 0.0375 to either side of a centre line that sways by at most 0.016.
  shelf.add_slanted("firesword01", wavy_blade(0.64, 0.05, red_steel, gold) + fuller(0.55, glow(0xffb030)));
  shelf.add_slanted("firesword02", sword({0.64, 0.045, 0, 0.12, glow(0xffd860), black_iron}) + flames(0.55, 0xf85010));
  const Model icicles = cone({0, 0, 0.07}, {0.12, 0, 0.24}, 0.04, 0, gloss(0xd8f4ff)).paired();
  shelf.add_slanted("icesword01",
                    sword({0.48, 0.048, 0, 0.08, gloss(0x70d0ff), steel}) + icicles + fuller(0.42, glow(0xd0f8ff)));
  shelf.add_slanted("magicshortsword01",
                    wavy_blade(0.46, 0.048, black_iron, bone) + winged_guard(bone, 0.1) + fuller(0.42, glow(0x60ff50)));
  // Covers everything below a jagged line that crosses the blade between z 0.19 and 0.3. The
  // outline reaches far past the sword on the other sides, so only the jagged edge shapes the
  // break.
  const Model lower_half = sheet(
      {{-1, -1}, {1, -1}, {1, 0.3}, {0.04, 0.3}, {0.01, 0.22}, {-0.015, 0.27}, {-0.05, 0.19}, {-1, 0.19}}, 1, steel);
  const Model whole = sword({0.62, 0.055, 0, 0.12, steel, gold});
  // Both fragments come from the same sword and the same cutting shape, which makes their broken
  // edges fit. The stone is added after clipping and so belongs to the hilt alone.
  shelf.add_slanted("brokenswordhilt", whole.clipped(lower_half) + guard_stone(0x2060f0), 1);
  shelf.add_slanted("brokenswordblade", whole.cut(lower_half), 1.1);
}

}  // namespace

void add_blades(Shelf& shelf) {
  add_daggers(shelf);
  add_one_handed_swords(shelf);
  add_two_handed_swords(shelf);
  add_swords_of_legend(shelf);
}

}  // namespace tarnwick::art
