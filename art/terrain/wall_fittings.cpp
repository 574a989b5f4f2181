/*
 * Builds what hangs on or stands against a wall, from curtains and drains to levers and a
 * skeleton, and adds it to the scenery. Each builder works with the wall's face at y = 0 and the
 * room towards larger y. The table at the end passes every model through on_wall, which moves it
 * out to the real face, so a builder must not add that distance itself. Flat layers are told apart
 * by small steps in y.
 */
#include "art/kits/heads.h"
#include "art/terrain/parts.h"
#include "art/terrain/scenery.h"
#include "art/terrain/walls.h"

namespace tarnwick::art {
namespace {

using namespace stuff;

Model curtains() {
  constexpr int folds = 6;
  // Only the right half is built; paired() adds the left. The ring sits at x = 0.33, in the middle
  // of the folds where they are tied.
  Model drape = torus({0.33, 0.05, 0.5}, 0.065, 0.016, brass) + ball({0.46, 0.06, 1.24}, 0.032, brass);
  for (int i = 0; i < folds; ++i) {
    const Material velvet = cloth(i % 2 ? 0x9c2830 : 0x882028);
    const double top = 0.04 + 0.07 * i;
    // The folds are 0.07 apart at the rod but only 0.017 at the tie, so they gather from 0.04 to
    // 0.39 above into 0.29 to 0.375 in the ring, then spread again below.
    const double tie = 0.29 + 0.017 * i;
    drape += curve({{{top, 0.04, 1.2}, 0.042},
                    {{std::lerp(top, tie, 0.35), 0.05, 0.82}, 0.036},
                    {{tie, 0.05, 0.5}, 0.022},
                    {{0.24 + 0.035 * i, 0.06, 0.06}, 0.032}},
                   velvet);
  }
  return drape.paired() + rod({-0.46, 0.06, 1.24}, {0.46, 0.06, 1.24}, 0.018, brass) +
         block({0, 0.01, 0.02}, {0.7, 0.02, 1.2}, cloth(0x401418));
}

Model grating(double width, double height) {
  constexpr int bars = 4;
  // The first bar stands half a step in from the edge, which centres the row: a width of 0.36 puts
  // bars at -0.135, -0.045, 0.045 and 0.135.
  return post({width * (0.5 / bars - 0.5), 0.045, 0}, 0.012, height, steel).repeated(bars, {width / bars, 0, 0});
}

Model arched_drain() {
  return arch(0.52, 0.44, 0.07, granite) + arch(0.38, 0.37, 0.08, darkness) + grating(0.36, 0.33) +
         spill(0.15, gloss(0x405848), 1).moved({0, 0.18, 0});
}

Model square_drain() {
  // The dark block is 0.01 deeper than the iron one, so its front shows as an opening, with the
  // bars before it.
  return (block({}, {0.44, 0.06, 0.34}, iron) + block({0, 0, 0.04}, {0.36, 0.07, 0.26}, darkness) + grating(0.36, 0.33))
      .moved({0, 0, 0.2});
}

Model dripping_pipe() {
  constexpr Material slime = gloss(0x5c8c3c);
  // The dark cylinder runs 0.01 further out than the metal one and is narrower, which leaves a
  // metal ring around a black mouth.
  return cylinder({0, 0, 0.5}, {0, 0.12, 0.5}, 0.1, darkness) +
         cylinder({0, 0, 0.5}, {0, 0.11, 0.5}, 0.125, metal(0x94684c)) +
         curve({{{0, 0.12, 0.42}, 0.028}, {{0, 0.18, 0.3}, 0.016}, {{0, 0.19, 0}, 0.012}}, slime) +
         spill(0.16, slime, 2).moved({0, 0.2, 0});
}

Model hole() {
  const auto patch = [](double radius, Material material, double out) {
    // A spill lies flat, so it is stood up against the wall. The dark patch is smaller and further
    // out than the stone one, which leaves a ragged rim about 0.05 wide.
    return spill(radius, material, 7).pitched(-90).moved({0, out, 0.55});
  };
  return patch(0.24, stone(0x504a44), 0.005) + patch(0.19, darkness, 0.012) +
         debris(5, 0.13, 0.06, granite, 7).stretched({1.6, 1, 1}).moved({0, 0.18, 0});
}

Model rubbish() {
  // The block spans y from 0 to 1 and z from 0 up, so it keeps only the part of the heap before
  // the wall and above the floor.
  return ellipsoid({0, 0.1, 0}, {0.36, 0.2, 0.13}, fur(0x6c5c3c)).clipped(block({0, 0.5, 0}, {1, 1, 1}, oak)) +
         splinters(5, 0.14, oak, 8).stretched({1.5, 0.8, 1}).pitched(22).moved({0, 0.16, 0.09}) +
         block({}, {0.08, 0.025, 0.55}, deal).rolled(14).pitched(-16).moved({-0.25, 0.18, 0}) +
         debris(6, 0.12, 0.055, plain(0xa06848), 9).stretched({2.2, 1, 1}).moved({0.05, 0.27, 0});
}

Model lever(double tilt) {
  // The handle's foot is at the origin, so the tilt swings it about its pivot before it is moved
  // to the plate. A positive tilt lowers the knob: 45 puts it near z = 0.56, -45 near 0.88.
  const Model handle = rod({}, {0, 0.22, 0}, 0.015, steel) + ball({0, 0.23, 0}, 0.04, gloss(0xc03428));
  return block({0, 0.01, 0.58}, {0.17, 0.05, 0.28}, brass) + block({0, 0.02, 0.62}, {0.04, 0.04, 0.2}, darkness) +
         handle.pitched(tilt).moved({0, 0.02, 0.72});
}

Model notice() {
  // Four lines, from z = 0.07 to 0.25. They reach y = 0.03, just beyond the paper at 0.025, or
  // they would be hidden in it.
  const Model writing = block({0, 0.025, 0.07}, {0.24, 0.01, 0.016}, plain(0x50402c), 0).repeated(4, {0, 0, 0.06});
  return (block({}, {0.46, 0.03, 0.46}, walnut) + block({0, 0.015, 0.03}, {0.34, 0.02, 0.38}, plain(0xe6d6ac)) +
          writing + ball({0, 0.03, 0.36}, 0.022, gloss(0xb03028)))
      .moved({0, 0.01, 0.62});
}

Model chained_skeleton() {
  // One side only, mirrored at the end. The spine and the skull lie on or near the middle and are
  // added after that, so they are not doubled.
  Model half = limbs({{{0.12, 0.05, 0.8}, 0.022}, {{0.27, 0.04, 0.92}, 0.018}, {{0.29, 0.04, 1.14}, 0.018}}, bone) +
               torus({0.29, 0.04, 1.1}, 0.032, 0.015, iron) + rod({0.29, 0.02, 1.12}, {0.33, 0.01, 1.26}, 0.013, iron) +
               ellipsoid({0.05, 0.05, 0.48}, {0.055, 0.035, 0.05}, bone) +
               limbs({{{0.07, 0.06, 0.45}, 0.024},
                      {{0.1, 0.13, 0.26}, 0.022},
                      {{0.08, 0.07, 0.05}, 0.016},
                      {{0.1, 0.15, 0.02}, 0.02}},
                     bone);
  for (int rib = 0; rib < 4; ++rib) {
    // Lower ribs are narrower, from 0.115 down to 0.085. Each starts at the spine and stops at x =
    // 0.02, so a gap stays between it and its mirror image.
    const double z = 0.79 - 0.055 * rib;
    half += curve(
        {{{0, 0.03, z}, 0.013}, {{0.115 - 0.01 * rib, 0.07, z - 0.01}, 0.013}, {{0.02, 0.13, z - 0.03}, 0.011}}, bone);
  }
  return half.paired() + rod({0, 0.04, 0.48}, {0, 0.04, 0.86}, 0.02, bone) +
         skull_head(0, bone.color).scaled(0.105).rolled(18).turned(-20).moved({0.02, 0.11, 0.94});
}

}  // namespace

void add_wall_fittings(Scenery& scenery) {
  const std::pair<const char*, Model> fittings[] = {{"curtainred*", curtains()},
                                                    {"drain01*", arched_drain()},
                                                    {"drain02*", square_drain()},
                                                    {"drain03*", dripping_pipe()},
                                                    {"hole*", hole()},
                                                    {"rubbish*", rubbish()},
                                                    {"switch*down", lever(45)},
                                                    {"switch*up", lever(-45)},
                                                    {"wallsign*", notice()},
                                                    {"wallskel*", chained_skeleton()}};
  for (const auto& [name, model] : fittings) scenery.add_facing(name, on_wall(model));
}

}  // namespace tarnwick::art
