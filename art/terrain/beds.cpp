/*
 * Builds each bed as a head half and a foot half, one cell each, and files both for the ways a bed
 * can lie. The halves share bed_end, bedstead and layer, and take their colours and width from one
 * Bed, so that they match where they meet. The head runs on to x = 0.5 and the foot starts at x =
 * -0.5.
 */
#include <fmt/format.h>

#include "art/terrain/parts.h"
#include "art/terrain/scenery.h"

namespace tarnwick::art {
namespace {

using namespace stuff;

/// A bed lies along x over two cells, which meet where the sheet is turned down over the blanket.
struct Bed {
  Material frame;
  Rgb blanket;
  double half_width = 0.32;
  bool four_poster = false;
};

Model bed_end(const Bed& bed, double x, double height) {
  // Four-poster posts reach 1.15, just above the tester, whose top is at 1.13. The foot end gets
  // them too, although the tester is part of the head half.
  const double posts = bed.four_poster ? 1.15 : height + 0.04;
  const Model corner = post({x, -bed.half_width, 0}, 0.04, posts, bed.frame) +
                       ball({x, -bed.half_width, posts + 0.03}, 0.052, bed.four_poster ? brass : bed.frame);
  const Model board = block({x, 0, 0.14}, {0.045, 2 * bed.half_width, height - 0.18}, bed.frame) +
                      ellipsoid({x, 0, height - 0.05}, {0.025, bed.half_width, 0.1}, bed.frame);
  return corner.repeated(2, {0, 2 * bed.half_width, 0}) + board;
}

// The inset counts inwards from the bed's half width, so a negative one overhangs the sides:
// -0.025 on 0.32 gives 0.345. The y of both corners is ignored.
Model layer(const Bed& bed, Corner from, Corner to, double inset, Material material, double rounding) {
  return box_between({from.x, inset - bed.half_width, from.z}, {to.x, bed.half_width - inset, to.z}, material,
                     rounding);
}

Model bedstead(const Bed& bed, double from_x, double to_x) {
  return layer(bed, {from_x, 0.13}, {to_x, 0.23}, -0.01, bed.frame, 0) +
         shadow_strip(from_x, to_x, bed.half_width + 0.04);
}

Model head_half(const Bed& bed) {
  const Model tester = layer(bed, {-0.45, 1.0}, {-0.12, 1.13}, -0.02, cloth(bed.blanket), 0.02) +
                       layer(bed, {-0.44, 0.5}, {-0.41, 1.1}, 0.03, cloth(darker(bed.blanket, 0.2)), 0);
  return bed_end(bed, -0.4, 0.62) + bedstead(bed, -0.4, 0.5) +
         layer(bed, {-0.38, 0.2}, {0.5, 0.34}, 0.01, linen, 0.04) +
         layer(bed, {-0.34, 0.32}, {-0.04, 0.44}, 0.07, toned(linen, 0.4), 0.06) +
         layer(bed, {0.1, 0.18}, {0.58, 0.37}, -0.025, cloth(bed.blanket), 0.04) +
         layer(bed, {0.06, 0.19}, {0.22, 0.385}, -0.035, toned(linen, 0.4), 0.04) +
         (bed.four_poster ? tester : Model{});
}

Model foot_half(const Bed& bed) {
  const Material band = cloth(bed.four_poster ? 0xd0a848 : lighter(bed.blanket, 0.3));
  // The blanket hangs outside the frame, and the bands are 0.007 wider and 0.008 higher than the
  // blanket, or they would vanish inside it.
  return bed_end(bed, 0.3, 0.44) + bedstead(bed, -0.5, 0.3) +
         layer(bed, {-0.5, 0.18}, {0.28, 0.37}, -0.025, cloth(bed.blanket), 0.04) +
         layer(bed, {-0.53, 0.17}, {-0.4, 0.378}, -0.032, band, 0.04) +
         layer(bed, {0, 0.17}, {0.13, 0.378}, -0.032, band, 0.04);
}

}  // namespace

void add_beds(Scenery& scenery) {
  constexpr Bed beds[] = {{deal, 0x84704c}, {oak, 0x44648c}, {oak, 0x4c7448}, {walnut, 0x942838, 0.38, true}};
  int number = 0;
  for (const Bed& bed : beds) {
    // The number is raised before use, so the names run from bed01 in the order of the table.
    const std::string name = fmt::format("bed0{}", ++number);
    scenery.add_both(name + "headN", name + "headE", head_half(bed), hanging);
    scenery.add_both(name + "footS", name + "footW", foot_half(bed), hanging);
  }
}

}  // namespace tarnwick::art
