/*
 * Builds free-standing pieces such as a well, a tent and a ladder out of simple solids and hands
 * each finished model to the Scenery under a name. The builders return models by value and share
 * no state, so one can be changed without touching the rest. Control starts in add_fixtures, which
 * passes the signposts on to add_signposts, where a loop also adds the animated frames.
 */
#include <fmt/format.h>

#include "art/kits/weapons.h"
#include "art/terrain/parts.h"
#include "art/terrain/scenery.h"

namespace tarnwick::art {
namespace {

using namespace stuff;

// `stand` must have its top at z = 0.28, because the waist is set down there. The face then ends
// at 0.28 + 0.18 + 0.075 = 0.535, the height at which anvil03 lays its glowing bar.
Model anvil(const Model& stand) {
  constexpr Material forged = metal(0x6c727c);
  const Model waist =
      sheet({{-0.17, 0}, {0.17, 0}, {0.07, 0.08}, {0.08, 0.15}, {0.18, 0.2}, {-0.2, 0.2}, {-0.08, 0.15}, {-0.07, 0.08}},
            0.15, forged, 0.01);
  return stand + (waist + block({-0.04, 0, 0.18}, {0.44, 0.17, 0.075}, forged) +
                  cone({0.17, 0, 0.205}, {0.4, 0, 0.24}, 0.055, 0.008, forged))
                     .moved({0, 0, 0.28});
}

Model well() {
  // The cutter starts at 0.1, which leaves a floor, and runs well past the rim at 0.36, so the top
  // is open. The water is 0.005 wider than the hole, so no gap shows round its edge.
  const Model shaft = post({}, 0.38, 0.36, rubble(0x94908c)).cut(post({0, 0, 0.1}, 0.27, 1, granite)) +
                      post({0, 0, 0.1}, 0.275, 0.14, gloss(0x14283c)) +
                      block({0.33, 0, 0.35}, {0.14, 0.18, 0.06}, limestone, 0.02).around(12);
  const Model roof = block({0, 0.16, 0}, {0.9, 0.38, 0.035}, planks(0x8c4c34)).pitched(34).moved({0, 0, 1.3}).around(2);
  const Model windlass =
      rod({-0.42, 0, 0.8}, {0.44, 0, 0.8}, 0.025, oak) + cylinder({-0.1, 0, 0.8}, {0.1, 0, 0.8}, 0.052, rope) +
      limbs({{{0.44, 0, 0.8}, 0.014}, {{0.44, 0.04, 0.68}, 0.014}, {{0.53, 0.04, 0.68}, 0.014}}, iron) +
      post({0, 0.04, 0.6}, 0.01, 0.2, rope) + cone({0, 0.04, 0.48}, {0, 0.04, 0.61}, 0.06, 0.078, oak);
  return shaft + block({0.34, 0, 0.38}, {0.06, 0.07, 0.9}, walnut).paired() + roof + windlass;
}

Model tent() {
  constexpr Material canvas = cloth(0x5c7c48);
  const auto gable = [](double half, double height, double depth, Material material) {
    return sheet({{-half, 0}, {half, 0}, {0, height}}, depth, material);
  };
  const Model flap = limb({0.02, 0.44, 0.72}, {0.3, 0.45, 0.04}, 0.012, 0.045, toned(canvas, 0.2));
  const Model seam =
      rod({0.005, -0.22, 0.9}, {0.495, -0.22, 0.01}, 0.009, toned(canvas, -0.3)).repeated(3, {0, 0.22, 0});
  // The dark gable is 0.01 deeper than the canvas one, so it stands 0.005 proud at each end and
  // reads as an opening.
  return gable(0.49, 0.9, 0.86, canvas) + gable(0.28, 0.72, 0.87, darkness) + (flap + seam).paired() +
         rod({0, -0.48, 0.9}, {0, 0.48, 0.9}, 0.02, deal) + post({0, 0.46, 0}, 0.018, 1, deal);
}

Model stairwell() {
  constexpr int steps = 6;
  constexpr Material curb = brick(0x94908a);
  Model model =
      block({0.41, 0, 0}, {0.12, 0.92, 0.13}, curb).paired() + block({0, -0.41, 0}, {0.9, 0.12, 0.13}, curb) +
      block({}, {0.72, 0.88, 0.012}, darkness) + block({0, -0.35, 0}, {0.7, 0.02, 0.1}, darkness) +
      block({-0.35, -0.04, 0}, {0.012, 0.7, 0.09}, toned(granite, -0.7)) +
      (block({0.41, -0.41, 0}, {0.16, 0.16, 0.3}, limestone) + ball({0.41, -0.41, 0.35}, 0.06, limestone)).paired();
  // Nothing goes below the floor: the steps get lower and darker towards -y to look like a
  // descent. The first is 0.1 high and the sixth 0.1 - 0.016 * 5 = 0.02; an eighth would have a
  // negative height.
  for (int i = 0; i < steps; ++i)
    model += block({0, 0.4 - 0.125 * i, 0}, {0.7, 0.075, 0.1 - 0.016 * i}, toned(limestone, -0.16 * i));
  return model;
}

Model ladder() {
  const Model rails = block({0.17, 0, 0}, {0.05, 0.05, 1.75}, oak).paired();
  const Model rungs = rod({-0.17, 0, 0.18}, {0.17, 0, 0.18}, 0.02, deal).repeated(8, {0, 0, 0.2});
  return (rails + rungs).pitched(-10).moved({0, 0.15, 0});
}

// The strokes reach y = 0.026, so they stand 0.006 proud of a board that is 0.04 deep and centred
// on y = 0.
Model lettering(double width, int lines) {
  return block({0, 0.02, 0.05}, {width, 0.012, 0.018}, plain(0x40301c), 0).repeated(lines, {0, 0, 0.06});
}

Model pointer_board() {
  return sheet({{-0.22, 0}, {0.2, 0}, {0.32, 0.09}, {0.2, 0.18}, {-0.22, 0.18}}, 0.04, deal) + lettering(0.3, 2);
}

Model notice_board() { return block({}, {0.54, 0.04, 0.3}, deal) + lettering(0.4, 4); }

Model signpost(const Model& boards, double height) {
  // The post's front is at y = 0.035, just where the back of a board 0.04 deep comes to lie after
  // the move by 0.055.
  return (block({}, {0.07, 0.07, height + 0.38}, walnut) + boards.moved({0, 0.055, height})).turned(-25);
}

/// Motes that circle a signpost once as `phase` goes from 0 to 1.
Model motes(double phase) {
  constexpr int count = 6;
  Model swarm;
  for (int i = 0; i < count; ++i) {
    const double degrees = 360 * (phase + 1.0 * i / count);
    const double bob = std::sin(radians(degrees + 130 * i));
    swarm += ball(polar(0.38, degrees, 0.68 + 0.2 * bob), 0.022 + 0.008 * bob, glow(0xffe070));
  }
  return swarm;
}

void add_signposts(Scenery& scenery) {
  constexpr int frames = 20;
  const Model notice = signpost(notice_board(), 0.5);
  scenery.add("signpost01", signpost(pointer_board().moved({0, 0, 0.12}), 0.55));
  scenery.add("signpost02", notice);
  scenery.add("signpost03", signpost(pointer_board().mirrored() + pointer_board().moved({0, 0, 0.2}).rolled(-5), 0.62));
  scenery.add(
      "signpost04",
      signpost(notice_board().made_of(wood(0x8c8068)) + lettering(0.4, 3).moved({0, 0.004, 0.03}), 0.36).rolled(10));
  // Phases run from 0 to 0.95. Phase 1 would look the same as phase 0, so leaving it out lets
  // frame 20 lead back into frame 1 without a pause.
  for (int frame = 0; frame < frames; ++frame)
    scenery.add(fmt::format("signpost02-{}", frame + 1), notice + motes(1.0 * frame / frames));
}

}  // namespace

void add_fixtures(Scenery& scenery) {
  // The pale core is 0.004 taller than the bark, so it shows as the cut end of the log.
  const Model log = post({}, 0.22, 0.28, fur(0x6c5034)) + post({}, 0.195, 0.284, plain(0xb8945c));
  const Model hammer = war_hammer({.length = 0.4}).rolled(-22).moved({0.14, 0.28, 0.08});
  scenery.add("anvil01", anvil(log));
  scenery.add("anvil02", anvil(block({}, {0.44, 0.36, 0.28}, granite, 0.03)).turned(-90));
  scenery.add("anvil03", anvil(log) + hammer + block({-0.04, 0, 0.535}, {0.26, 0.05, 0.025}, glow(0xf07020)));
  scenery.add("well", well());
  scenery.add("tentgreen", tent());
  scenery.add("stairsdown", stairwell());
  scenery.add("ladderNS", ladder());
  add_signposts(scenery);
}

}  // namespace tarnwick::art
