/*
 * Builds axes, picks, clubs, hammers, maces, flails and pole arms from the shared weapon models
 * and shelves them slanted. Most entries are a style plus an optional gem, ring or spike, whose
 * coordinates are chosen for that weapon's length. Hafts run along z with the head at the top, so
 * an extra on the head must move when the length in its style changes. add_hafted_weapons runs the
 * two groups and then adds the pole arms itself.
 */
#include "art/items/items.h"
#include "art/kits/weapons.h"

namespace tarnwick::art {
namespace {

using namespace gear;

constexpr Material red_wood = wood(0xa83828);
constexpr Material blue_steel = metal(0x88b4f0);

// The spike points to -x from the haft's centre line. height is given separately from the axe's
// style and lies a little below its first number: 0.31 for 0.36, and 0.42 for 0.5.
Model back_spike(double height, Material material) {
  return cone({0, 0, height}, {-0.15, 0, height}, 0.04, 0, material);
}

// The ring has the ball's own radius, so half its thickness shows as a raised band of 0.016 around
// the head.
Model round_mace(double length, double radius, Material head, Material haft) {
  const Vec3 top{0, 0, length};
  return limb({0, 0, -0.1}, top, 0.022, 0.022, haft) + ball(top, radius, head) + torus(top, radius, 0.016, head) +
         ball({0, 0, -0.1}, 0.032, head);
}

/// Only the business end of a pole arm fits a cell.
Model shortened(const Model& pole_arm) { return pole_arm.clipped(box_between({-1, -1, -0.25}, {1, 1, 2}, steel)); }

void add_axes(Shelf& shelf) {
  shelf.add_slanted("handaxe01", axe({0.34, 0.85, iron}), 1);
  shelf.add_slanted("handaxe02", axe({0.36, 0.9, steel, dark_wood}) + back_spike(0.31, steel), 1);
  shelf.add_slanted("handaxe03", axe({0.34, 1, black_iron, bone}), 1);
  shelf.add_slanted("handaxe04", axe({0.36, 0.9, blue_steel, red_wood}), 1);
  shelf.add_slanted("handaxebronze01", axe({0.34, 0.9, bronze, dark_wood}), 1);
  // Fields left out of a style take its defaults, here the head material and the haft.
  shelf.add_slanted("battleaxe01", axe({0.5, 1.5}) + back_spike(0.42, steel), 1.1);
  shelf.add_slanted("battleaxe02", double_axe({0.46, 0.95, iron, red_wood}), 1.1);
  shelf.add_slanted("greataxe01", double_axe({0.62, 1.5, steel, dark_wood}) + gem({0, 0.03, 0.54}, 0.05, 0xe02030),
                    1.1);
  shelf.add_slanted("pick01", war_pick({0.55, 1.25, iron}));
  // A pick joined to its own reflection has a point on both sides. Keep the two styles identical,
  // or the halves will no longer match.
  shelf.add_slanted("pick02",
                    war_pick({0.55, 1.15, steel, red_wood}) + war_pick({0.55, 1.15, steel, red_wood}).mirrored());
  shelf.add_slanted("pick03", war_pick({0.38, 0.85, bronze, dark_wood}), 1.1);
}

void add_bludgeons(Shelf& shelf) {
  // roughened() applies to the main shaft only; the stub of a branch is added afterwards and stays
  // smooth.
  shelf.add_slanted("club01",
                    limb({}, {0, 0, 0.55}, 0.028, 0.08, ash_wood).roughened(0.009, 0.07) +
                        limb({0, 0, 0.36}, {0.09, 0, 0.43}, 0.03, 0.018, ash_wood),
                    1);
  shelf.add_slanted("club02", club({0.55, 0.9, bone}), 1);
  shelf.add_slanted("club03", club({0.72, 1.5, steel, wood(0x704828)}) + torus({0, 0, 0.38}, 0.085, 0.02, iron), 1);
  shelf.add_slanted("hammer01", war_hammer({0.52, 1.1}), 1.1);
  shelf.add_slanted("hammer02", war_hammer({0.36, 0.7, iron}), 1.1);
  shelf.add_slanted("hammer03", war_hammer({0.52, 1.35, stone(0x9c9890), dark_wood}), 1.1);
  shelf.add_slanted("hammer04", war_hammer({0.54, 1.25, gold, red_wood}) + gem({0, 0.07, 0.49}, 0.04, 0x2060f0), 1.1);
  shelf.add_slanted("mace01", mace({0.42, 1.6, steel, black_iron}), 1.1);
  shelf.add_slanted("mace02", mace({0.42, 1.7, gold, red_wood}), 1.1);
  shelf.add_slanted("mace03", morning_star({0.42, 1.5, iron}), 1.1);
  shelf.add_slanted("mace04", morning_star({0.42, 1.6, blue_steel, black_iron}), 1.1);
  shelf.add_slanted("mace05", round_mace(0.34, 0.08, bronze, dark_wood), 1);
  shelf.add_slanted("mace06", round_mace(0.34, 0.075, iron, ash_wood), 1);
  // The two long flails, of length 0.62, pass 1.4 as the last argument, and the short ones of 0.42
  // pass 1.1.
  shelf.add_slanted("flail01", flail({0.62, 2, iron, black_iron}), 1.4);
  shelf.add_slanted("flail02", flail({0.42, 1.1, iron}), 1.1);
  shelf.add_slanted("flail03", flail({0.42, 1.15, steel, red_wood}), 1.1);
  shelf.add_slanted("flail04", flail({0.42, 1.15, bronze, dark_wood}), 1.1);
  shelf.add_slanted("flail05", flail({0.42, 1.25, blue_steel, bone}), 1.1);
  shelf.add_slanted("flailgolden01", flail({0.62, 2, gold, red_wood}), 1.4);
}

}  // namespace

void add_hafted_weapons(Shelf& shelf) {
  add_axes(shelf);
  add_bludgeons(shelf);
  // The straight edge at x 0 lies on the haft, and the point at x 0.1 between the two tips makes
  // the swallowtail. It spans z 0.26 to 0.5, which suits the spear of length 0.58 that carries it.
  const Model pennon = sheet({{0, 0.5}, {0.2, 0.36}, {0.1, 0.38}, {0.13, 0.26}, {0, 0.36}}, 0.02, cloth(0xd03028));
  shelf.add_slanted("spear01", shortened(spear({0.35, 1.1, iron})));
  shelf.add_slanted("spear02", shortened(spear({0.58, 1.25, steel, dark_wood})) + pennon);
  shelf.add_slanted("halberd01", shortened(halberd({0.55, 1.35})));
}

}  // namespace tarnwick::art
