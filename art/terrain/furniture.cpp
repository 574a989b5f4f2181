/*
 * Models tables, desks and seats and adds them to the Scenery as single pieces, as runs that carry
 * on into the next cell, or once for each side. Things that lie on a table or desk are modelled
 * with their foot at z = 0 and lifted by on_table, so table_height ties the tops and the clutter
 * together. Chairs and benches with a back have it on the -y side until they are turned.
 */
#include "art/terrain/compass.h"
#include "art/terrain/parts.h"
#include "art/terrain/props.h"
#include "art/terrain/scenery.h"
#include "art/terrain/walls.h"

namespace tarnwick::art {
namespace {

using namespace stuff;

constexpr double table_height = 0.52;
constexpr Vec3 on_table{0, 0, table_height};

// One leg at (x, -y) is repeated 2 * y further on and the two are mirrored across x = 0, so `x`
// and `y` are distances from the middle to the leg centres.
Model four_legs(double x, double y, double height, double thickness, Material material) {
  return block({x, -y, 0}, {thickness, thickness, height}, material).repeated(2, {0, 2 * y, 0}).paired();
}

/// Boards that run along x.
Model table_top(double from_x, double to_x) {
  Model top;
  for (int i = 0; i < 4; ++i) {
    // Each board is 0.186 wide in a step of 0.19, which leaves a gap of 0.004. Every second one is
    // slightly lighter, so the boards can be told apart.
    top += box_between({from_x, -0.38 + 0.19 * i, table_height - 0.06}, {to_x, -0.194 + 0.19 * i, table_height},
                       toned(oak, 0.03 * (i % 2)), 0.008);
  }
  return top;
}

Model supper() {
  return lathe({{0.07, 0}, {0.115, 0.022}}, steel) + ellipsoid({0, 0, 0.04}, {0.075, 0.045, 0.04}, plain(0xc88c48)) +
         goblet().moved({0.12, -0.2, 0});
}

Model round_table() {
  return post({0, 0, table_height - 0.06}, 0.4, 0.06, planks(oak.color)) +
         lathe({{0.09, 0.08}, {0.05, 0.2}, {0.08, 0.34}, {0.05, 0.47}}, walnut) +
         rod({0.04, 0, 0.14}, {0.26, 0, 0.03}, 0.035, walnut).around(4) +
         jar(0xa86c48).moved(on_table + Vec3{-0.1, -0.04, 0}) + goblet().moved(on_table + Vec3{0.12, 0.1, 0});
}

Model square_table() {
  // The legs are 0.47 high and the top's underside is at 0.46, so they run 0.01 into it and no
  // seam shows.
  return table_top(-0.4, 0.4) + four_legs(0.31, 0.29, 0.47, 0.075, walnut) + supper().moved(on_table);
}

/// A length of a long table, from `from_x` to the cell's +x side.
Model table_run(double from_x) { return table_top(from_x, 0.505) + shadow_strip(from_x, 0.5, 0.38); }

void add_tables(Scenery& scenery) {
  scenery.add("atable01", round_table());
  scenery.add("atable02", square_table());
  // A run reaches 0.505 both ways, 0.005 past the cell's edge, so that neighbouring lengths
  // overlap instead of leaving a crack.
  scenery.add_running("atable02*", table_run(-0.505) + supper().moved(on_table + Vec3{-0.05, 0.12, 0}), hanging);
  // Legs stand at the closed end alone, since the +x side is carried on by the next cell.
  const Model end = table_run(-0.42) + block({-0.32, -0.29, 0}, {0.08, 0.08, 0.47}, walnut).repeated(2, {0, 0.58, 0}) +
                    jar(0x8c98a0).moved(on_table + Vec3{0.1, 0, 0});
  for (const std::string side : {"N", "E", "S", "W"})
    scenery.add("atable02" + side, pointing(arms_of(side)[0], end), hanging);
}

Model desk(Material timber, const Model& clutter) {
  // Drawers are 0.16 high and repeat every 0.19, which leaves 0.03 between them. Their fronts
  // reach y = 0.235, 0.015 beyond the pedestal.
  const Model drawer =
      block({0.28, 0.22, 0.08}, {0.2, 0.03, 0.16}, toned(timber, 0.08)) + ball({0.28, 0.245, 0.16}, 0.018, brass);
  return (block({0.28, 0, 0}, {0.27, 0.44, 0.48}, toned(timber, -0.12)) + drawer.repeated(2, {0, 0, 0.19})).paired() +
         block({0, 0, table_height - 0.05}, {0.92, 0.52, 0.05}, timber) + clutter.moved(on_table);
}

void add_desks(Scenery& scenery) {
  // Clutter is measured from the middle of the desk top, which ends 0.46 to each side and 0.26 to
  // front and back.
  const Model letter = block({}, {0.18, 0.23, 0.006}, plain(0xe8dcb8)).turned(12) +
                       post({0.2, -0.1, 0}, 0.03, 0.05, gloss(0x202838)) +
                       limb({0.2, -0.1, 0.05}, {0.26, -0.14, 0.2}, 0.006, 0.02, linen);
  const Model flasks = bottle(0x48b868).moved({0.1, -0.1, 0}) + bottle(0xc84048).scaled(1.3).moved({0.3, 0.02, 0}) +
                       bottle(0x5078dc).moved({-0.02, 0.1, 0});
  const Model light = candlestick().moved({-0.32, -0.1, 0});
  scenery.add_running("desk01*", desk(oak, letter + book_stack(1).moved({-0.28, -0.06, 0})));
  scenery.add_running("desk02*", desk(oak, light + open_book().moved({0.06, 0.04, 0})));
  scenery.add_running("desk03*", desk(walnut, light + flasks));
  scenery.add_running("desk04*", desk(walnut, letter.moved({-0.22, 0.04, 0}) + loose_skull().moved({0.28, -0.04, 0})));
}

Model seat(double width, double depth) {
  return block({0, 0, 0.27}, {width, depth, 0.05}, oak) +
         four_legs(width / 2 - 0.045, depth / 2 - 0.04, 0.28, 0.05, walnut);
}

Model seat_with_back(double width, double depth, double height) {
  // The posts are 0.05 thick, so this centre puts their rear face flush with the seat's edge: for
  // a depth of 0.3 it is -0.125, and they span -0.15 to -0.1.
  const double back = 0.025 - depth / 2;
  return seat(width, depth) + block({width / 2 - 0.045, back, 0.3}, {0.05, 0.05, height - 0.3}, walnut).paired() +
         block({0, back + 0.01, height - 0.11}, {width - 0.04, 0.035, 0.085}, oak).repeated(2, {0, 0, -0.14});
}

Model fine_chair() {
  constexpr Material velvet = cloth(0x9c2834);
  const Model side = post({0.22, -0.2, 0}, 0.035, 0.92, walnut) + ball({0.22, -0.2, 0.95}, 0.045, brass) +
                     post({0.22, 0.19, 0}, 0.035, 0.48, walnut) +
                     rod({0.22, -0.2, 0.5}, {0.22, 0.21, 0.5}, 0.035, walnut);
  // The velvet arch is smaller than the walnut one and its front lies 0.025 further forward, which
  // leaves the wood showing as a frame.
  return side.paired() + block({0, 0, 0.22}, {0.46, 0.44, 0.07}, walnut) +
         block({0, 0.01, 0.28}, {0.39, 0.4, 0.08}, velvet, 0.035) +
         arch(0.42, 0.76, 0.05, walnut).moved({0, -0.2, 0.28}) + arch(0.31, 0.6, 0.05, velvet).moved({0, -0.175, 0.38});
}

void add_seats(Scenery& scenery) {
  // pointing is given pieces that lie towards +x, like the table end, so the bench gets a quarter
  // turn first.
  const Model bench = seat_with_back(0.9, 0.34, 0.64).turned(-90);
  for (const char side : {'N', 'E', 'S', 'W'}) scenery.add(std::string("bench") + side, pointing(side, bench));
  // With a depth of 0.28, the shift of 0.17 leaves the bench 0.03 clear of the wall plane at y =
  // 0.
  scenery.add_facing("wallbench*", on_wall(seat(0.88, 0.28).moved({0, 0.17, 0})));
  scenery.add_facing("chair01*", fine_chair(), standing);
  // Like the other things that stand against a wall, the pair called NS faces +x.
  scenery.add_both("chairs01EW", "chairs01NS", on_wall(seat_with_back(0.36, 0.3, 0.74).moved({0.23, 0.18, 0}).paired()),
                   hanging);
}

}  // namespace

void add_furniture(Scenery& scenery) {
  add_tables(scenery);
  add_desks(scenery);
  add_seats(scenery);
}

}  // namespace tarnwick::art
