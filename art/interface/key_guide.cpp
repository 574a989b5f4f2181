/*
 * Draws seven key caps with line legends, four of them arrows, into one picture and registers it.
 */
#include "art/catalogue.h"
#include "art/flat/sketch.h"
#include "art/interface/interface.h"

namespace tarnwick::art {
namespace {

void key_cap(Sketch& sketch, Vec2 centre, double half_width, const std::vector<Path>& legend, double degrees = 0) {
  // Painted from the back forwards. The two lower layers sit 4 further down, so 11 pixels of the
  // cap's side show below its face and just 3 above.
  sketch.fill(rectangle(centre + Vec2{0, 4}, {half_width + 4, 36}, 10), {0x18100c});
  sketch.fill(rectangle(centre + Vec2{0, 4}, {half_width + 2, 34}, 9), {0x988868});
  sketch.fill(rectangle(centre, {half_width - 2, 27}, 7), {0xece0c4});
  for (const Path& stroke : legend) sketch.line(placed(stroke, centre, degrees), 4, {0x382818});
}

Image key_guide() {
  // Points up as written, since y grows downwards; turns of 90, 180 and 270 make it point right,
  // down and left.
  const std::vector<Path> arrow{{{0, 14}, {0, -14}}, {{-10, -4}, {0, -14}, {10, -4}}};
  Sketch sketch{{640, 280}, {}};
  key_cap(sketch, {60, 96}, 32, {oval({}, {12, 14}), {{3, 6}, {13, 17}}});
  key_cap(sketch, {260, 96}, 32, {{{-8, 15}, {-8, -14}, {1, -14}}, oval({1, -6}, {9, 8}, 0, 180), {{1, 2}, {-8, 2}}});
  key_cap(sketch, {160, 180}, 132, {{{-30, 0}, {-30, 10}, {30, 10}, {30, 0}}});
  key_cap(sketch, {500, 96}, 32, arrow);
  key_cap(sketch, {578, 180}, 32, arrow, 90);
  key_cap(sketch, {500, 180}, 32, arrow, 180);
  key_cap(sketch, {422, 180}, 32, arrow, 270);
  return sketch.image();
}

}  // namespace

void add_key_guide(Catalogue& catalogue) { catalogue.picture("ui/keyguide", key_guide); }

}  // namespace tarnwick::art
