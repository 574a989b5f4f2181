/*
 * Models crystals, stalagmites, standing stones, ruins, boulders and puddles, and adds them to the
 * scenery. The solid pieces are mostly shaped by boolean steps: clipped keeps what lies inside
 * another model, cut takes it away, and painted recolours a surface where another model overlaps
 * it. Seeds drive the wobble of outlines and, for stalagmites, the number of spikes. Anything
 * painted on a menhir must be applied before raised, because raised turns the stone and the paint
 * is laid out for the unturned one.
 */
#include <fmt/format.h>

#include "art/terrain/parts.h"
#include "art/terrain/scenery.h"

namespace tarnwick::art {
namespace {

using namespace stuff;

// Cuts a six-sided crystal out of a box. One slab has two upright sides and a pointed top; three
// of them, 60 degrees apart, leave six faces that meet at the tip. The box reaches 2 * half each
// way, wider than the hexagon's corners at about 1.15 * half, so the slabs alone decide the shape.
Model crystal(double length, Material material) {
  const double half = 0.035 + 0.06 * length;
  const Model slab = sheet(
      {{-half * 0.7, 0}, {half * 0.7, 0}, {half, length * 0.76}, {0, length}, {-half, length * 0.76}}, 1, material);
  return box({0, 0, length / 2}, {2 * half, 2 * half, length / 2}, material)
      .clipped(slab)
      .clipped(slab.turned(60))
      .clipped(slab.turned(120));
}

Model crystals(Rgb color, Rgb spark) {
  Model cluster = boulder({}, {0.33, 0.33, 0.13}, toned(granite, -0.3), 1);
  for (int i = 0; i < 9; ++i) {
    const Vec3 foot = on_disc(i, 9, 0.24);
    // Lengths fall from 0.95 to 0.35 over the nine shards.
    const double length = 0.95 - 0.075 * i;
    const Model shard = crystal(length, toned(gloss(color), 0.12 * wobble(i))) +
                        limb({0, 0, length * 0.8}, {0, 0, length * 0.96}, 0.03, 0.008, glow(spark));
    // The lean grows with the distance from the middle: a foot 0.24 out gives a slope of 0.624,
    // about 32 degrees from upright. Each shard is spun and aimed while its foot is at the origin,
    // and only then moved out.
    cluster += shard.turned(25.0 * i).aimed(foot * 2.6 + Vec3{0, 0, 1}).moved(foot * 0.8);
  }
  return cluster;
}

Model dripstone(Vec3 foot, double height, int seed) {
  constexpr int rings = 7;
  std::vector<Joint> joints;
  for (int i = 0; i <= rings; ++i) {
    const double t = 1.0 * i / rings;
    // Tapers from base to tip. For a height of 1 and no wobble the radius goes from 0.188 down to
    // 0.018; the added 0.018 keeps the last joint from shrinking to nothing.
    const double radius = (0.07 + 0.1 * height) * std::pow(1 - t, 1.2) * (1 + 0.2 * wobble(i, seed)) + 0.018;
    joints.push_back({foot + Vec3{0.012 * wobble(seed, i), 0, 0.03 + height * t}, radius});
  }
  // The lowest joint is centred 0.03 up but is much wider than that, so it bulges below the
  // ground. The clip keeps only what is above z = 0.
  return limbs(joints, cloth(mix_rgb(0x9c8c74, 0x7c7872, scatter(seed))))
      .roughened(0.016, 0.07)
      .clipped(block({}, {3, 3, 3}, granite));
}

Model stalagmites(int seed) {
  const int count = 2 + seed % 4;
  Model group = debris(6, 0.38, 0.05, stone(0x887c6c), seed);
  for (int i = 0; i < count; ++i) {
    // Each spike is shorter than the one before: with no wobble 1.05, 0.68, 0.5, 0.4. There are at
    // most five, so seed * 8 + i never repeats between groups.
    group += dripstone(on_disc(i, count, 0.3), (1.05 + 0.25 * wobble(seed)) / (1 + 0.55 * i), seed * 8 + i);
  }
  return group.turned(75.0 * seed);
}

Model menhir(Material material, double height, int seed) {
  const Model slab = sheet({{-0.25, 0},
                            {0.25, 0},
                            {0.27, height * 0.4},
                            {0.17, height * 0.88},
                            {0.1 * wobble(seed), height},
                            {-0.19, height * 0.85},
                            {-0.27, height * 0.3}},
                           0.3, material, 0.07);
  return slab.roughened(0.022, 0.17);
}

/// Glowing strokes for a model's +y side.
Model runes(Rgb color, int count, int seed) {
  // A bar as long as the span, aimed along it and moved to its start. It covers y from 0 to 0.4,
  // so as paint it marks the +y face and leaves the back alone.
  const auto stroke = [&](Corner from, Corner to) {
    const Vec3 span{to.x - from.x, 0, to.z - from.z};
    return block({}, {0.024, 0.4, length(span)}, glow(color), 0).aimed(span).moved({from.x, 0.2, from.z});
  };
  Model script;
  for (int i = 0; i < count; ++i) {
    // Signs are 0.26 apart and their stems 0.2 tall, which leaves 0.06 between them. Three signs
    // reach from 0.3 to 1.02, so the stone must be taller than that.
    const double z = 0.3 + 0.26 * i;
    const double side = (i + seed) % 2 ? 0.08 : -0.08;
    script += stroke({0, z}, {0, z + 0.2}) + stroke({0, z + 0.19}, {side, z + 0.12});
    script += stroke({0, z + 0.07}, {scatter(i, seed) < 0.5 ? side : -side, z + 0.13});
  }
  return script;
}

Model raised(const Model& stone) { return stone.turned(-30) + debris(7, 0.38, 0.07, granite, 4); }

Model obelisk() {
  constexpr Material marble = stone(0xb4b0a8);
  const Model side = sheet({{-0.19, 0.2}, {0.19, 0.2}, {0.125, 1.55}, {0, 1.8}, {-0.125, 1.55}}, 0.4, marble);
  const Model script = runes(0x38a8f0, 4, 1).moved({0, 0, 0.1});
  // The brass block covers all above z = 1.55, which gilds the point. The script is painted on the
  // +y side and, turned by -90, on the +x side.
  const Model gilding = block({0, 0, 1.55}, {1, 1, 1}, brass) + script + script.turned(-90);
  // Crossing the tapered sheet with itself at a right angle gives four sloping sides. Its foot at
  // 0.2 sinks 0.02 into the steps, whose top is at 0.22.
  return side.clipped(side.turned(90)).painted(gilding) + block({}, {0.7, 0.7, 0.1}, limestone) +
         block({0, 0, 0.1}, {0.54, 0.54, 0.12}, limestone);
}

Model broken_wall() {
  constexpr int lengths[] = {3, 3, 2, 1};
  Model wall;
  for (int row = 0; row < 4; ++row) {
    for (int i = 0; i < lengths[row]; ++i) {
      wall += block({-0.28 + 0.27 * i + 0.07 * (row % 2), -0.12 + 0.015 * wobble(i, row), 0.16 * row},
                    {0.265, 0.22, 0.16}, toned(granite, 0.1 * wobble(row, i)), 0.022);
    }
  }
  return wall + debris(6, 0.24, 0.1, granite, 2).moved({0.08, 0.2, 0});
}

Model broken_column() {
  // The tilted box has its lower face 0.2 below its centre, so the break slopes at 28 degrees and
  // crosses the axis at about 0.62.
  const Model shaft =
      fluted_shaft(0.8, limestone)
          .cut(box({}, {0.4, 0.4, 0.2}, limestone).roughened(0.04, 0.12).rolled(28).moved({0, 0, 0.85}));
  return (block({}, {0.42, 0.42, 0.1}, limestone) + shaft).moved({-0.14, -0.14, 0}) +
         fluted_shaft(0.36, limestone).rolled(90).turned(-25).moved({0, 0.28, 0.14}) +
         debris(6, 0.42, 0.06, limestone, 3);
}

Model puddle(double radius, Rgb color, Rgb sheen, int seed) {
  // The darker layer shares the seed of the water and is a tenth larger, so it shows as an even
  // rim. The small lifts of 0.004 and 0.008 keep the layers from lying in one plane.
  return spill(radius * 1.1, glow(0, 0.25), seed) + spill(radius, glass(color, 0.72), seed).moved({0, 0, 0.004}) +
         spill(radius * 0.5, glass(sheen, 0.7), seed + 1)
             .stretched({0.5, 1, 1})
             .turned(45)
             .moved({-0.05, -0.02, 0.008});
}

}  // namespace

void add_rocks(Scenery& scenery) {
  scenery.add("crystalsgreen", crystals(0x3cc070, 0xb0ffc8));
  scenery.add("crystalsblack", crystals(0x383048, 0xa888e0));
  scenery.add("crystalsred", crystals(0xd03840, 0xffb0a0));
  scenery.add("crystalsblue", crystals(0x4888e8, 0xb8e4ff));
  // The name holds a fixed 0 before the number, so the two-digit pattern lasts only up to 9.
  for (int n = 1; n <= 7; ++n) scenery.add(fmt::format("stalag0{}", n), stalagmites(n));

  constexpr Material basalt = stone(0x3a3844);
  scenery.add("menhir01",
              raised(menhir(granite, 1.3, 1).painted(ball({-0.2, 0.1, 0.05}, 0.26, moss).roughened(0.06, 0.1))));
  scenery.add("menhir02", raised(menhir(granite, 1, 2).stretched({1.2, 1, 1}).rolled(6)));
  scenery.add("menhirblack01", raised(menhir(basalt, 1.4, 3).painted(runes(0x60d8ff, 3, 1))));
  scenery.add("menhirblack02", raised(menhir(basalt, 1.3, 4).painted(runes(0xc080ff, 3, 2))));
  scenery.add("obelisk01", obelisk());

  scenery.add("rocks01", boulder({-0.08, -0.06, 0.2}, {0.36, 0.33, 0.42}, granite, 1) +
                             boulder({0.26, 0.04, 0.08}, {0.2, 0.2, 0.2}, toned(granite, -0.1), 2) +
                             boulder({-0.04, 0.3, 0.05}, {0.18, 0.15, 0.15}, granite, 3) +
                             debris(6, 0.48, 0.05, granite, 1));
  scenery.add("pebbles01", debris(11, 0.36, 0.055, granite, 5));
  scenery.add("ruins01", broken_wall());
  scenery.add("ruins02", broken_column());

  scenery.add("puddle01", puddle(0.4, 0x4c7c9c, 0x84b0c8, 1), seamless);
  scenery.add("puddle01-small", puddle(0.22, 0x4c7c9c, 0x84b0c8, 3), seamless);
  scenery.add("oilpuddle01", puddle(0.4, 0x16121a, 0x483c5c, 5), seamless);
}

}  // namespace tarnwick::art
