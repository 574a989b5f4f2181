/*
 * Builds food and potion models and puts them on a Shelf under fixed names. The helpers share no
 * state and return finished Models: fruit gets its leaf from sprig, while mushrooms and potions
 * each have one builder fed with colours and sizes. add_provisions is the way in and passes the
 * mushrooms on to add_mushrooms.
 */
#include "art/items/items.h"
#include "art/terrain/parts.h"

namespace tarnwick::art {
namespace {

Model sprig(Vec3 foot) {
  const Model blade =
      sheet({{0, 0}, {0.2, 0.26}, {0.5, 0.34}, {0.8, 0.24}, {0.55, 0}, {0.25, -0.06}}, 0.08, plain(0x48a038), 0.12);
  return (limb({}, {-0.08, 0, 0.42}, 0.05, 0.06, gear::dark_wood) + blade.moved({0, 0.1, 0.2})).moved(foot);
}

Model apple() {
  // The lobes sit 0.25 either side of the middle, so blending leaves a dip at the top. The sprig
  // joins after blending and keeps its sharp edges.
  const Model lobe = ellipsoid({0.25, 0, 0}, {0.65, 0.78, 0.8}, gloss(0xd82820));
  return lobe.paired().blended(0.08) + sprig({0, 0, 0.7});
}

Model mango() {
  const Model flesh = limb({0.15, 0, 0.15}, {-0.35, 0, -0.35}, 0.66, 0.48, gloss(0xffb020));
  return flesh.painted(ball({0.7, 0.2, 0.7}, 0.85, gloss(0xf06828))) + sprig({}).mirrored().moved({0.35, 0, 0.72});
}

Model berries(Rgb color, int count, double radius) {
  Model bunch;
  // 0.4 * i is a double, so the division by count is not an integer one. With 11 berries the
  // heights fall from 0.3 to about -0.06, and the later pitch of 90 degrees turns height into
  // depth.
  for (int i = 0; i < count; ++i)
    bunch += ball(on_disc(i, count, 0.7) + Vec3{0, 0, 0.3 - 0.4 * i / count}, radius, gloss(color));
  return bunch.pitched(90) + sprig({0, 0, 0.65}) + sprig({0, 0, 0.65}).mirrored();
}

Model mushroom(Rgb color, Rgb spots, double width, double height) {
  const Model dome =
      ellipsoid({}, {width, width, height}, gloss(color)).clipped(box({0, 0, 1}, {2, 2, 1}, plain(color)));
  // Spot centres follow width and height to stay just under the cap's surface: 0.87² + 0.45² is
  // 0.96, where 1 would lie on it.
  const Model dots = ball({width * 0.87, 0, height * 0.45}, 0.15, plain(spots)).around(6) +
                     ball({width * 0.45, 0, height * 0.88}, 0.13, plain(spots)).turned(30).around(4);
  return (dome.painted(dots).moved({0, 0, 0.9}) + limb({0, 0, 0.1}, {0, 0, 0.9}, 0.25, 0.17, plain(0xe8dcc0)))
      .rolled(8);
}

Model with_young(const Model& grown) { return grown + grown.scaled(0.5).rolled(-32).moved({-0.45, 0.5, -0.05}); }

Model flask(const Model& body, double neck, Rgb liquid) {
  const Material glassware = gloss(0xb8d4dc);
  // made_of replaces the body's material, so callers pass {}. The liquid reaches up to z = -0.85 +
  // 1.15 = 0.3.
  return body.made_of(glassware).painted(box({0, 0, -0.85}, {2, 2, 1.15}, gloss(liquid))) +
         cylinder({}, {0, 0, neck}, 0.2, glassware) + torus({0, 0, neck}, 0.22, 0.07, glassware) +
         cone({0, 0, neck}, {0, 0, neck + 0.28}, 0.16, 0.2, wood(0xb88850));
}

void add_mushrooms(Shelf& shelf) {
  const Model black = mushroom(0x3c3448, 0x9888b0, 0.62, 0.95);
  const Model white = mushroom(0xf8f4ec, 0xd0c0a0, 0.8, 0.65);
  const Model green = mushroom(0x48b838, 0xd0f078, 0.95, 0.4);
  const Model blue = mushroom(0x3870f0, 0xa8e0ff, 0.7, 0.8);
  const Model red = mushroom(0xe02820, 0xffffff, 0.88, 0.58);
  shelf.add("mushroomblack", with_young(black));
  shelf.add("mushroomwhite", with_young(white));
  shelf.add("mushroomgreen", with_young(green));
  shelf.add("mushroomblue", with_young(blue));
  shelf.add("mushroomred", with_young(red));
  shelf.add("mushrooms", red.scaled(1.3).moved({0, -1, 0.5}) + blue.rolled(-22).moved({-0.9, 0, 0.2}) +
                             white.rolled(10).moved({0.8, 0, 0.2}) + green.scaled(0.7).moved({-0.6, 1.2, -0.2}) +
                             black.scaled(0.7).moved({0.6, 1.2, -0.2}));
}

}  // namespace

void add_provisions(Shelf& shelf) {
  shelf.add("apple", apple());
  shelf.add("mango", mango());
  shelf.add("redberries", berries(0xe82038, 11, 0.23));
  shelf.add("blueberries", berries(0x4858d8, 7, 0.31));
  add_mushrooms(shelf);
  // The profile ends at radius 0.2, the same as the neck's cylinder.
  shelf.add("potiongreen01", flask(lathe({{0.7, -0.7}, {0.78, -0.55}, {0.2, 0.65}}, {}), 0.95, 0x58e020));
  shelf.add("potionblue01", flask(ball({0, 0, -0.05}, 0.72, {}), 1, 0x2878ff));
  shelf.add("vialred", flask(limb({0, 0, -0.8}, {0, 0, 0.5}, 0.28, 0.28, {}), 0.85, 0xf02030).rolled(25));
}

}  // namespace tarnwick::art
