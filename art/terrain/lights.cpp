/*
 * Builds each light twice, burning and out, and adds both to the Scenery. The `lit` flag travels
 * from add_lights through the builders down to small helpers, which choose between glowing and
 * dull materials or add a flame, so the two states share one shape apart from the fire. Wall
 * pieces take y = 0 as the wall, grow towards +y and pass through on_wall, while the others stand
 * on the ground around the z axis.
 */
#include "art/terrain/parts.h"
#include "art/terrain/props.h"
#include "art/terrain/scenery.h"
#include "art/terrain/walls.h"

namespace tarnwick::art {
namespace {

using namespace stuff;

// An unlit fire is an empty model that adds nothing to a sum, so callers need no branch of their
// own.
Model fire_if(bool lit, Vec3 at, double height) { return lit ? flame(height).moved(at) : Model{}; }

Material embers(bool lit) { return lit ? glow(0xe85818) : stone(0x2c2826); }

/// A candle in a dish.
Model sconce(Vec3 at, bool lit) { return (cone({0, 0, -0.03}, {}, 0.015, 0.048, brass) + candle(0.14, lit)).moved(at); }

Model wall_candles(bool lit) {
  // The arm ends at 0.85, inside the sconce's dish, which spans 0.84 to 0.87, so the two join.
  const Model arm = curve({{{0, 0.02, 0.78}, 0.014}, {{0.1, 0.1, 0.74}, 0.014}, {{0.16, 0.12, 0.85}, 0.014}}, brass);
  return ellipsoid({0, 0, 0.82}, {0.06, 0.03, 0.12}, brass) + (arm + sconce({0.16, 0.12, 0.87}, lit)).paired();
}

Model candle_tray(bool lit) {
  Model tray =
      block({0, 0.09, 0.7}, {0.62, 0.18, 0.035}, iron) + rod({0.22, 0, 0.54}, {0.22, 0.15, 0.7}, 0.014, iron).paired();
  // Candle heights fall between 0.09 and 0.21. They depend on the index and not on `lit`, so a
  // candle keeps its height when it goes out. The factor i - 2 centres the five on x = 0.
  for (int i = 0; i < 5; ++i) tray += candle(0.09 + 0.12 * scatter(i, 3), lit).moved({0.12 * (i - 2), 0.11, 0.73});
  return tray;
}

Model candle_stand(bool lit) {
  const Model arm = curve({{{0, 0, 0.72}, 0.014}, {{0.13, 0, 0.72}, 0.014}, {{0.19, 0, 0.86}, 0.014}}, brass);
  const Model stem =
      lathe({{0.15, 0}, {0.13, 0.03}, {0.022, 0.09}, {0.02, 0.4}, {0.042, 0.44}, {0.018, 0.48}, {0.018, 0.95}}, brass);
  // The arms lie in one plane, so the whole stand is turned to the camera last, once they are
  // attached.
  return (stem + (arm + sconce({0.19, 0, 0.88}, lit)).paired() + sconce({0, 0, 0.97}, lit)).facing_camera();
}

// Stands on z = 0 and is 0.3 tall. wall_lamp hangs it at 0.76, which brings its tip to 1.06, the
// end of the bracket.
Model lantern(bool lit) {
  const Material panes = lit ? glow(0xffc458) : gloss(0x5c6c74);
  return block({}, {0.17, 0.17, 0.025}, iron) + block({}, {0.13, 0.13, 0.21}, panes) +
         post({0.07, 0.07, 0}, 0.012, 0.21, iron).around(4) + cone({0, 0, 0.2}, {0, 0, 0.3}, 0.125, 0.015, iron);
}

Model wall_lamp(bool lit) {
  return block({0, 0.01, 0.94}, {0.06, 0.025, 0.26}, iron) +
         curve({{{0, 0, 1.02}, 0.014}, {{0, 0.12, 1.18}, 0.014}, {{0, 0.21, 1.06}, 0.014}}, iron) +
         lantern(lit).moved({0, 0.21, 0.76});
}

Model lamp_post(bool lit) {
  // Scaling comes before the move: the lantern's foot is at 0 and stays there, so it lands exactly
  // on the post's top at 1.04.
  return lathe({{0.13, 0}, {0.11, 0.06}, {0.045, 0.14}, {0.026, 0.4}, {0.022, 0.98}, {0.07, 1.04}}, iron) +
         lantern(lit).scaled(1.15).moved({0, 0, 1.04});
}

Model wall_torch(bool lit) {
  return block({0, 0.01, 0.66}, {0.09, 0.025, 0.18}, iron) + limb({0, 0.03, 0.6}, {0, 0.16, 0.92}, 0.018, 0.03, oak) +
         torus({0, 0.09, 0.77}, 0.04, 0.014, iron) + limb({0, 0.15, 0.9}, {0, 0.17, 0.96}, 0.042, 0.048, embers(lit)) +
         fire_if(lit, {0, 0.17, 0.95}, 0.32);
}

/// An iron basket of coals.
Model cresset(double radius, bool lit) {
  // The origin is the bottom of the basket, and the flame grows with its size: a radius of 0.095
  // gives 0.1 + 0.095 * 2.4 = 0.328.
  return rod({0.02, 0, 0}, {radius, 0, 0.14}, 0.013, iron).around(8) + torus({0, 0, 0.13}, radius, 0.014, iron) +
         ellipsoid({0, 0, 0.1}, {radius * 0.8, radius * 0.8, 0.06}, embers(lit)) +
         fire_if(lit, {0, 0, 0.12}, 0.1 + radius * 2.4);
}

Model wall_cresset(bool lit) {
  return block({0, 0.01, 0.62}, {0.08, 0.025, 0.24}, iron) + rod({0, 0, 0.66}, {0, 0.15, 0.8}, 0.018, iron) +
         cresset(0.095, lit).moved({0, 0.15, 0.8});
}

Model standing_torch(bool lit) {
  return rod({0.18, 0, 0.01}, {0, 0, 0.26}, 0.018, iron).around(3) + post({0, 0, 0.2}, 0.022, 0.66, iron) +
         cresset(0.125, lit).moved({0, 0, 0.84});
}

Model firewood(double reach, bool lit) {
  // The inner ends are set 0.04 to one side, so the five logs lean past each other instead of
  // meeting in a single point.
  return spill(reach * 1.1, embers(lit), 2).moved({0, 0, 0.02}) +
         cylinder({reach, 0, 0.05}, {0.02, 0.04, 0.15}, 0.036, wood(0x483222)).around(5);
}

Model fireplace(bool lit) {
  constexpr Material masonry = brick(0x968a7c, 2);
  // The cutter is 1 deep, far more than the masonry's 0.24, so the opening goes right through. The
  // block added behind it, slightly wider and taller than the arch, closes the back.
  const Model breast = block({0, 0.12, 0}, {0.9, 0.24, 0.76}, masonry).cut(arch(0.6, 0.64, 1, masonry));
  const Model flue =
      sheet({{-0.4, 0.8}, {0.4, 0.8}, {0.26, 1.08}, {0.26, 1.33}, {-0.26, 1.33}, {-0.26, 1.08}}, 0.17, masonry);
  // The mantel spans 0.75 to 0.81 and so hides the gap between the breast, which ends at 0.76, and
  // the flue, which starts at 0.8.
  return breast + flue.moved({0, 0.085, 0}) + block({0, 0.14, 0.75}, {0.98, 0.3, 0.06}, walnut) +
         block({0, 0.03, 0}, {0.64, 0.06, 0.66}, lit ? glow(0x58200c) : darkness) +
         block({0, 0.19, 0}, {0.94, 0.38, 0.04}, toned(granite, -0.3)) + firewood(0.15, lit).moved({0.03, 0.21, 0.03}) +
         fire_if(lit, {0.03, 0.22, 0.1}, 0.44);
}

Model fire_pit(bool lit) {
  Model ring;
  // The index also serves as the boulder's seed, so the stones differ in shape.
  for (int i = 0; i < 11; ++i)
    ring += boulder(polar(0.33, i * 360.0 / 11, 0.04), {0.09, 0.09, 0.08}, toned(granite, -0.25 * scatter(i)), i);
  return ring + firewood(0.24, lit) + fire_if(lit, {0, 0, 0.08}, 0.62);
}

Model jack_o_lantern(bool lit) {
  const Material inside = lit ? glow(0xffe060) : darkness;
  const Model face =
      sheet({{0.03, 0.2}, {0.13, 0.2}, {0.08, 0.28}}, 0.3, inside).paired() +
      sheet({{-0.14, 0.16}, {-0.06, 0.13}, {0, 0.16}, {0.06, 0.13}, {0.14, 0.16}, {0.07, 0.08}, {-0.07, 0.08}}, 0.3,
            inside);
  // painted colours the pumpkin where the face shapes run through it. They span y from 0.05 to
  // 0.35, so the features appear on the front and the back stays plain.
  const Model pumpkin =
      ellipsoid({0.08, 0, 0.16}, {0.13, 0.1, 0.16}, plain(0xdc741c)).around(9).painted(face.moved({0, 0.2, 0}));
  return (pumpkin + limb({0, 0, 0.28}, {0.03, 0, 0.38}, 0.03, 0.018, moss)).facing_camera();
}

}  // namespace

void add_lights(Scenery& scenery) {
  for (const bool lit : {true, false}) {
    // The suffix follows the star, so it ends the name whatever side is filled in.
    const std::string state = lit ? "" : "out";
    scenery.add_facing("candleswall*" + state, on_wall(wall_candles(lit)));
    scenery.add_facing("candletray*" + state, on_wall(candle_tray(lit)));
    scenery.add_facing("fireplace*" + state, on_wall(fireplace(lit)));
    scenery.add_facing("lamp*" + state, on_wall(wall_lamp(lit)));
    scenery.add_facing("torchwall01*" + state, on_wall(wall_torch(lit)));
    scenery.add_facing("torchwall02*" + state, on_wall(wall_cresset(lit)));
    scenery.add("candlestand" + state, candle_stand(lit));
    scenery.add("lampstand" + state, lamp_post(lit));
    scenery.add("torchstand" + state, standing_torch(lit));
    scenery.add("firepit" + state, fire_pit(lit));
    scenery.add("jack-o-lantern" + state, jack_o_lantern(lit));
  }
}

}  // namespace tarnwick::art
