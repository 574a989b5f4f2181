/*
 * Makes the undressed bodies and two small props that the creature makers start from. A body is a
 * Figure of build, skin material and head model; orc() and vampire() go through person(), while
 * kobold() and troll() put their own together. Callers chain clothes and weapons onto what they
 * get back.
 */
#include "art/creatures/peoples.h"

#include "art/kits/beasts.h"
#include "art/kits/headgear.h"

namespace tarnwick::art {

// One colour feeds both body and face, so bare skin matches the head.
Figure person(const Face& face, const Build& build) { return {build, plain(face.skin), manlike_head(face)}; }

// Horns are part of the head model, so a caller's hat doesn't take them off and has to fit round
// them.
Figure kobold(Rgb hide, double size) {
  constexpr Build build{.size = 0.84,
                        .hips = 0.42,
                        .shoulders = 0.78,
                        .chest = 0.155,
                        .belly = 0.125,
                        .arm = 0.044,
                        .leg = 0.056,
                        .head = 0.17,
                        .reach = 0.9,
                        .stoop = 0.04,
                        .glance = 22,
                        .feet = Feet::Clawed};
  const Material skin = plain(hide);
  const Material pale = plain(mix_rgb(hide, 0xf0dca0, 0.6));
  const Model head = animal_head({.coat = skin,
                                  .pale = pale,
                                  .length = 0.85,
                                  .ear = {1.1, -0.2, 0.35},
                                  .nose = plain(darker(hide)),
                                  .gape = 0.18});
  return Figure{build.times(size), skin, head + goat_horns(0.6)}.pale_belly(pale).tail(skin, 0.06);
}

// Works on a copy, since the build is const, and overrides stoop and head whatever the caller
// passed; the other proportions come through.
Figure orc(Rgb skin, const Build& build) {
  Build hunched = build;
  hunched.stoop = 0.06;
  hunched.head = 0.16;
  return person({.skin = skin,
                 .brows = darker(skin, 0.55),
                 .eyes = 0xffc828,
                 .ears = Ears::Pointed,
                 .teeth = Teeth::Tusks,
                 .nose = 1.3,
                 .jaw = 1.25,
                 .scowl = 1},
                hunched);
}

// The body is stone tinted with the skin colour, and the head gets the same colour through its
// face. The hair crest is already on when the figure is returned.
Figure troll(Rgb skin, Rgb hair, double size) {
  constexpr Build build{.size = 1.12,
                        .hips = 0.55,
                        .shoulders = 1.05,
                        .chest = 0.23,
                        .belly = 0.15,
                        .arm = 0.062,
                        .leg = 0.066,
                        .head = 0.15,
                        .reach = 1.4,
                        .stoop = 0.14,
                        .glance = 12,
                        .feet = Feet::Clawed};
  const Face face{.skin = skin,
                  .brows = darker(skin),
                  .eyes = 0xffe040,
                  .ears = Ears::Long,
                  .teeth = Teeth::Tusks,
                  .nose = 3.6,
                  .jaw = 1.1,
                  .scowl = 0.8};
  return Figure{build.times(size), stone(skin, 2), manlike_head(face)}.hat(crest(fur(hair), 0.9));
}

Figure vampire(Rgb skin, const Build& build) {
  return person(
      {.skin = skin, .brows = 0x201820, .eyes = 0xff2820, .ears = Ears::Pointed, .teeth = Teeth::Fangs, .scowl = 0.9},
      build);
}

// Scaling first keeps the lift at a true 0.05; if the move came first, it would shrink to 0.0135.
Model spell_light(Rgb color) { return blaze(color, lighter(color, 0.75)).scaled(0.27).moved({0, 0.02, 0.05}); }

// Here the move comes first, so the lift shrinks with the skull: 0.5 times a radius of 0.04 is
// 0.02, and at 0.11 it is 0.055. The charm thus keeps its place relative to its size.
Model skull_charm(Rgb eyes, double radius) { return skull_head(eyes).pitched(-20).moved({0, 0, 0.5}).scaled(radius); }

}  // namespace tarnwick::art
