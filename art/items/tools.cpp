/*
 * Models tools and light sources from simple solids and registers them with a Shelf. Glowing
 * variants reuse one builder with other materials, and add_tools layers extra parts over the plain
 * orb for its two named versions.
 */
#include "art/items/items.h"
#include "art/kits/heads.h"
#include "art/spells/emblems.h"

namespace tarnwick::art {
namespace {

using namespace gear;

Model torch() {
  const Model brand =
      limb({0, 0, -1.3}, {}, 0.09, 0.15, ash_wood) + torus({}, 0.16, 0.08, cloth(0xb8a078)).repeated(3, {0, 0, -0.14});
  // Only the brand is rolled; the flames are added afterwards, so they still rise straight up from
  // its slanted head.
  return brand.rolled(30) + fire_tongues().scaled(0.6).moved({0.12, 0, 0.5});
}

Model orb(Rgb light, Material stand) {
  // The claw's tip has its centre at 0.74 and radius 0.04, so it just touches the ball of radius
  // 0.7.
  const Model claw = curve({{{0.2, 0, -0.8}, 0.1}, {{0.66, 0, -0.45}, 0.08}, {{0.74, 0, 0}, 0.04}}, stand);
  return ball({}, 0.7, gloss(light)) + claw.turned(45).around(4) + cone({0, 0, -1.05}, {0, 0, -0.7}, 0.55, 0.25, stand);
}

Model backpack() {
  constexpr Material hide = plain(0xa06c3c);
  const Model strap =
      box({0.36, 0.5, 0.2}, {0.07, 0.04, 0.48}, dark_leather) + box({0.36, 0.54, 0}, {0.11, 0.03, 0.1}, gold, 0.03);
  return box({}, {0.72, 0.42, 0.8}, hide, 0.3) + box({0, 0.08, 0.45}, {0.75, 0.42, 0.38}, leather, 0.22) +
         strap.paired() + box({0.78, 0.05, -0.3}, {0.16, 0.26, 0.34}, leather, 0.12).paired() +
         cylinder({-0.85, 0, 0.98}, {0.85, 0, 0.98}, 0.24, cloth(0x508858));
}

}  // namespace

Model lantern(Material frame, Material light) {
  // The posts stand at 0.46 with radius 0.055, so they sink 0.015 into the light and leave no gap.
  return cylinder({0, 0, -0.6}, {0, 0, 0.3}, 0.42, light) +
         limb({0.46, 0, -0.6}, {0.46, 0, 0.3}, 0.055, 0.055, frame).turned(15).around(4) +
         cone({0, 0, -0.82}, {0, 0, -0.6}, 0.62, 0.5, frame) + cone({0, 0, 0.3}, {0, 0, 0.68}, 0.62, 0.14, frame) +
         hoop({0, 0, 0.86}, 0.22, 0.05, frame);
}

void add_tools(Shelf& shelf) {
  shelf.add("torch", torch());
  shelf.add("lantern", lantern(bronze, glow(0xffd060)));
  shelf.add("lanterngreen", lantern(steel, glow(0x60f880)));
  // The glowing ball is 0.01 larger than the orb and so covers its glossy surface, while the claws
  // still stick out. The star sits behind, at y = -0.4.
  shelf.add("lightorb", orb(0xfff0b0, gold) + ball({}, 0.71, glow(0xfffce0)) +
                            star_plate(12, 1.15, 0.6, glow(0xffb030)).moved({0, -0.4, 0}));
  shelf.add("warporb", orb(0x6030c8, steel) + spiral(0.52, glow(0x90e8ff)).moved({0.13, 0.68, 0.15}));
  shelf.add("skull", skull_head(0), {20, 8});
  shelf.add("backpack01", backpack());
}

}  // namespace tarnwick::art
