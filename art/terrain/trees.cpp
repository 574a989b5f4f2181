/*
 * Models trees, bushes, stumps and dead wood, and adds them to the scenery. Leafy crowns come from
 * clump, which covers only the side seen by the camera, so a finished crown may be moved or scaled
 * but not turned far. Bare wood comes from bough, which calls itself for every fork. stand puts
 * three models on one cell, and roots gives most trunks their foot. Seeds are spread out by
 * multiplying them, so that the parts of one tree draw different wobbles.
 */
#include <fmt/format.h>

#include "art/terrain/parts.h"
#include "art/terrain/scenery.h"

namespace tarnwick::art {
namespace {

constexpr Material bark = fur(0x634a32);
constexpr Material dead_bark = fur(0x6a6158);
constexpr Material heartwood = plain(0xc4a068);
// Very nearly of length 1, so a dot product with a unit vector can be read as the cosine of the
// angle to the camera.
constexpr Vec3 to_camera{0.61, 0.61, 0.5};

// The two ends of a crown's colour range; leaves mixes between them.
struct Foliage {
  Rgb shade;
  Rgb sun;
};

constexpr Foliage summer{0x2c5428, 0x7ca63e};
constexpr Foliage orchard{0x2f5c2c, 0x6ea846};
constexpr Foliage scarlet{0x5e2a22, 0xb45e34};
constexpr Foliage golden{0x6a5624, 0xc4a444};
constexpr Foliage needles{0x1c3c2e, 0x4a7e4c};
constexpr Foliage blue_needles{0x1c3a38, 0x487a64};

/// The nth of `count` directions spread evenly over a sphere.
Vec3 on_sphere(int n, int count) {
  // Equal steps in height cut a sphere into bands of equal area. For 46 directions z runs from
  // 0.978 to -0.978 and never reaches a pole.
  const double z = 1 - (2 * n + 1.0) / count;
  // on_disc supplies only the bearing here; the root gives the radius of the sphere at that
  // height, which makes the result a unit vector.
  return unit(on_disc(n, count, 1)) * std::sqrt(1 - z * z) + Vec3{0, 0, z};
}

Material leaves(Foliage foliage, double sunlight) {
  // Callers add wobble to the sunlight and may pass 0 or 1, so it is clamped to stay between the
  // two colours.
  return leaf(mix_rgb(foliage.shade, foliage.sun, std::clamp(sunlight, 0.0, 1.0)));
}

/// A dark core shingled with sprays of leaves, on the side that the camera sees.
Model clump(Vec3 centre, double radius, Foliage foliage, int seed) {
  // The count grows with the surface, which keeps the cover equally dense: a radius of 0.26 gets
  // 60 sprays and 0.32 gets 92.
  const int sprays = static_cast<int>(radius * radius * 900);
  Model model = ball(centre, radius * 0.92, leaves(foliage, 0));
  for (int i = 0; i < sprays; ++i) {
    const Vec3 out = unit(on_sphere(i, sprays) + Vec3{wobble(i, seed), wobble(i, seed, 1), wobble(i, seed, 2)} * 0.14);
    // Leaves out sprays that face away from the camera. The limit is below 0 so that the cover
    // runs about 12 degrees past the visible edge.
    if (dot(out, to_camera) < -0.2) continue;
    // Sprays that face up are lighter: without wobble 0.87 at the top and 0.45 at the sides.
    const Material material = leaves(foliage, 0.45 + 0.42 * out.z + 0.2 * wobble(i, seed, 3));
    // Each spray is spun and aimed at the origin and then moved to the surface. The extra 0.7 tips
    // it upwards, so the sprays overlap like shingles.
    model += ellipsoid({}, {0.092, 0.062, 0.03}, material)
                 .turned(180 * scatter(i, seed, 4))
                 .aimed(out + Vec3{0, 0, 0.7})
                 .moved(centre + out * (radius * (0.97 + 0.08 * wobble(i, seed, 5))));
  }
  return model;
}

Model roots(double girth, Material material, int seed) {
  Model model;
  for (int i = 0; i < 5; ++i) {
    // One root in each fifth of the circle. The shift is at most 40 of the 72 degrees, so
    // neighbours stay at least 32 degrees apart.
    const double degrees = 72 * i + 40 * scatter(i, seed);
    model +=
        limb(polar(girth * 0.3, degrees, girth * 1.5), polar(girth * 2, degrees), girth * 0.65, girth * 0.25, material);
  }
  return model;
}

Model trunk(double height, double girth, Material material, int seed) {
  // Only the middle joint wanders; the top stays over the origin, where the crowns expect it. The
  // lowest joint is one girth up, so its round end just touches the ground.
  const Vec3 bend{0.04 * wobble(seed, 1), 0.04 * wobble(seed, 2), height / 2};
  return limbs({{{0, 0, girth}, girth}, {bend, girth * 0.8}, {{0, 0, height}, girth * 0.7}}, material) +
         roots(girth, material, seed);
}

/// Five clumps in a ring and one on top, with their boughs.
Model broadleaf(Foliage foliage, int seed, double fork = 0.72) {
  Model tree = trunk(fork, 0.095, bark, seed);
  for (int i = 0; i < 5; ++i) {
    const Vec3 centre = polar(0.31, 72 * i + 50 * seed, fork + 0.48 + 0.14 * wobble(i, seed));
    // Boughs start 0.08 below the fork, inside the trunk, so no gap shows at the joint.
    tree += limb({0, 0, fork - 0.08}, centre, 0.055, 0.03, bark);
    // A ring has five clumps, so seed * 8 + i gives no two trees the same clump seed.
    tree += clump(centre, 0.26 + 0.04 * wobble(i, seed, 1), foliage, seed * 8 + i);
  }
  return tree + clump({0.04 * wobble(seed), 0, fork + 0.86}, 0.32, foliage, seed);
}

Model pine(Foliage foliage, int seed) {
  constexpr int tiers = 8;
  // The dark cone fills the inside of the tree, so there is no view through the gaps between
  // boughs.
  Model tree = trunk(0.6, 0.075, bark, seed) + cone({0, 0, 0.48}, {0, 0, 2.25}, 0.3, 0, leaves(foliage, 0.15)) +
               limb({0, 0, 2.1}, {0, 0, 2.42}, 0.06, 0.006, leaves(foliage, 0.8));
  for (int tier = 0; tier < tiers; ++tier) {
    // From the lowest tier to the top one the reach falls from 0.52 to 0.128 and the boughs from
    // 17 to 10.
    const double reach = 0.52 - 0.056 * tier;
    const int boughs = 17 - tier;
    for (int i = 0; i < boughs; ++i) {
      // Each tier is shifted by half a step more than the last, so boughs do not line up above
      // each other.
      const double degrees = 360 * (i + 0.5 * tier + 0.3 * wobble(i, tier, seed)) / boughs;
      const double z = 0.42 + 0.225 * tier + 0.035 * wobble(tier, i, seed);
      const Vec3 tip = polar(reach * (1 + 0.14 * wobble(seed, i, tier)), degrees, z);
      // The inner end is higher than the tip, by about 0.26 in the lowest tier, so boughs droop.
      // Higher tiers are lighter.
      tree += limb(polar(reach * 0.3, degrees, z + 0.12 + reach * 0.26), tip, 0.035 + reach * 0.17, 0.012,
                   leaves(foliage, 0.4 + 0.05 * tier + 0.28 * wobble(i, seed, tier)));
    }
  }
  return tree;
}

/// A crooked bough that forks `forks` times.
Model bough(Vec3 from, Vec3 heading, double length, double girth, int forks, int seed) {
  const auto stray = [&](int n) { return Vec3{wobble(seed, n), wobble(seed, n, 1), 0.5 * wobble(seed, n, 2)}; };
  const Vec3 end = from + heading * length;
  const Vec3 knee = mix(from, end, 0.5) + stray(0) * (0.13 * length);
  // A limb that forks stays thick enough at its end to cover the start of its shoots, 0.68 against
  // 0.62 of the girth; the last twigs taper to 0.3.
  Model model = limbs({{from, girth}, {knee, girth * 0.82}, {end, girth * (forks > 0 ? 0.68 : 0.3)}}, dead_bark);
  // Three shoots while more than two forks remain, otherwise two, and none at 0. Three forks give
  // 1 + 3 + 6 + 12 = 22 limbs. The count must not start below 0, as it would never reach the end.
  const int shoots = forks == 0 ? 0 : 2 + (forks > 2);
  for (int i = 0; i < shoots; ++i) {
    const Vec3 outward = polar(0.75, 360.0 * (scatter(seed) + 1.0 * i / shoots), 0.25);
    // At most three shoots leave a limb, so seed * 4 + i keeps the seeds of siblings and cousins
    // apart.
    model +=
        bough(end, unit(heading + outward + stray(i + 1) * 0.3), length * 0.7, girth * 0.62, forks - 1, seed * 4 + i);
  }
  return model;
}

Model dead_tree(int seed) {
  const Vec3 lean = unit({0.12 * wobble(seed), 0.12 * wobble(seed, 1), 1});
  return bough({0, 0, 0.1}, lean, 0.66, 0.115, 3, seed) + roots(0.135, dead_bark, seed);
}

Model dead_pine(int seed) {
  Model tree = limb({0, 0, 0.05}, {0.03, 0, 1.95}, 0.075, 0.012, dead_bark) + roots(0.075, dead_bark, seed);
  for (int i = 0; i < 18; ++i) {
    // Steps of 137 degrees, close to the golden angle, keep branches from stacking in columns. The
    // negative z makes them hang.
    const Vec3 heading = unit(polar(1, 137.0 * i + 70 * seed, -0.35));
    tree += bough({0, 0, 0.55 + 0.07 * i}, heading, 0.27 - 0.011 * i, 0.022, 1, seed * 20 + i);
  }
  return tree;
}

Model stump(double girth, double height, int seed) {
  // The pale disc covers 86% of the radius, which leaves a rim of bark round the cut.
  const Model rings = post({0, 0, height}, girth * 0.86, 0.006, heartwood) +
                      torus({0, 0, height}, girth * 0.45, 0.009, toned(heartwood, -0.25));
  return cone({}, {0, 0, height}, girth * 1.15, girth, bark) + rings + roots(girth * 0.8, bark, seed);
}

Model fallen_tree() {
  const Model log = cone({-0.5, 0, 0.17}, {0.5, 0, 0.14}, 0.19, 0.14, bark).roughened(0.015, 0.1) +
                    cylinder({0.49, 0, 0.14}, {0.515, 0, 0.14}, 0.115, heartwood) +
                    roots(0.17, bark, 1).rolled(90).moved({-0.56, 0, 0.22});
  return (log.painted(ball({-0.1, 0, 0.4}, 0.2, stuff::moss)) +
          bough({0.15, 0, 0.2}, unit({0.4, -0.2, 1}), 0.3, 0.05, 2, 3).made_of(bark))
      .turned(-20);
}

Model palm(double lean, int seed) {
  constexpr int rings = 12;
  // The trunk's line: it rises evenly to 1.6 but leans with the square of t, so it starts upright
  // and curves more towards the top.
  const auto along = [&](double t) { return Vec3{lean * t * t, -lean * t * t, 1.6 * t}; };
  Model tree;
  for (int i = 0; i < rings; ++i) {
    // Each ring widens by 0.02 towards its top, which gives the trunk its steps, and runs a tenth
    // into the next ring to close the joint.
    tree +=
        cone(along(1.0 * i / rings), along((i + 1.1) / rings), 0.065 - 0.002 * i, 0.085 - 0.002 * i, wood(0x94764a));
  }
  Model crown = ball({0.08, 0, -0.07}, 0.06, bark).around(4);
  for (int i = 0; i < 11; ++i) {
    Model frond;
    for (int k = 1; k <= 9; ++k) {
      // The square term bends the rib down. At k = 9 an even frond has dropped to -0.279 while an
      // odd one is still at 0.036, so the crown has two layers.
      const Vec3 rib{0, 0.07 * k, (0.05 + 0.035 * (i % 2)) * k - 0.009 * k * k};
      // Leaflets are longest near k = 5, at about 0.14, and shorter towards both ends of the
      // frond.
      const Vec3 tip = rib + Vec3{0.14 * std::sin(0.3 * k), 0.08, -0.07};
      frond += limb(rib, tip, 0.028, 0.008, leaves(summer, 0.6 + 0.3 * wobble(i, seed))).paired();
    }
    crown += frond.turned(360.0 * i / 11 + 20 * seed);
  }
  return tree + crown.moved(along(1));
}

Model acacia() {
  Model tree = trunk(0.6, 0.07, bark, 2);
  for (int i = 0; i < 6; ++i) {
    const Vec3 centre = on_disc(i, 6, 0.48) + Vec3{0, 0, 1.55 - 0.05 * i};
    tree += limb({0, 0, 0.55}, centre, 0.042, 0.018, bark);
    // The clump is flattened at the origin and then moved; stretching it in place would halve its
    // height above the ground as well.
    tree += clump({}, 0.27, {0x445c28, 0x94a844}, i).stretched({1, 1, 0.5}).moved(centre);
  }
  return tree;
}

Model willow() {
  constexpr Foliage pale{0x3c6034, 0x9cb860};
  constexpr int withies = 64;
  Model tree = trunk(1.3, 0.115, bark, 4) + clump({0, 0, 1.45}, 0.36, pale, 1);
  for (int i = 0; i < withies; ++i) {
    const double degrees = 360.0 * i / withies;
    const double reach = 0.48 + 0.12 * wobble(i);
    // Each strand starts inside the top clump, which hides its end, then arches outwards and hangs
    // to about 0.62.
    tree += curve({{polar(0.15, degrees, 1.68), 0.03},
                   {polar(reach * 0.85, degrees, 1.5 + 0.1 * wobble(i, 1)), 0.042},
                   {polar(reach, degrees, 0.62 + 0.26 * wobble(i, 2)), 0.012}},
                  leaves(pale, 0.6 + 0.35 * wobble(i, 3)));
  }
  return tree;
}

Model cactus() {
  constexpr Material skin = plain(0x55884c);
  const auto arm = [&](double x, double z) {
    return curve({{{0, 0, z}, 0.07}, {{x, 0, z + 0.07}, 0.075}, {{x * 1.1, 0, z + 0.4}, 0.07}}, skin);
  };
  // Both arms lie along x, so the finished plant is turned to the camera to show one on each side.
  return (rod({0.055, 0, 0.05}, {0.045, 0, 1.15}, 0.06, skin).around(7) + arm(0.27, 0.4) + arm(-0.26, 0.58) +
          ball({0, 0, 1.22}, 0.045, plain(0xe87890)))
      .facing_camera();
}

Model bush() {
  return clump({0, 0, 0.32}, 0.26, orchard, 1) + clump({0.2, -0.14, 0.18}, 0.19, orchard, 2) +
         clump({-0.14, 0.2, 0.18}, 0.19, orchard, 3);
}

/// Fruit on the near side of a crown.
Model fruit(Vec3 centre, Vec3 radii, double size, Rgb color) {
  constexpr int places = 46;
  Model crop;
  for (int i = 0; i < places; ++i) {
    const Vec3 out = on_sphere(i, places);
    // Only fruit well turned to the camera is kept, and it is pushed 0.1 nearer so that the leaves
    // do not bury it.
    if (dot(out, to_camera) > 0.4) crop += ball(centre + times(out, radii) + to_camera * 0.1, size, gloss(color));
  }
  return crop;
}

/// Three trees on one cell, the tallest at the back. `turn` varies the stand without turning the trees.
Model stand(const Model& tall, const Model& middling, const Model& small, double turn = 0) {
  // The camera looks from a bearing of 45 degrees, so 225 is straight behind the middle of the
  // cell when `turn` is 0.
  return tall.scaled(1.04).moved(polar(0.2, 225 + turn)) + middling.scaled(0.78).moved(polar(0.3, 105 + turn)) +
         small.scaled(0.62).moved(polar(0.32, 350 + turn));
}

void add_broadleaves(Scenery& scenery) {
  const std::pair<std::string, Foliage> maples[] = {{"maple", summer}, {"maplered", scarlet}, {"mapleyellow", golden}};
  int seed = 0;
  for (const auto& [name, foliage] : maples) {
    // Steps of 3 leave room for seed + 1 and seed + 2, so no two maples of a stand or colour share
    // a seed.
    seed += 3;
    scenery.add("tree" + name, broadleaf(foliage, seed).scaled(0.92));
    scenery.add("trees" + name, stand(broadleaf(foliage, seed + 1), broadleaf(foliage, seed + 2, 0.6),
                                      broadleaf(name == "maple" ? orchard : summer, seed, 0.5), 8.0 * seed - 40));
  }
  scenery.add("treesmixed01", stand(pine(needles, 1), broadleaf(summer, 1), broadleaf(orchard, 2, 0.5)));
  scenery.add("treesmixedred", stand(broadleaf(summer, 13), pine(needles, 2), broadleaf(scarlet, 14), 20));
  scenery.add("treetropical", acacia());
  scenery.add("treewillow", willow());
  scenery.add("treecoconut", palm(0.16, 1));
  scenery.add("treescoconut", stand(palm(0.05, 2), palm(-0.2, 3), palm(0.24, 4)));
  scenery.add("cactus", cactus());
}

void add_pines(Scenery& scenery) {
  scenery.add("treepine", pine(needles, 3).scaled(0.9));
  int seed = 0;
  for (const std::string variant : {"", "W", "N", "E", "S"}) {
    ++seed;
    // The offsets 5 and 10 give the fifteen trees of the five stands a seed each.
    scenery.add("treespine" + variant, stand(pine(seed % 2 ? needles : blue_needles, seed), pine(needles, seed + 5),
                                             pine(blue_needles, seed + 10), 50.0 * seed - 150));
  }
  for (int n = 1; n <= 3; ++n) {
    // One sapling serves for all three places, so only the scaling in stand tells them apart.
    const Model sapling = pine({0x28502e, 0x649850}, n).scaled(0.48);
    scenery.add(fmt::format("treessmallpine0{}", n), stand(sapling, sapling, sapling, 60.0 * n - 120));
  }
}

void add_dead_wood(Scenery& scenery) {
  constexpr Rgb weathered[] = {0x7c766a, 0x5c4e44, 0x484446};
  for (int n = 1; n <= 6; ++n) {
    // The small tree uses seeds 7 to 12, so it never repeats one of the six large ones.
    const Model pair = dead_tree(n) + dead_tree(n + 6).scaled(0.4).moved(polar(0.3, n % 2 ? 120 : -30));
    // The remainder runs through the three colours: n = 1 takes the second and n = 3 the first.
    scenery.add(fmt::format("deadtree0{}", n), pair.made_of(fur(weathered[n % std::size(weathered)])));
  }
  scenery.add("deadsapling01", bough({}, {0, 0, 1}, 0.42, 0.04, 3, 5));
  scenery.add("deadpine01", dead_pine(1));
  scenery.add("deadpine02", dead_pine(2).scaled(0.85).rolled(6));
  scenery.add("treeoakbare", dead_tree(20).made_of(bark));
  scenery.add("treeoakfallen", fallen_tree());
  scenery.add("treestumps01", stump(0.17, 0.24, 1));
  scenery.add("treestumps02",
              stump(0.14, 0.26, 2).moved({-0.16, 0.12, 0}) + stump(0.1, 0.16, 3).moved({0.2, -0.14, 0}));
  scenery.add("treestumps03", stand(stump(0.13, 0.3, 4), stump(0.13, 0.22, 5), stump(0.14, 0.24, 6)));
}

void add_fruit_trees(Scenery& scenery) {
  // The bare and laden trees share this one model, so picking the fruit does not change the crown.
  const Model tree = broadleaf(orchard, 2, 0.5);
  const auto laden = [&](Rgb color) { return tree + fruit({0, 0, 1.08}, {0.52, 0.52, 0.5}, 0.052, color); };
  scenery.add("treefruit-empty", tree);
  scenery.add("treeapple", laden(0xdc2c24));
  scenery.add("treepeach", laden(0xf8a05c));

  const auto berried = [](Rgb color) { return bush() + fruit({0, 0, 0.26}, {0.33, 0.33, 0.28}, 0.034, color); };
  scenery.add("bush-empty", bush());
  scenery.add("bushredberry", berried(0xe42c3c));
  scenery.add("bushblueberry", berried(0x5868ec));
}

}  // namespace

void add_trees(Scenery& scenery) {
  add_broadleaves(scenery);
  add_pines(scenery);
  add_dead_wood(scenery);
  add_fruit_trees(scenery);
}

}  // namespace tarnwick::art
