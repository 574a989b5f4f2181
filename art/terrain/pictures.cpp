/*
 * Paints small pictures as coloured solids, frames them and adds them to the Scenery as wall
 * pieces. A Painting starts as a flat canvas, and each stroke recolours the part of it that lies
 * inside a given shape, so later strokes cover earlier ones and the order of calls is the order of
 * layers. Landscapes come from views and portraits from a table of sitters; add_pictures joins
 * both lists and numbers them.
 */
#include <fmt/format.h>

#include "art/terrain/parts.h"
#include "art/terrain/scenery.h"
#include "art/terrain/walls.h"

namespace tarnwick::art {
namespace {

using namespace stuff;

/// A painting, built up stroke over stroke about the middle of its canvas.
class Painting {
 public:
  Painting(Corner half, Rgb ground) : half_{half}, canvas_{box({}, {half.x, 0.02, half.z}, plain(ground))} {}

  // The cylinder is stretched to 0.1 either side of the canvas, which is 0.02 thick each way, so
  // it goes right through. Parts beyond the edge paint nothing, which lets a sea of radius 1 fill
  // the width.
  Painting& oval(Corner centre, Corner radii, Rgb color) {
    return stroke(cylinder({0, -1, 0}, {0, 1, 0}, 1, plain(color))
                      .stretched({radii.x, 0.1, radii.z})
                      .moved({centre.x, 0, centre.z}));
  }
  Painting& patch(std::vector<Corner> outline, Rgb color) {
    return stroke(sheet(std::move(outline), 0.2, plain(color)));
  }

  Model framed(Material frame) const {
    // The bars overlap the canvas edge by 0.011, so no gap shows between picture and frame.
    const Model upright = box({half_.x + 0.015, 0.01, 0}, {0.026, 0.025, half_.z + 0.04}, frame, 0.012);
    const Model rail = box({0, 0.01, -half_.z - 0.015}, {half_.x + 0.04, 0.025, 0.026}, frame, 0.012);
    return on_wall(canvas_ + upright.paired() + rail.repeated(2, {0, 0, 2 * half_.z + 0.03})).moved({0, 0.01, 0.86});
  }

 private:
  Painting& stroke(const Model& paint) {
    canvas_ = canvas_.painted(paint);
    // Returning the painting itself allows strokes to be chained, even on a temporary, as long as
    // the result is copied within the same expression.
    return *this;
  }

  // Kept because framed needs the size of the canvas to place the bars.
  Corner half_;
  Model canvas_;
};

std::vector<Painting> views() {
  constexpr Corner wide{0.32, 0.21};
  // Scenes are painted from back to front: in the first, the white cap shares the mountain's peak
  // at (-0.1, 0.15), and the green hill then covers the mountain's foot.
  return {
      Painting{wide, 0x94bcdc}
          .patch({{-0.34, -0.15}, {-0.1, 0.15}, {0.04, -0.02}, {0.16, 0.09}, {0.36, -0.15}}, 0x606c88)
          .patch({{-0.16, 0.07}, {-0.1, 0.15}, {-0.03, 0.07}}, 0xf0f0f0)
          .oval({0, -0.24}, {0.5, 0.13}, 0x588440),
      Painting{wide, 0xe8a060}
          .oval({0.16, -0.02}, {0.08, 0.08}, 0xffe8a0)
          .oval({0, -0.2}, {1, 0.16}, 0x345880)
          .patch({{-0.22, -0.05}, {0.02, -0.05}, {-0.03, -0.11}, {-0.18, -0.11}}, 0x40281c)
          .patch({{-0.19, -0.03}, {-0.01, -0.03}, {-0.08, 0.17}}, 0xf4ecd8),
      Painting{wide, 0xb8d4d0}
          .oval({0.1, -0.22}, {0.55, 0.17}, 0x84a048)
          .oval({-0.1, -0.06}, {0.022, 0.1}, 0x50341c)
          .oval({-0.1, 0.06}, {0.13, 0.1}, 0xb4542c)
          .oval({0.18, -0.02}, {0.06, 0.07}, 0x386438),
      Painting{wide, 0x283460}
          .oval({-0.18, 0.1}, {0.055, 0.055}, 0xf0ecc8)
          .oval({0.08, -0.24}, {0.45, 0.16}, 0x304838)
          .patch({{0.02, -0.1}, {0.02, 0.07}, {-0.01, 0.07}, {0.08, 0.19}, {0.17, 0.07}, {0.14, 0.07}, {0.14, -0.1}},
                 0x9898a8),
  };
}

// `skin` comes last and has a default, so a row can leave it out.
struct Sitter {
  Rgb ground;
  Rgb clothes;
  Rgb hair;
  enum { Plain, LongHair, Beard, Crown } look;
  Rgb skin = 0xe4b48c;
};

Painting portrait(const Sitter& sitter) {
  Painting painting{{0.2, 0.26}, sitter.ground};
  // Long hair goes first, so that clothes and face cover its middle and it shows at the sides. The
  // beard has to follow the skin, and the eyes come last.
  if (sitter.look == Sitter::LongHair) painting.oval({0, -0.01}, {0.125, 0.18}, sitter.hair);
  painting.oval({0, -0.26}, {0.18, 0.2}, sitter.clothes)
      .oval({0, 0.08}, {0.1, 0.1}, sitter.hair)
      .oval({0, 0.035}, {0.076, 0.1}, sitter.skin);
  if (sitter.look == Sitter::Beard) painting.oval({0, -0.07}, {0.066, 0.075}, sitter.hair);
  if (sitter.look == Sitter::Crown) {
    painting.patch({{-0.09, 0.11}, {0.09, 0.11}, {0.11, 0.23}, {0.05, 0.17}, {0, 0.24}, {-0.05, 0.17}, {-0.11, 0.23}},
                   0xf0c848);
  }
  return painting.oval({-0.033, 0.055}, {0.014, 0.014}, 0x281c18).oval({0.033, 0.055}, {0.014, 0.014}, 0x281c18);
}

}  // namespace

void add_pictures(Scenery& scenery) {
  constexpr Sitter sitters[] = {
      {0x34483c, 0xa03030, 0x684020, Sitter::Crown},           {0x483848, 0x4878b8, 0xe0b858, Sitter::LongHair},
      {0x584030, 0x50407c, 0xd8d8d0, Sitter::Beard},           {0x6c8090, 0xb0b4bc, 0x302018, Sitter::Plain},
      {0x303c50, 0x487c48, 0xa84820, Sitter::LongHair},        {0x7c6c48, 0x583828, 0x281c14, Sitter::Beard, 0xa87450},
      {0x702028, 0x201c28, 0x181418, Sitter::Plain, 0xd0d4d0}, {0x2c3454, 0xe0d8c8, 0x302028, Sitter::Crown, 0xb88460},
  };
  std::vector<Painting> paintings = views();
  for (const Sitter& sitter : sitters) paintings.push_back(portrait(sitter));
  // Position decides the name, so a picture put in earlier renumbers those after it. The four
  // views are pic01 to pic04 and the eight portraits pic05 to pic12; every third one, from pic03,
  // gets walnut.
  for (std::size_t i = 0; i < paintings.size(); ++i) {
    scenery.add_facing(fmt::format("pic{:02}*", i + 1), paintings[i].framed(i % 3 == 2 ? walnut : brass));
  }
}

}  // namespace tarnwick::art
