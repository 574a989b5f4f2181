/*
 * Builds models of kegs, crates, sacks and pots and adds them to the scenery by name. Small
 * builders return a Model set about the origin; larger ones join, cut and move these, so that one
 * keg also serves on its side, in a pile or broken. Moves and turns act on the model made so far,
 * so the order of a chain matters.
 */
#include "art/terrain/parts.h"
#include "art/terrain/props.h"
#include "art/terrain/scenery.h"

namespace tarnwick::art {
namespace {

using namespace stuff;

constexpr double keg_height = 0.62;

Model stave(Material timber, double height) {
  const Model whole =
      sheet({{0.175, 0}, {0.2, 0}, {0.24, 0.2}, {0.24, 0.42}, {0.2, keg_height}, {0.175, keg_height}, {0.21, 0.31}},
            0.098, timber, 0.006);
  // The clipping block is tilted, so a short stave ends in a slanted break. A full one is left
  // uncut.
  return height < keg_height ? whole.clipped(block({}, {1, 1, height}, timber).pitched(20)) : whole;
}

// Stretched before it is moved, or the stretch would double z as well. The radius must follow the
// staves: at z = 0.09 they reach 0.2 + 0.04 * 0.45 = 0.218, hence 0.222 there and 0.243 round the
// belly.
Model hoop(double z, double radius) { return torus({}, radius, 0.012, iron).stretched({1, 1, 2}).moved({0, 0, z}); }

/// Whole, or with its staves snapped off.
Model keg(Material timber, bool broken = false) {
  constexpr int staves = 14;
  Model model = hoop(0.09, 0.222);
  for (int i = 0; i < staves; ++i) {
    model += stave(toned(timber, 0.07 * wobble(i)), broken ? 0.08 + 0.26 * scatter(i, 5) : keg_height)
                 .turned(360.0 * i / staves);
  }
  // Only the lowest hoop and the bottom are kept, as the staves may end below the other hoops.
  if (broken) return model + post({}, 0.19, 0.03, walnut) + splinters(6, 0.42, timber, timber.color % 97);
  // The filling runs from 0.03 to 0.59, so the staves stand 0.03 proud of it at both ends.
  return model + hoop(0.22, 0.243) + hoop(0.4, 0.243) + hoop(0.53, 0.222) +
         post({0, 0, 0.03}, 0.19, keg_height - 0.06, planks(timber.color, 2));
}

Model lying_keg(Material timber) { return keg(timber).moved({0, 0, -keg_height / 2}).pitched(90); }

Model tapped_keg() {
  // The tap starts at y = 0.28, where the head of the lying keg is: 0.59 - 0.31.
  const Model tap =
      rod({0, 0.28, 0.28}, {0, 0.39, 0.28}, 0.02, brass) + rod({0, 0.37, 0.23}, {0, 0.37, 0.34}, 0.014, brass);
  return lying_keg(oak).moved({0, 0, 0.36}) + tap +
         block({0, -0.18, 0}, {0.46, 0.07, 0.18}, walnut).repeated(2, {0, 0.36, 0});
}

Model keg_pile() {
  // The lower kegs lie at x = 0.25 and -0.25. The top one is 0.42 higher, about 0.49 from each
  // axis, just over two belly radii of 0.24, so it rests in the groove.
  return (lying_keg(oak).moved({0.25, 0, 0.25}).paired() + lying_keg(deal).moved({0, 0, 0.67})).scaled(0.86);
}

Model crate(Vec3 size, Material timber, bool braced) {
  const Material batten = toned(timber, -0.3);
  // Frames the face at y = out and, through around(2), the one opposite. The upper batten ends
  // 0.01 above the box, which stacked crates must allow for. Battens and brace differ in depth, so
  // their fronts do not coincide where they cross.
  const auto side = [&](double width, double out) {
    Model frame = block({0, out, 0}, {width + 0.02, 0.035, 0.06}, batten).repeated(2, {0, 0, size.z - 0.05}) +
                  block({width / 2 - 0.02, out, 0}, {0.06, 0.038, size.z}, batten).paired();
    if (braced) {
      // Runs from 0.04 inside one corner to 0.04 inside the opposite one. A face 0.56 wide and
      // 0.52 high gives (0.48, 0, 0.44), about 0.65 long.
      const Vec3 diagonal{width - 0.08, 0, size.z - 0.08};
      frame += block({}, {0.055, 0.03, length(diagonal)}, batten).aimed(diagonal).moved({0.04 - width / 2, out, 0.04});
    }
    return frame.around(2);
  };
  return block({}, size, planks(timber.color, 2)) + side(size.x, size.y / 2) + side(size.y, size.x / 2).turned(90);
}

Model apple_crate() {
  Model model = crate({0.56, 0.5, 0.3}, deal, false);
  // The box is solid, so the apples lie on its top at 0.3. Their centres go down from 0.38 to
  // 0.316, which sinks the last ones partly into it.
  for (int i = 0; i < 17; ++i)
    model += ball(on_disc(i, 17, 0.22) + Vec3{0, 0, 0.38 - 0.004 * i}, 0.055,
                  gloss(mix_rgb(0xc03028, 0xb8a030, 0.6 * scatter(i))));
  return model;
}

Model sack(Rgb color, bool open) {
  const Material burlap = cloth(color);
  const Model belly = (ellipsoid({0, 0, 0.14}, {0.2, 0.18, 0.16}, burlap) + ball({0, 0, 0.27}, 0.14, burlap))
                          .blended(0.08)
                          .roughened(0.012, 0.1);
  if (open)
    return belly + torus({0, 0, 0.37}, 0.115, 0.032, burlap) +
           cone({0, 0, 0.38}, {0, 0, 0.46}, 0.11, 0.02, fur(0xe0bc58));
  // The cloth flares out above the tie: at z = 0.42 the cone is about 0.04 wide, the radius of the
  // cord.
  return belly + cone({0, 0, 0.39}, {0, 0, 0.51}, 0.03, 0.075, burlap).roughened(0.01, 0.04) +
         torus({0, 0, 0.42}, 0.04, 0.014, walnut);
}

Model pot() {
  constexpr Material cast_iron = metal(0x44464e);
  // The inner ball leaves a wall of 0.035 and the block takes off everything above z = 0.46, where
  // the rim then covers the cut edge.
  return ball({0, 0, 0.3}, 0.29, cast_iron).cut(ball({0, 0, 0.3}, 0.255, iron) + block({0, 0, 0.46}, {1, 1, 1}, iron)) +
         torus({0, 0, 0.46}, 0.235, 0.028, cast_iron) +
         limb({0.15, 0, 0.12}, {0.21, 0, 0.02}, 0.04, 0.025, cast_iron).around(3) +
         torus({0.29, 0, 0.36}, 0.05, 0.013, iron, {1, 0, 0}).paired();
}

Model cauldron(Material brew) {
  // The brew's edge ends inside the pot's wall, so no gap shows. Its surface is at 0.43, where the
  // bubbles are centred and so stand half out.
  Model model = pot() + post({0, 0, 0.41}, 0.225, 0.02, brew) + rod({0, 0, 0.4}, {-0.26, 0.04, 0.7}, 0.016, deal);
  for (int i = 0; i < 5; ++i)
    model += ball(on_disc(i, 5, 0.17) + Vec3{0, 0, 0.43}, 0.02 + 0.02 * scatter(i), toned(brew, 0.25));
  return model;
}

}  // namespace

void add_vessels(Scenery& scenery) {
  scenery.add("keg01", keg(oak));
  scenery.add("keg02", keg(walnut).scaled(1.12));
  scenery.add("keg03", tapped_keg());
  scenery.add("kegs01", keg_pile());
  scenery.add("keg01-broken", keg(oak, true));
  scenery.add("keg02-broken", keg(walnut, true).turned(70));
  // Tilted by 14 degrees, the hoop dips about 0.053 at its edge; the lift of 0.08 keeps it above
  // the floor.
  scenery.add("keg03-broken", splinters(12, 0.32, oak, 3) + hoop(0, 0.22).pitched(-14).moved({0, 0, 0.08}));
  scenery.add("kegs01-broken", keg(oak, true).scaled(0.8).moved({-0.14, 0.1, 0}) + splinters(12, 0.38, deal, 4) +
                                   hoop(0.05, 0.19).moved({0.2, -0.1, 0}));

  const Model large = crate({0.56, 0.56, 0.52}, deal, true);
  const Model small = crate({0.36, 0.36, 0.34}, oak, true);
  scenery.add("crate01", large);
  scenery.add("crate02", crate({0.54, 0.54, 0.48}, oak, false).turned(12));
  scenery.add("crate03", crate({0.8, 0.42, 0.36}, deal, false));
  scenery.add("crate04", apple_crate());
  scenery.add("crate05", crate({0.46, 0.46, 0.7}, wood(0x84745c), true).turned(-10));
  // The large crate is 0.52 high and its battens reach 0.53, where the small one stands. The next
  // pile uses 0.35 over crates of 0.34 likewise.
  scenery.add("crates01", large + small.turned(20).moved({0, 0, 0.53}));
  scenery.add("crates02", small.moved({0.21, 0.1, 0}).paired() +
                              crate({0.42, 0.38, 0.36}, deal, true).turned(-12).moved({0, 0.08, 0.35}));
  scenery.add("sacks01", sack(0xb49c6c, false).moved({-0.12, 0.12, 0}) + sack(0xa08858, true).moved({0.2, -0.06, 0}));
  // The last sack is tipped over about its base, which would leave half its belly under the floor
  // without the lift of 0.15.
  scenery.add("sacks02", sack(0xc8bc9c, false).scaled(1.15).moved({-0.1, -0.12, 0}) +
                             sack(0xa08858, false).moved({-0.1, 0.22, 0}) +
                             sack(0xb49c6c, false).rolled(75).turned(60).moved({0.2, -0.14, 0.15}));

  scenery.add("cauldron01", cauldron(gloss(0x9c6030)));
  scenery.add("cauldron02", cauldron(glow(0x58c040)));
  scenery.add("cauldron03", pot().cut(boulder({0.16, 0.16, 0.45}, {0.22, 0.22, 0.26}, iron, 1)).rolled(14) +
                                debris(5, 0.42, 0.07, iron, 6));
}

}  // namespace tarnwick::art
