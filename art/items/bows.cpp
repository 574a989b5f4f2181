/*
 * Builds bows with an arrow on the string, and light and heavy crossbows, by adding parts to the
 * stock weapon models, then shelves them slanted. The tall bows and the light crossbows pass their
 * own last argument to add_slanted; the others take its default.
 */
#include "art/items/items.h"
#include "art/kits/weapons.h"

namespace tarnwick::art {
namespace {

using namespace gear;

Model strung_bow(double half_height, Material limbs, Material grip, Rgb fletching) {
  // The arrow's tail follows the size of the bow while its point stays at x 0.26: half heights of
  // 0.32 and 0.5 put the nock near x -0.12 and at -0.19.
  const double nock = -0.38 * half_height;
  const Model arrow = limb({nock, 0.03, 0}, {0.2, 0.03, 0}, 0.009, 0.009, bone) +
                      cone({0.17, 0.03, 0}, {0.26, 0.03, 0}, 0.03, 0, steel) +
                      cone({nock - 0.03, 0.03, 0}, {nock + 0.08, 0.03, 0}, 0.036, 0.01, plain(fletching));
  // Everything is laid out with the arrow pointing to +x and flipped once at the end, so give new
  // parts in the unflipped frame.
  return (bow(half_height, limbs) + limb({0, 0, -0.05}, {0, 0, 0.05}, 0.032, 0.032, grip) + arrow).mirrored();
}

// The extra parts sit at fixed heights on the centre line and must follow any change to the
// proportions of crossbow().
Model heavy_crossbow(Material stock, Material prod) {
  return crossbow(stock, prod) + box({0, 0, -0.11}, {0.05, 0.035, 0.08}, stock, 0.015) +
         hoop({0, 0, 0.42}, 0.055, 0.012, prod) + limb({-0.09, 0.02, 0}, {0.09, 0.02, 0}, 0.018, 0.018, prod) +
         box({0, 0, 0.32}, {0.14, 0.03, 0.026}, prod, 0.015);
}

}  // namespace

void add_bows(Shelf& shelf) {
  shelf.add_slanted("bow01", strung_bow(0.32, ash_wood, dark_leather, 0xe8e0d0));
  shelf.add_slanted("bow02", strung_bow(0.5, wood(0xc89850), leather, 0xe03028), 1.4);
  shelf.add_slanted("bow03", strung_bow(0.32, wood(0xb04028), gold, 0xffd040));
  shelf.add_slanted("bow05", strung_bow(0.5, gloss(0x48a870), gold, 0x60c0ff), 1.4);
  shelf.add_slanted("crossbow01", crossbow(ash_wood, wood(0xc89850)), 1.1);
  shelf.add_slanted("crossbow02", crossbow(ash_wood, steel), 1.1);
  shelf.add_slanted("crossbow03", crossbow(wood(0xb04028), bronze), 1.1);
  shelf.add_slanted("crossbow04", heavy_crossbow(ash_wood, iron));
  shelf.add_slanted("crossbow05", heavy_crossbow(black_iron, metal(0x88b4f0)));
  shelf.add_slanted("crossbow06", heavy_crossbow(bone, gold));
}

}  // namespace tarnwick::art
