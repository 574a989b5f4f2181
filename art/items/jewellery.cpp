/*
 * Combines bands and chains with interchangeable settings to make rings and necklaces. A setting
 * is modelled around the origin, facing +y, and finger_ring or necklace moves it into place, so
 * the same stone can serve in both.
 */
#include "art/items/items.h"
#include "art/kits/heads.h"

namespace tarnwick::art {
namespace {

using namespace gear;

constexpr Material copper = metal(0xe08050);
constexpr Rgb ruby = 0xf02038, sapphire = 0x2868ff, emerald = 0x20d060, amethyst = 0xb848f8, amber = 0xffa020;

// Hoop and gem share one radius, so the stone fills its mount; the small y offset brings it
// forward.
Model mounted(Rgb color, double radius, Material mount) {
  return hoop({}, radius, 0.07, mount) + gem({0, 0.04, 0}, radius, color);
}
Model table_cut(Rgb color) {
  return sheet({{-0.4, -0.28}, {0.4, -0.28}, {0.4, 0.28}, {-0.4, 0.28}}, 0.4, gloss(color), 0.2);
}
Model brilliant(Rgb color) {
  return sheet({{0, -0.35}, {0.45, 0.18}, {0.25, 0.42}, {-0.25, 0.42}, {-0.45, 0.18}}, 0.5, gloss(color), 0.25);
}

}  // namespace

Model finger_ring(Material band, const Model& setting) {
  // The setting lands at z 0.76, right at the top of the band, whose outer radius is 0.75. An
  // empty model is a valid setting and gives a plain band, as in ring01.
  return hoop({}, 0.62, 0.13, band).stretched({1, 1.7, 1}) + setting.moved({0, 0.2, 0.76});
}

Model necklace(Material chain, const Model& pendant) {
  Model beads;
  // Places 13 beads down one side, from z 1.17 to -0.07, and paired() adds the other side. The
  // cosine term in x makes the chain wider above the middle than below. Whole degrees make sure
  // the loop reaches 180 exactly.
  for (int degrees = 0; degrees <= 180; degrees += 15) {
    const double turn = radians(degrees);
    beads += ball({std::sin(turn) * (0.66 + 0.16 * std::cos(turn)), 0, 0.55 + 0.62 * std::cos(turn)}, 0.085, chain);
  }
  return beads.paired() + pendant.moved({0, 0.08, -0.42});
}

void add_jewellery(Shelf& shelf) {
  shelf.add("ring01", finger_ring(gold, {}), {35, 20});
  shelf.add("ring02", finger_ring(gold, mounted(ruby, 0.33, gold)));
  shelf.add("ring03", finger_ring(steel, mounted(sapphire, 0.33, steel)));
  shelf.add("ring04", finger_ring(gold, table_cut(emerald)));
  shelf.add("ring05", finger_ring(steel, brilliant(0xd8f4ff)));
  shelf.add("ring06", finger_ring(black_iron, skull_head(ruby).scaled(0.36)));
  shelf.add("ring07", finger_ring(copper, gem({}, 0.22, 0x40e0d8) + gem({0.38, 0, -0.12}, 0.17, 0x40e0d8).paired()));
  shelf.add("ring08", finger_ring(black_iron, brilliant(amethyst)));
  shelf.add("ring09", finger_ring(bronze, star_plate(8, 0.54, 0.3, gold) + gem({0, 0.08, 0}, 0.22, amber)));
  shelf.add("necklace01", necklace(gold, mounted(ruby, 0.34, gold)));
  // Lowered by 0.08 so that the top of the stone ends at the lowest bead instead of covering it.
  shelf.add("necklace02", necklace(steel, brilliant(sapphire).moved({0, 0, -0.08})));
  shelf.add("necklace03", necklace(bronze, table_cut(emerald)));
  // After the pendant's move the side fangs start near x 0.28, z -0.02, next to a bead on either
  // side, so they appear to hang from the chain.
  shelf.add("necklace04", necklace(leather, cone({0, 0, 0.3}, {0, 0, -0.5}, 0.15, 0, bone) +
                                                cone({0.28, 0, 0.4}, {0.5, 0, -0.2}, 0.12, 0, bone).paired()));
  shelf.add("necklace05", necklace(gold, star_plate(8, 0.55, 0.28, gold) + gem({0, 0.08, 0}, 0.18, amber)));
  shelf.add("necklace06", necklace(gloss(0xf8f0f0), mounted(amethyst, 0.3, steel)));
  shelf.add("necklace07", necklace(iron, eyeball(emerald).scaled(0.33) + hoop({}, 0.36, 0.07, copper)));
}

}  // namespace tarnwick::art
