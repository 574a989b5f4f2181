/*
 * Draws five kinds of missile in eight directions each and adds them to the catalogue under
 * numbered names. add_missile supplies the sketch and the angle, and the drawing functions share
 * one signature so that it can take any of them as a pointer. Each is laid out as if flying
 * straight up from the middle of the picture, then turned clockwise by the angle. Layers are
 * painted from back to front.
 */
#include <fmt/format.h>

#include "art/catalogue.h"
#include "art/effects/effects.h"
#include "art/flat/sketch.h"
#include "art/model/noise.h"

namespace tarnwick::art {
namespace {

void flame_trail(Sketch& sketch, double degrees, double radius, double length) {
  constexpr int puffs = 14;
  // Puffs run from the oldest to the youngest, so the bright head covers the dull tail. Age also
  // moves a puff back and lets it stray sideways: with a length of 58 the last one sits at 22 - 58
  // = -36, behind the middle.
  for (int puff = puffs; puff >= 0; --puff) {
    const double age = 1.0 * puff / puffs;
    const Vec2 centre =
        bearing(degrees, 22 - length * age) + bearing(degrees + 90, (scatter(puff) - 0.5) * radius * age);
    sketch.glow(centre, radius * (1.5 - age), mix_rgb(0xff9820, 0xd02808, age), 1 - 0.5 * age);
  }
  sketch.glow(bearing(degrees, 22), radius, 0xffe860);
  sketch.glow(bearing(degrees, 23), radius * 0.6, 0xffffff);
}

void arrow(Sketch& sketch, double degrees) {
  const auto aimed = [&](const Path& path) { return placed(path, {}, degrees); };
  const Path head = aimed({{0, -32}, {5, -19}, {-5, -19}});
  const Path feathers = aimed({{0, 12}, {6, 19}, {6, 30}, {0, 25}, {-6, 30}, {-6, 19}});
  const Path shaft = aimed({{0, -20}, {0, 26}});
  // The dark edges of all the parts come first, so none of them overlaps a coloured part.
  for (const Path& part : {head, feathers}) sketch.line(closed(part), 2.5, {0x181008, 0.8});
  sketch.line(shaft, 5, {0x181008, 0.8});
  sketch.fill(feathers, {0xe83028});
  sketch.line(shaft, 2.5, {0xe0b878});
  sketch.fill(head, {0xe8eef4});
}

void fire_arrow(Sketch& sketch, double degrees) {
  arrow(sketch, degrees);
  // Flame goes over the arrow's head. Its last puff is centred at 22 - 28 = -6, which leaves the
  // feathers in view.
  flame_trail(sketch, degrees, 8, 28);
}

void fire_bolt(Sketch& sketch, double degrees) { flame_trail(sketch, degrees, 15, 58); }

void ice_bolt(Sketch& sketch, double degrees) {
  sketch.line({bearing(degrees, 22), bearing(degrees, -26)}, 18, {0x50b0ff, 0.5, 14});
  for (const Vec3 shard : {Vec3{-9, 20, 0.45}, Vec3{9, 24, 0.4}, Vec3{0, -4, 1}}) {
    const auto aimed = [&](const Path& path) {
      // placed moves after it turns, so the shard is first shrunk and set aside, and a second call
      // turns it together with its offset.
      return placed(placed(path, {shard.x, shard.y}, 0, shard.z), {}, degrees);
    };
    sketch.fill(aimed({{0, -34}, {8, 2}, {0, 26}, {-8, 2}}), {0x68b8f8});
    // The left half again in a paler colour, which reads as a lit facet.
    sketch.fill(aimed({{0, -34}, {0, 26}, {-8, 2}}), {0xe4f8ff});
  }
}

void lightning_bolt(Sketch& sketch, double degrees) {
  sketch.ray(jagged(bearing(degrees, 20), bearing(degrees + 16, -30), 5, 8, 9), 2, 0x6890ff);
  sketch.ray(jagged(bearing(degrees, 28), bearing(degrees, -38), 7, 10, 4), 4.5, 0x80b8ff);
  sketch.spark(bearing(degrees, 28), 15, 0x90d0ff);
}

void add_missile(Catalogue& catalogue, const char* name, void (*draw)(Sketch&, double degrees)) {
  // The map's axes cross the screen at a slope of one in two.
  constexpr double slant = 63.4;
  int number = 0;
  for (const double degrees : {0.0, slant, 90.0, 180 - slant, 180.0, 180 + slant, 270.0, 360 - slant}) {
    // The numbers go clockwise from straight up: 01 is up, 03 right, 05 down and 07 left.
    catalogue.picture(fmt::format("missiles/{}{:02}", name, ++number), [=] {
      Sketch sketch{{96, 96}};
      draw(sketch, degrees);
      return sketch.image();
    });
  }
}

}  // namespace

void add_missiles(Catalogue& catalogue) {
  add_missile(catalogue, "arrowred", arrow);
  add_missile(catalogue, "arrowfire", fire_arrow);
  add_missile(catalogue, "boltice", ice_bolt);
  add_missile(catalogue, "boltlightning", lightning_bolt);
  add_missile(catalogue, "boltfire", fire_bolt);
}

}  // namespace tarnwick::art
