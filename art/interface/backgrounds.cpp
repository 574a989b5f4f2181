/*
 * Registers two repeating textures of 256 by 256, each a function of colour and height that
 * Pattern samples and shades.
 */
#include "art/catalogue.h"
#include "art/ground/pattern.h"
#include "art/interface/interface.h"

namespace tarnwick::art {
namespace {

constexpr Size swatch{256, 256};

Texel leather(Spot spot) {
  // The height climbs from 0 at an inset of 0 to its full 0.3 at 0.25, so the shading gathers
  // along the creases.
  const double grain = ease(0, 0.25, crazed(spot, {44, 44}, 1).inset);
  return {mix(rgb(0x342216), rgb(0x442e1e), clouds(spot, 5, 2)), 0.3 * grain};
}

Texel paper(Spot spot) {
  return {mix(rgb(0xccb688), rgb(0xdecca4), clouds(spot, 5, 3)), 0.1 * noise(spot, {40, 110}, 4)};
}

}  // namespace

void add_backgrounds(Catalogue& catalogue) {
  catalogue.picture("ui/textureleather", [] { return Pattern{swatch, leather}.image(); });
  catalogue.picture("ui/texturepaper", [] { return Pattern{swatch, paper}.image(); });
}

}  // namespace tarnwick::art
