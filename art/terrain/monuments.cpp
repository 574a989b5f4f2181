/*
 * Models altars, statues, columns, graves and coffins and adds them to the Scenery. Shared bases
 * such as altar, column and grave take the part that varies as a model and fix the heights at
 * which the parts meet, so a new variant has to fit those heights. The rest are stacked from
 * solids that overlap slightly where they touch. Several pieces depend on the order of calls,
 * since recolouring or tilting affects what has been added so far and not what comes after.
 */
#include "art/kits/figure.h"
#include "art/kits/headgear.h"
#include "art/kits/heads.h"
#include "art/kits/weapons.h"
#include "art/terrain/parts.h"
#include "art/terrain/props.h"
#include "art/terrain/scenery.h"

namespace tarnwick::art {
namespace {

using namespace stuff;

Model altar(Material rock, Rgb cloth_color, const Model& offerings) {
  // The cloth is a solid block, not a draped sheet. It ends 0.01 above the slab's top at 0.56 and
  // 0.01 beyond its front and back edges, which makes it look laid over. The brass band is a
  // little larger again, so it shows on the surface.
  const Model runner = block({0, 0, 0.22}, {0.34, 0.52, 0.35}, cloth(cloth_color)) +
                       block({0, 0, 0.22}, {0.345, 0.525, 0.04}, brass) +
                       cylinder({0, 0, 0.4}, {0, 0.265, 0.4}, 0.06, brass);
  return block({}, {0.88, 0.54, 0.08}, rock) + block({}, {0.72, 0.38, 0.5}, toned(rock, -0.12)) +
         post({0.36, -0.18, 0}, 0.05, 0.5, rock).repeated(2, {0, 0.36, 0}).paired() +
         block({0, 0, 0.47}, {0.9, 0.5, 0.09}, rock, 0.02) + runner + offerings.moved({0, 0, 0.565});
}

void add_altars(Scenery& scenery) {
  const Model sun = torus({0, -0.08, 0.24}, 0.085, 0.02, brass, {0, 1, 0}) +
                    ball({0, -0.08, 0.24}, 0.04, gloss(0x58a8e8)) +
                    cone({0, -0.08, 0}, {0, -0.08, 0.16}, 0.06, 0.015, brass);
  const Model sacrifice = loose_skull().turned(-30) + spill(0.09, gloss(0x701014), 1).moved({0.3, 0.08, 0}) +
                          dagger().pitched(90).turned(25).moved({-0.28, -0.1, 0.02});
  // paired belongs to the candlestick alone, so there are two candles but one book.
  scenery.add_running("altar01*", altar(limestone, 0xa02c30, open_book() + candlestick().moved({0.32, 0, 0}).paired()));
  scenery.add_running("altar02*", altar(stone(0xc8c8c4), 0x38589c, sun + goblet().moved({0.3, 0.05, 0})));
  scenery.add_running("altar03*", altar(stone(0x4c4854), 0x502868, sacrifice));
}

// `height` includes the cap, so whatever stands on top is moved up by exactly that amount.
Model pedestal(double height) {
  return block({}, {0.56, 0.56, 0.09}, granite) + block({}, {0.44, 0.44, height}, granite) +
         block({0, 0, height - 0.06}, {0.52, 0.52, 0.06}, granite);
}

// `shaft` starts at the ground, where the base hides its foot, and must reach at least 1.26, where
// the capital begins. The fluted one, at 1.3, ends inside the flare.
Model column(const Model& shaft) {
  return block({}, {0.46, 0.46, 0.1}, granite) + torus({0, 0, 0.13}, 0.16, 0.04, granite) + shaft +
         cone({0, 0, 1.26}, {0, 0, 1.38}, 0.15, 0.22, granite) + block({0, 0, 1.38}, {0.46, 0.46, 0.08}, granite);
}

Model knight_statue() {
  const Model knight = Figure({}, granite, manlike_head({}))
                           .hat(great_helm())
                           .plate(steel)
                           .cape(0)
                           .right(sword(), Pose::Ready)
                           .left(kite_shield(steel, steel))
                           .model();
  // made_of comes after the figure is complete, so armour, sword and shield all turn to the same
  // stone. Scaling before the move keeps the feet on the pedestal's top at 0.26.
  return pedestal(0.26) + knight.scaled(0.85).made_of(stone(0xa4a49c)).moved({0, 0, 0.26});
}

Model stone_urn() {
  // The dark disc is added after made_of so that it keeps its colour and reads as the urn's mouth.
  // Just the two handles are turned to the camera.
  return pedestal(0.42) + (jar(0).scaled(3).made_of(limestone) + post({0, 0, 0.512}, 0.1, 0.004, darkness) +
                           torus({0.2, 0, 0.34}, 0.075, 0.022, limestone, {0, 1, 0}).paired().facing_camera())
                              .moved({0, 0, 0.42});
}

Model grave(const Model& marker) {
  // The ellipsoid is centred on the ground, and clipping to a block that starts at z = 0 keeps its
  // upper half. The marker is painted with moss before it moves, so the ball's position is
  // relative to the stone.
  const Model mound = ellipsoid({0, 0.1, 0}, {0.22, 0.36, 0.09}, fur(0x5c4830)).clipped(block({}, {1, 1, 1}, granite));
  return mound + marker.painted(ball({-0.2, 0, 0}, 0.17, moss)).moved({0, -0.26, 0});
}

Model epitaph(double z) {
  // Markers are 0.1 deep, so their face is at y = 0.05 and the lines stand 0.006 proud of it.
  return block({0, 0.05, z}, {0.22, 0.012, 0.02}, toned(granite, -0.5), 0).repeated(3, {0, 0, 0.07});
}

void add_graves(Scenery& scenery) {
  const Model cross = block({}, {0.3, 0.2, 0.12}, granite) + block({}, {0.11, 0.09, 0.84}, granite) +
                      block({0, 0, 0.54}, {0.46, 0.09, 0.11}, granite) +
                      torus({0, 0, 0.595}, 0.15, 0.026, granite, {0, 1, 0});
  const Model gabled =
      sheet({{-0.2, 0}, {0.2, 0}, {0.2, 0.44}, {0, 0.58}, {-0.2, 0.44}}, 0.1, toned(granite, -0.2), 0.01);
  scenery.add("grave01", grave(arch(0.42, 0.62, 0.1, granite) + epitaph(0.26)));
  scenery.add("grave02", grave(cross));
  // The epitaph is added first, so it leans together with the stone.
  scenery.add("grave03", grave((gabled + epitaph(0.2)).rolled(9).pitched(-8)));
}

/// Lies along y with its head at -y.
Model coffin_slab(double size, double bottom, double height, Material material) {
  const Model slab = sheet({{-0.13, -0.46}, {0.13, -0.46}, {0.23, 0.22}, {0.14, 0.46}, {-0.14, 0.46}, {-0.23, 0.22}},
                           height, material);
  // Length changes at half the rate of width because the slab is twice as long as it is wide, 0.92
  // against 0.46. Size 0.82 inside size 1 thus leaves about 0.041 both at the shoulders (0.23 *
  // 0.18) and at the ends (0.46 * 0.09).
  return slab.pitched(-90).stretched({size, 0.5 + size / 2, 1}).moved({0, 0, bottom + height / 2});
}

Model coffin(Material timber, Material emblem) {
  return coffin_slab(0.94, 0, 0.24, toned(timber, -0.15)) + coffin_slab(1.04, 0.24, 0.05, timber) +
         block({0, -0.06, 0.29}, {0.045, 0.44, 0.012}, emblem) + block({0, -0.16, 0.29}, {0.2, 0.045, 0.012}, emblem);
}

Model open_coffin() {
  // The cutter starts at 0.1 and passes the rim at 0.22, which leaves a floor and an open top. The
  // lining is 0.84 against the hole's 0.82, so its edge sinks into the walls.
  return coffin_slab(1, 0, 0.22, walnut).cut(coffin_slab(0.82, 0.1, 0.3, walnut)) +
         coffin_slab(0.84, 0.1, 0.04, cloth(0x601c28)) + loose_skull().pitched(-50).moved({0, -0.2, 0.13}) +
         rod({-0.08, -0.1, 0.17}, {0.08, -0.1, 0.17}, 0.016, bone).repeated(4, {0, 0.06, 0}) +
         coffin_slab(1, 0, 0.04, oak).rolled(-55).moved({-0.3, 0, 0.2});
}

Model sarcophagus() {
  // Lies with its head at -y, as the coffins do, on a lid whose top is at 0.38.
  const Model effigy = ball({0, -0.29, 0.42}, 0.085, limestone) +
                       limb({0, -0.1, 0.37}, {0, 0.34, 0.38}, 0.125, 0.06, limestone) +
                       rod({0.11, -0.12, 0.43}, {0, -0.04, 0.5}, 0.03, limestone).paired();
  return block({}, {0.54, 0.94, 0.06}, granite) + block({}, {0.44, 0.84, 0.32}, granite) +
         block({0, 0, 0.31}, {0.52, 0.92, 0.07}, limestone, 0.02) + effigy;
}

Model crypt() {
  // The tilt of 28 degrees follows the gable, which rises 0.23 over 0.44. Mirroring comes last and
  // makes the other slope.
  const Model roof = block({0.26, 0, 0}, {0.6, 0.96, 0.06}, slab(0x5c6470, 3)).rolled(28).moved({0, 0, 1.27}).paired();
  const Model gable = sheet({{-0.44, 1}, {0.44, 1}, {0.44, 1.05}, {0, 1.28}, {-0.44, 1.05}}, 0.88, limestone);
  // Both arches straddle the front wall at y = 0.3. The dark one is 0.01 deeper, so it stands
  // 0.005 in front of the surround and shows as a doorway.
  return block({}, {0.94, 0.94, 0.08}, granite) + block({0, -0.06, 0}, {0.78, 0.72, 1.02}, brick(0x8c8a84)) + roof +
         gable + arch(0.56, 0.92, 0.04, limestone).moved({0, 0.3, 0}) +
         arch(0.44, 0.85, 0.05, darkness).moved({0, 0.3, 0}) +
         fluted_shaft(2.3, limestone).scaled(0.42).moved({0.35, 0.38, 0.05}).paired() +
         loose_skull().scaled(0.8).moved({0, 0.44, 1.03});
}

}  // namespace

void add_monuments(Scenery& scenery) {
  add_altars(scenery);
  add_graves(scenery);
  scenery.add("columngrey01", column(fluted_shaft(1.3, granite)));
  scenery.add("columngrey02", column(post({}, 0.16, 1.3, granite) +
                                     torus({0, 0, 0.5}, 0.155, 0.025, granite).repeated(2, {0, 0, 0.4})));
  scenery.add("columngrey03", column(block({}, {0.36, 0.36, 1.38}, brick(granite.color))));
  scenery.add("stonework01", knight_statue());
  scenery.add("stonework02", stone_urn());
  scenery.add("coffin01", coffin(oak, iron));
  scenery.add("coffin02", coffin(wood(0x443436), brass).turned(-90));
  scenery.add("coffin03", sarcophagus());
  scenery.add("coffinopen01", open_coffin());
  scenery.add("crypt01", crypt());
}

}  // namespace tarnwick::art
