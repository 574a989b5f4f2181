/*
 * Builds doors, windows and stair gates, and files them with the scenery. A frame is a wall with
 * an opening cut through it and a surround or posts to dress the edge. A leaf is modelled upright
 * and centred on the origin, then hung sets it at its hinge and angle. The add functions join
 * frames to leaves for the shut, open and broken states. Opening, surround and leaf take the same
 * width and height, and must change together.
 */
#include <fmt/format.h>

#include "art/terrain/compass.h"
#include "art/terrain/parts.h"
#include "art/terrain/scenery.h"
#include "art/terrain/walls.h"

namespace tarnwick::art {
namespace {

using namespace stuff;

constexpr double door_width = 0.66;
constexpr double door_height = 1.2;
/// Leaves hang near the face that the camera sees, or the jamb would hide half of them.
constexpr double leaf_plane = 0.09;
constexpr Material door_boards = planks(0x845a34, 2);

/// The dressed stones round an arch that stands on the origin.
Model surround(double width, double height, Rgb color) {
  constexpr int wedges = 7;
  // The stones stand out 0.035 beyond each face of the wall.
  constexpr double depth = 2 * wall_face + 0.07;
  const double spring = height - width / 2;
  // The count is rounded down and the stones then share the height evenly, so the jamb ends
  // exactly where the arch springs. A doorway has 1.2 - 0.33 = 0.87 to fill, which makes 5 stones
  // of 0.174. An opening with less than 0.17 below the spring gets no jamb stones.
  const int jamb_stones = static_cast<int>(spring / 0.17);
  const auto dressed = [&](int n) { return toned(stone(color), 0.1 + 0.08 * wobble(n)); };
  Model stones;
  for (int i = 0; i < jamb_stones; ++i) {
    const double breadth = i % 2 == 0 ? 0.14 : 0.1;
    // Whatever its breadth, a stone's inner edge is 0.01 inside the opening. The alternating
    // breadths show only on the outer edge, and the cut in the wall is covered.
    const Vec3 foot{(width + breadth) / 2 - 0.01, 0, spring * i / jamb_stones};
    stones += block(foot, {breadth, depth, spring / jamb_stones}, dressed(i), 0.016).paired();
  }
  for (int i = 0; i < wedges; ++i) {
    // 1.57 is half of pi, so the arc through the middle of the stones is divided evenly among
    // them. At a width of 0.66 each is 0.77 * 1.57 / 7 = 0.173 broad.
    const Model wedge =
        block({0, 0, width / 2 - 0.01}, {(width + 0.11) * 1.57 / wedges, depth, 0.115}, dressed(i + 9), 0.016);
    // The wedge is rolled while the arch's centre is still the origin, and lifted afterwards. The
    // angles run from -77 to 77 degrees, with the fourth stone upright as the keystone.
    stones += wedge.rolled(180.0 * (i + 0.5) / wedges - 90).moved({0, 0, spring});
  }
  return stones;
}

Model doorway(const WallStyle& style) {
  return pierced_wall(style, arch(door_width, door_height, 1, granite)) + surround(door_width, door_height, style.trim);
}

Model strap(double width, double z, Material material) {
  // The first and last rivets are 0.06 from the ends, and four equal gaps lie between: 0.135 each
  // on a strap of 0.66.
  const Model rivets = ball({-width / 2 + 0.06, 0.035, z + 0.03}, 0.014, steel).repeated(5, {(width - 0.12) / 4, 0, 0});
  return block({0, 0, z}, {width, 0.07, 0.06}, material) + rivets;
}

/// Straps and a ring for a leaf that is centred on the origin and hinged at -x.
Model ironmongery(double width) {
  return strap(width, 0.2, iron) + strap(width, 0.8, iron) +
         torus({width / 2 - 0.14, 0.045, 0.52}, 0.045, 0.013, brass, {0, 1, 0});
}

// The hinge edge is brought to the origin first, so the turn swings the leaf about its hinge and
// not its middle. Only then does it go back to the jamb and forward to its plane.
Model hung(const Model& leaf, double width, double swing = 0) {
  return leaf.moved({width / 2, 0, 0}).turned(swing).moved({-width / 2, leaf_plane, 0});
}

Model wooden_leaf() { return arch(door_width, door_height, 0.05, door_boards) + ironmongery(door_width); }

Model smashed_leaf() {
  const Model stump = sheet({{-0.33, 0.02},
                             {0.02, 0.02},
                             {-0.02, 0.3},
                             {-0.08, 0.2},
                             {-0.12, 0.56},
                             {-0.17, 0.46},
                             {-0.2, 1.02},
                             {-0.26, 0.9},
                             {-0.33, 0.96}},
                            0.05, door_boards);
  // The stump keeps the hinge edge of a whole leaf, at -0.33, so it hangs by the full door width.
  // Its straps are at 0.2 and 0.8, as on an unbroken door.
  return hung(stump + block({-0.18, 0, 0.2}, {0.3, 0.07, 0.06}, iron).repeated(2, {0, 0, 0.6}), door_width, 14) +
         splinters(5, 0.2, oak, 1).moved({0.05, 0.18, 0});
}

Model iron_leaf() {
  const Model peephole = block({0, 0, 0.9}, {0.24, 0.06, 0.16}, darkness) +
                         post({-0.07, 0.03, 0.89}, 0.012, 0.18, steel).repeated(3, {0.07, 0, 0});
  return arch(door_width, door_height, 0.04, metal(0x68727e)) + ironmongery(door_width) + peephole +
         block({0, 0, 0}, {0.05, 0.06, 0.82}, iron);
}

Model timber_doorway() {
  // The inner faces of the posts are at 0.325, just inside the opening's edge at 0.35, and so hide
  // the cut.
  const Model frame = block({0.39, 0, 0}, {0.13, 0.42, door_height}, walnut).paired() +
                      block({0, 0, door_height - 0.04}, {0.98, 0.43, 0.14}, walnut);
  return pierced_wall({planks(0x86643e), 0x6c5238}, block({}, {0.7, 1, door_height}, oak)) + frame;
}

Model plank_leaf(double width) {
  // The brace is centred on the origin for its roll, so that it tilts about its own middle before
  // it is lifted into place.
  const Model brace = block({0, 0, -0.36}, {0.06, 0.065, 0.72}, oak).rolled(42).moved({0, 0, 0.53});
  return block({0, 0, 0.02}, {width, 0.05, door_height - 0.03}, door_boards) + ironmongery(width) + brace;
}

/// The half of a double door that is hinged at -x.
Model half_door(double swing) {
  constexpr double width = 0.8;
  // The gap runs past the cell's edge at x = 0.5, so nothing is left standing between the two
  // halves.
  const Model gap = box_between({-0.3, -1, 0}, {1, 1, door_height}, oak);
  const Model frame = block({-0.37, 0, 0}, {0.16, 0.41, door_height}, limestone) +
                      box_between({-0.47, -0.2, door_height - 0.04}, {0.51, 0.2, door_height + 0.1}, walnut);
  // Once hung, the leaf spans -0.4 to 0.4. The move by 0.1 brings its hinge to the jamb and its
  // free edge to 0.5, where the other half begins.
  return pierced_wall(neutral_wall, gap) + frame + hung(plank_leaf(width), width, swing).moved({0.1, 0, 0});
}

void add_double_doors(Scenery& scenery, const std::string& state, double swing) {
  // Their letters name the way through them, not the way of the wall.
  const Model half = half_door(swing);
  scenery.add_both("doordoubleEWLeft" + state, "doordoubleNSRight" + state, half, seamless);
  scenery.add_both("doordoubleEWRight" + state, "doordoubleNSLeft" + state, half.mirrored(), seamless);
}

Model window(const WallStyle& style, Material panes) {
  constexpr double width = 0.46;
  constexpr double height = 0.66;
  constexpr Vec3 sill{0, 0, 0.52};
  const Model leading = block({-0.08, 0, 0}, {0.02, 0.03, height}, iron).paired() +
                        block({0, 0, 0.2}, {width, 0.03, 0.02}, iron).repeated(2, {0, 0, 0.22});
  // The fittings are built round the foot of the opening, then raised by the same sill as the cut,
  // so they stay aligned at any height.
  const Model fittings = surround(width, height, style.trim) +
                         (arch(width, height, 0.01, panes) + leading).moved({0, leaf_plane, 0}) +
                         block({0, 0, -0.06}, {0.76, 0.46, 0.07}, toned(stone(style.trim), 0.15));
  return pierced_wall(style, arch(width, height, 1, granite).moved(sill)) + fittings.moved(sill);
}

/// A gateway under a raised portcullis. It is thicker than a wall, since it may be drawn over one.
Model stair_gate(const Model& stairs, Material beyond) {
  const Model portcullis =
      (post({-0.24, 0, 0.98}, 0.014, 0.25, steel) + cone({-0.24, 0, 0.98}, {-0.24, 0, 0.88}, 0.024, 0, steel))
          .repeated(5, {0.12, 0, 0}) +
      block({0, 0, 1.02}, {0.56, 0.03, 0.03}, steel);
  const Model front = surround(door_width, door_height, 0x585c66).stretched({1, 0.6, 1}).moved({0, 0.16, 0});
  // The wall is left whole. The way through is a thin arch laid on its face, with the surround,
  // portcullis and stairs placed in front of it.
  return wall(neutral_wall, "NS") + front + portcullis.moved({0, 0.24, 0}) +
         arch(door_width, door_height, 0.06, beyond).moved({0, wall_face, 0}) + stairs;
}

Model steps_up() {
  Model steps;
  for (int i = 0; i < 6; ++i) {
    // Each step is 0.11 higher and 0.11 shallower than the one below. As they share a centre, the
    // front edge draws back by half of that, from 0.5 at the bottom to 0.225 at the top.
    steps += block({0, 0.2, 0.11 * i}, {0.62, 0.6 - 0.11 * i, 0.11}, toned(limestone, -0.07 * i), 0.018);
  }
  return steps;
}

Model steps_down() {
  Model steps = block({0.36, 0.33, 0}, {0.09, 0.33, 0.13}, granite).paired();
  for (int i = 0; i < 4; ++i) {
    // Nothing goes below the floor: the strips get lower, dimmer and further back over a dark
    // slab, which suggests a descent.
    steps += block({0, 0.46 - 0.08 * i, 0}, {0.64, 0.045, 0.06 - 0.008 * i}, toned(limestone, -0.17 * i));
  }
  return steps + block({0, 0.33, 0}, {0.64, 0.32, 0.02}, darkness);
}

}  // namespace

void add_doors(Scenery& scenery) {
  constexpr double flung_open = 80;
  // Read with the same index as wall_styles, so there must be at least one colour for each style.
  constexpr Rgb glazing[] = {0x9cd0e4, 0x8c70c0, 0x70b890, 0xe4b860, 0x78a0e0};
  for (std::size_t i = 0; i < wall_styles.size(); ++i) {
    // One frame serves the empty doorway and the shut and broken doors, so they line up when one
    // replaces another.
    const Model frame = doorway(wall_styles[i]);
    const std::string folder = fmt::format("wall{}/", i + 1);
    scenery.add_running(folder + "doorwaybrick*", frame, seamless);
    scenery.add_running(folder + "doorbrickwood*", frame + hung(wooden_leaf(), door_width), seamless);
    scenery.add_running(folder + "doorbrickwood*broken", frame + smashed_leaf(), seamless);
    scenery.add_facing(fmt::format("window0{}*", i + 1), window(wall_styles[i], glass(glazing[i])), seamless);
  }

  // Each of these doors shows the picture that is named for the other one.
  const std::pair<std::string, Model> plain_leaves[] = {{"", hung(plank_leaf(door_width), door_width)},
                                                        {"open", hung(plank_leaf(door_width), door_width, flung_open)},
                                                        {"broken", smashed_leaf()}};
  for (const auto& [state, leaf] : plain_leaves) {
    scenery.add_both("doorwoodwoodEW" + state, "doorwoodwoodNS" + state, timber_doorway() + leaf, seamless);
  }

  scenery.add_running("dooriron*", doorway(neutral_wall) + hung(iron_leaf(), door_width), seamless);
  scenery.add_running("dooriron*open", doorway(neutral_wall) + hung(iron_leaf(), door_width, flung_open), seamless);
  add_double_doors(scenery, "", 0);
  add_double_doors(scenery, "Open", flung_open);
  scenery.add_running("stairsironup*", stair_gate(steps_up(), cloth(0x4a3c28)), seamless);
  scenery.add_running("stairsirondown*", stair_gate(steps_down(), darkness), seamless);
}

}  // namespace tarnwick::art
