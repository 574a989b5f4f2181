/*
 * Models blood, bones, skulls and cobwebs, and adds them to the scenery under numbered names. The
 * number in a name is also the seed for the blood and the bones, so it settles size, colour, count
 * and which parts appear. Flat things and webs are added as seamless; bones and skulls keep the
 * default finish and so stand with a shadow.
 */
#include <fmt/format.h>

#include "art/terrain/parts.h"
#include "art/terrain/props.h"
#include "art/terrain/scenery.h"

namespace tarnwick::art {
namespace {

using namespace stuff;

Model bloodstain(int seed) {
  const Material blood = glass(seed % 2 ? 0x680c10 : 0x4c1010, 0.85);
  Model stain = spill(0.12 + 0.03 * seed, blood, seed);
  // Nine drops fly to one side of the main pool, about the bearing 70 * seed: 0.22 to 0.44 out for
  // draws from 0 to 1.
  for (int i = 0; i < 9; ++i) {
    stain += spill(0.02 + 0.04 * scatter(i, seed), blood, i)
                 .moved(polar(0.22 + 0.22 * scatter(i, seed, 1), 70 * seed + 110 * wobble(i, seed, 2)));
  }
  return stain;
}

// Models the +x half, a shaft with two knobs at y = -0.016 and 0.016, and mirrors it, so the whole
// bone is about 2 * half long.
Model long_bone(double half) {
  return (rod({0, 0, 0.025}, {half, 0, 0.025}, 0.017, bone) +
          ball({half, -0.016, 0.028}, 0.027, bone).repeated(2, {0, 0.032, 0}))
      .paired();
}

Model ribs() {
  Model cage = rod({0, -0.14, 0.02}, {0, 0.24, 0.02}, 0.02, bone);
  for (int i = 0; i < 4; ++i) {
    const double y = -0.1 + 0.07 * i;
    cage +=
        curve({{{0, y, 0.02}, 0.014}, {{0.12 - 0.01 * i, y, 0.07}, 0.014}, {{0.04, y + 0.02, 0.16 - 0.015 * i}, 0.009}},
              bone)
            .paired();
  }
  return cage;
}

// Seeds 1 to 7 give 3, 4, 5, 2, 3, 4 and 5 long bones. Ribs are left out for 1, 4 and 7, and odd
// seeds gain a skull. The skull joins after the heap is turned, so its place stays the same.
Model bones(int seed) {
  const int count = 2 + seed % 4;
  Model heap;
  for (int i = 0; i < count; ++i)
    heap += long_bone(0.08 + 0.06 * scatter(i, seed)).turned(180 * scatter(i, seed, 1)).moved(on_disc(i, count, 0.34));
  if (seed % 3 != 1) heap += ribs();
  heap = heap.turned(65.0 * seed);
  return seed % 2 ? heap + loose_skull().rolled(15).turned(-10.0 * seed).moved({-0.16, 0.2, 0}) : heap;
}

Model skull_pile() {
  constexpr Vec3 places[] = {{-0.2, 0.1, 0},  {0, 0.14, 0},       {0.2, 0.1, 0},     {-0.1, -0.08, 0},
                             {0.1, -0.08, 0}, {-0.1, 0.02, 0.15}, {0.1, 0.02, 0.15}, {0, -0.02, 0.3}};
  Model pile;
  int n = 0;
  for (const Vec3 place : places) pile += loose_skull().turned(30 * wobble(++n)).moved(place);
  return pile.facing_camera();
}

/// Flat on the ground about the origin.
Model orb_web(double radius, int seed) {
  constexpr int spokes = 9;
  constexpr Material silk = plain(0xe8e8e4);
  // The point at `share` of the radius along a spoke. Wrapping the number makes spoke 9 the same
  // point as spoke 0, wobble included, so each ring closes.
  const auto knot = [&](int spoke, double share) {
    spoke %= spokes;
    return polar(radius * share * (0.92 + 0.12 * wobble(spoke, seed)),
                 360 * (spoke + 0.2 * wobble(seed, spoke)) / spokes);
  };
  Model web;
  for (int spoke = 0; spoke < spokes; ++spoke) {
    web += rod({}, knot(spoke, 1), 0.007, silk);
    for (const double share : {0.2, 0.42, 0.64, 0.86}) {
      // The middle of a strand is pulled 8% towards the hub, so the strand bows inwards.
      const Vec3 sag = mix(knot(spoke, share), knot(spoke + 1, share), 0.5) * 0.92;
      web += limbs({{knot(spoke, share), 0.005}, {sag, 0.005}, {knot(spoke + 1, share), 0.005}}, silk);
    }
  }
  return web.faded(0.8);
}

}  // namespace

void add_remains(Scenery& scenery) {
  for (int n = 1; n <= 6; ++n) scenery.add(fmt::format("blood0{}", n), bloodstain(n), seamless);
  for (int n = 1; n <= 7; ++n) scenery.add(fmt::format("bones0{}", n), bones(n));
  scenery.add("skull", loose_skull().scaled(1.15).turned(-30));
  scenery.add("skulls", skull_pile());
  // The web is built lying flat, so it is stood upright first and then lifted; a centre at 0.62
  // keeps a radius of 0.55 off the ground.
  scenery.add("web01", orb_web(0.55, 1).pitched(90).moved({0, 0.2, 0.62}), seamless);
  scenery.add("web02", orb_web(0.55, 2).rolled(90).moved({0.2, 0, 0.62}), seamless);
  scenery.add("webfloor", orb_web(0.58, 3).moved({0, 0, 0.03}), seamless);
}

}  // namespace tarnwick::art
