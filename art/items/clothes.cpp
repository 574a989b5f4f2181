/*
 * Models belts, boots, hats, cloaks, gloves and robes and shelves them in their various colours.
 * The garment builders are visible outside and return one piece around the origin; pair_of turns a
 * single boot or glove into the pair shown in a cell. Symmetrical garments are mostly built as one
 * half and completed with paired().
 */
#include "art/items/items.h"
#include "art/kits/headgear.h"

namespace tarnwick::art {
namespace {

using namespace gear;

// The offsets are opposite, which keeps the pair centred, with the lower copy in front. Both are
// the same model, not mirror images, so two boots point the same way.
Model pair_of(const Model& model) { return model.moved({-0.3, 0.35, -0.1}) + model.moved({0.3, -0.35, 0.1}); }

void add_belts(Shelf& shelf) {
  const Model pouch = box({0.75, 0.12, -0.15}, {0.2, 0.14, 0.28}, plain(0xc09860), 0.1);
  shelf.add("belt01", belt(plain(0x986034), square_buckle(steel)));
  // The pouch travels with the buckle, so belt() adds 1.02 to its y as well. Moving it back by
  // 0.25 leaves its centre at y 0.89, close against the strap as it curves away.
  shelf.add("belt02", belt(plain(0x484050), square_buckle(gold) + pouch.moved({0, -0.25, 0})));
  shelf.add("belt03", belt(cloth(0xc03030), ellipsoid({}, {0.4, 0.1, 0.36}, gold) + gem({0, 0.1, 0}, 0.17, 0x20c060)));
  shelf.add("belt04", belt(metal(0x88b4f0), star_plate(6, 0.52, 0.3, steel) + gem({0, 0.1, 0}, 0.17, 0x2060f0)));
}

void add_boots(Shelf& shelf) {
  // Drawn from x 0 towards -x, away from the toe, and set at y 0.32 on the near side of the leg.
  const Model wing = sheet({{0, 0.5}, {-0.5, 0.7}, {-0.85, 1.4}, {-0.4, 1.15}, {0, 0.85}}, 0.08, plain(0xffffff), 0.08)
                         .moved({0, 0.32, 0});
  shelf.add("boots01", pair_of(boot(plain(0x905830), plain(0xb88850))));
  shelf.add("boots02", pair_of(boot(gloss(0x484050), plain(0xb03030), 1.5)));
  shelf.add("boots03", pair_of(boot(cloth(0x489048), fur(0xe0d8c0), 0.9)));
  shelf.add("boots04", pair_of(boot(steel, bronze, 1.35)));
  shelf.add("boots05", pair_of(boot(plain(0x3868d0), gold) + wing));
}

void add_hats(Shelf& shelf) {
  constexpr Viewpoint three_quarters{30, 14};
  shelf.add("cap01", skullcap(plain(0x986034), dark_leather));
  shelf.add("cap02", feathered_cap(0x409048, 0xf04030), three_quarters);
  shelf.add("cap03", skullcap(cloth(0x486098), fur(0xb89868)));
  shelf.add("cap04", skullcap(iron, bronze) + cone({0, 0, 0.9}, {0, 0, 1.5}, 0.16, 0, bronze));
  shelf.add("helm01", war_helm() + ball({}, 0.85, pitch) + bull_horns(0.8));
  shelf.add("helm02", great_helm() + plume(0xd03028), three_quarters);
  shelf.add("hatblue", pointed_hat(0x3858d0, 0xffd040));
  shelf.add("hatred", pointed_hat(0xc83030, 0x302028, 1.8));
  shelf.add("hatwhite", pointed_hat(0xece8e0, 0x50a8e0, 2.4));
}

}  // namespace

// buckle is modelled around the origin, facing +y, and is placed on the front of the loop. The
// tilt comes last so that strap and buckle lean together.
Model belt(Material strap, const Model& buckle) {
  // The cutter is longer than the strap and so goes right through, leaving a band 0.12 thick.
  const Model loop = cylinder({0, 0, -0.2}, {0, 0, 0.2}, 1, strap).cut(cylinder({0, 0, -1}, {0, 0, 1}, 0.88, strap));
  return (loop + buckle.moved({0, 1.02, 0})).pitched(20);
}

Model square_buckle(Material material) {
  return box({}, {0.32, 0.06, 0.3}, material, 0.05).cut(box({}, {0.19, 1, 0.17}, material)) +
         limb({}, {0.3, 0.06, 0}, 0.05, 0.04, material);
}

Model boot(Material material, Material cuff, double height) {
  const Model upper = cone({0, 0, 0.1}, {0, 0, height}, 0.25, 0.32, material) +
                      limb({0, 0, 0.22}, {0.66, 0, 0.16}, 0.27, 0.19, material);
  // Only leg and foot are blended into each other; sole and cuff are added afterwards and keep
  // crisp edges.
  return upper.blended(0.15) + box({0.29, 0, 0}, {0.58, 0.25, 0.06}, dark_leather, 0.05) +
         cone({0, 0, height - 0.25}, {0, 0, height + 0.02}, 0.35, 0.4, cuff) +
         cylinder({0, 0, height}, {0, 0, height + 0.03}, 0.29, pitch);
}

Model cloak(Rgb color, Rgb lining) {
  Model folds;
  // Outer folds hang further back: the hem lies at y 0.348 for x 0.42 and at 0.06 for x 0.9, which
  // rounds the cloak. The innermost fold leaves the middle open, where the lining shows.
  for (const double x : {0.42, 0.68, 0.9})
    folds += cone({x * 0.36, 0.05, 0.5}, {x, 0.6 - x * 0.6, -1}, 0.15, 0.2, cloth(color));
  const Model cowl =
      ellipsoid({0, 0, 0.8}, {0.4, 0.36, 0.42}, cloth(color)).cut(ellipsoid({0, 0.3, 0.76}, {0.26, 0.3, 0.29}, pitch));
  // One side is blended and then paired. The pitch ellipsoid sits within the opening cut into the
  // cowl and fills the hood.
  return (folds + ellipsoid({0.25, 0.05, 0.42}, {0.28, 0.22, 0.18}, cloth(color))).blended(0.08).paired() + cowl +
         ellipsoid({0, 0.04, 0.76}, {0.26, 0.12, 0.28}, pitch) +
         sheet({{0, 0.5}, {0.6, -0.9}, {-0.6, -0.9}}, 0.1, cloth(lining)) + ball({0, 0.28, 0.4}, 0.12, gold);
}

Model robe(Rgb color, Rgb trim) {
  // These boxes are not added to the robe but mark where the gown takes the trim colour. They are
  // deep enough in y to pass right through it, so the bands follow its surface.
  const Model bands = box({}, {0.07, 1, 2}, cloth(trim)) + box({0, 0, -1.05}, {1, 1, 0.12}, cloth(trim));
  const Model gown = lathe({{0.68, -1.1}, {0.34, 0.1}, {0.44, 0.7}, {0.18, 0.88}}, cloth(color)).stretched({1, 0.6, 1});
  const Model sleeve = cone({0.32, 0, 0.7}, {0.82, 0.05, -0.02}, 0.16, 0.26, cloth(color)) +
                       cone({0.8, 0.05, 0}, {0.87, 0.05, -0.1}, 0.27, 0.28, cloth(trim));
  return gown.painted(bands) + sleeve.paired() + torus({0, 0, 0.86}, 0.2, 0.08, cloth(trim), {0, 0.5, 1}) +
         torus({0, 0, 0.1}, 0.33, 0.06, gold).stretched({1, 0.65, 1});
}

Model glove(Material material, Material cuff) {
  Model hand = box({}, {0.38, 0.14, 0.38}, material, 0.13) +
               limb({-0.25, 0.04, -0.15}, {-0.72, 0.08, 0.25}, 0.16, 0.11, material);
  // Fingers spread to 1.5 times their root spacing. The formula sets the tips at about z 0.88,
  // 0.98, 0.94 and 0.75, counting from the thumb side, so the second is longest and the last
  // shortest.
  for (const double x : {-0.28, -0.09, 0.1, 0.29})
    hand += limb({x, 0, 0.3}, {x * 1.5, 0.03, 0.98 - 2 * x * x - x * 0.2}, 0.105, 0.095, material);
  return hand + cone({0, 0, -0.34}, {0, 0, -0.85}, 0.35, 0.5, cuff).stretched({1, 0.55, 1});
}

Model skullcap(Material material, Material band) {
  // The box keeps the half of the ball above z 0, and the band covers the cut edge.
  return ball({}, 1, material).clipped(box({0, 0, 1}, {2, 2, 1}, material)) + torus({}, 0.98, 0.17, band) +
         ball({0, 0, 1}, 0.15, band) + ellipsoid({0.9, 0.1, -0.35}, {0.14, 0.4, 0.5}, material).paired();
}

void add_clothes(Shelf& shelf) {
  add_belts(shelf);
  add_boots(shelf);
  add_hats(shelf);
  shelf.add("cloakwhite", cloak(0xece8e0, 0x8898b8));
  shelf.add("cloakblue", cloak(0x3860c8, 0x182450));
  shelf.add("cloakgrey", cloak(0x84848c, 0x383840));
  shelf.add("cloakgreen", cloak(0x3c8c48, 0x403420));
  shelf.add("cloakred", cloak(0xc02c2c, 0x501418));
  // Each glove is tilted before pairing; rolling the pair instead would also swing the two offsets
  // round.
  shelf.add("glovesgreen", pair_of(glove(cloth(0x48a050), cloth(0x2c6838)).rolled(15)));
  shelf.add("glovesbrown", pair_of(glove(plain(0xa87040), leather).rolled(15)));
  shelf.add("glovessteel", pair_of(glove(steel, iron).rolled(15)));
  shelf.add("glovesbluesteel", pair_of(glove(metal(0x70a0f0), gold).rolled(15)));
  shelf.add("robeblue", robe(0x3858c8, 0xd8e0f0));
  shelf.add("robegreen", robe(0x34904c, 0xd8c080));
  shelf.add("robered", robe(0xc02c30, 0xffd050));
}

}  // namespace tarnwick::art
