/*
 * Builds iron and wooden fences and their gates, and files them with the scenery. A fence is a
 * centre post with one copy of an arm turned to each side its shape reaches. Gates run along x,
 * with leaves made from the same railing or rails and turned about their hinge ends.
 */
#include "art/terrain/compass.h"
#include "art/terrain/parts.h"
#include "art/terrain/scenery.h"

namespace tarnwick::art {
namespace {

using namespace stuff;

constexpr Material weathered = wood(0x94784e);

/// `arm` reaches from the origin to the cell's +x side.
Model fence(const Model& centre, const Model& arm, const std::string& shape) {
  Model model = centre;
  // A shape of one letter still gets one arm: N is a free end at the north, so its arm points
  // south.
  for (const char side : arms_of(shape)) model += pointing(side, arm);
  return model;
}

/// Spiked bars, an eighth of a cell apart, from the origin along +x.
Model railing(int bars) {
  const double length = bars / 8.0;
  // The first bar is half a gap from the origin and the last half a gap from the end. Railings of
  // 4 bars are half a cell long, so the spacing carries on across the border between cells.
  const Model bar =
      post({0.0625, 0, 0.03}, 0.013, 0.75, iron) + cone({0.0625, 0, 0.76}, {0.0625, 0, 0.88}, 0.028, 0, iron);
  return bar.repeated(bars, {0.125, 0, 0}) +
         block({length / 2, 0, 0.14}, {length, 0.03, 0.03}, iron, 0).repeated(2, {0, 0, 0.5});
}

Model iron_post(double x, double height) {
  return block({x, 0, 0}, {0.12, 0.12, 0.1}, granite) + block({x, 0, 0}, {0.055, 0.055, height}, iron) +
         ball({x, 0, height + 0.03}, 0.048, iron);
}

Model iron_gateway() {
  const Model hoop =
      torus({0, 0, 1.05}, 0.42, 0.018, iron, {0, 1, 0}) + torus({0, 0, 1.05}, 0.33, 0.012, iron, {0, 1, 0});
  // The block keeps the upper half of the rings, which spring from the tops of the posts at the
  // same 0.42 from the middle.
  return iron_post(0.42, 1.05).paired() + hoop.clipped(block({0, 0, 1.05}, {1, 1, 1}, iron)) +
         cone({0, 0, 1.36}, {0, 0, 1.62}, 0.035, 0, brass);
}

Model iron_gate(double swing) {
  const Model leaf = railing(3) + block({0.34, 0, 0.38}, {0.07, 0.045, 0.1}, brass);
  // Three bars make a leaf of 0.375. Hinged at -0.385, it ends at -0.01, and the mirrored leaf
  // leaves a slit of 0.02 between them.
  return iron_gateway() + leaf.turned(swing).moved({-0.385, 0, 0}).paired();
}

Model wooden_post(double x) { return block({x, 0, 0}, {0.09, 0.09, 0.6}, toned(weathered, -0.15), 0.02); }

Model rails(double length) {
  return block({length / 2, 0, 0.18}, {length, 0.035, 0.075}, weathered, 0).repeated(2, {0, 0, 0.23});
}

Model wooden_gate(double swing) {
  const Model picket = sheet({{0.04, 0.07}, {0.14, 0.07}, {0.14, 0.56}, {0.09, 0.64}, {0.04, 0.56}}, 0.025, deal);
  const Model leaf = rails(0.8) + picket.moved({0, 0.025, 0}).repeated(5, {0.155, 0, 0});
  // A single leaf of 0.8 spans the gateway, so it is turned about its end at the origin and then
  // moved to the post, without a pair.
  return wooden_post(0.45).paired() + leaf.turned(swing).moved({-0.4, 0, 0});
}

}  // namespace

void add_fences(Scenery& scenery) {
  for (const std::string shape : {"N", "E", "S", "W", "NS", "EW", "NE", "SE", "NW", "SW"}) {
    scenery.add("ironfence" + shape, fence(iron_post(0, 0.88), railing(4), shape), hanging);
    // Single letters, the free ends, are made in iron only. Rails of 0.51 run slightly over the
    // half cell.
    if (shape.size() > 1) scenery.add("woodfence" + shape, fence(wooden_post(0), rails(0.51), shape));
  }
  scenery.add_running("irongateway*", iron_gateway(), hanging);
  scenery.add_running("irongate*", iron_gate(0), hanging);
  scenery.add_running("irongate*open", iron_gate(80), hanging);
  scenery.add_running("woodgate*", wooden_gate(0));
  scenery.add_running("woodgate*open", wooden_gate(-75));
}

}  // namespace tarnwick::art
