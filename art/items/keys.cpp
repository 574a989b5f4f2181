/*
 * Builds keys from a shaft, a bit and a handle, along with a ring of keys and a fan of lock picks.
 * Shafts run along z with the teeth at the bottom on +x. Single keys are shelved slanted, while
 * the ring and the picks carry their own rolls and are not.
 */
#include "art/items/items.h"
#include "art/kits/heads.h"

namespace tarnwick::art {
namespace {

using namespace gear;

// Teeth go upwards from z -0.88 in steps of 0.2, so two reach -0.68 and four reach -0.28. A sixth
// would run into the collar at 0.14.
Model bit(Material material, int teeth) {
  return box({0.18, 0, -0.88}, {0.2, 0.05, 0.065}, material, 0.02).repeated(teeth, {0, 0, 0.2});
}

/// `handle` is centred on the origin.
Model key(Material material, const Model& handle, int teeth = 2) {
  return limb({0, 0, -1}, {0, 0, 0.28}, 0.085, 0.085, material) + torus({0, 0, 0.14}, 0.09, 0.05, material) +
         bit(material, teeth) + handle.moved({0, 0, 0.6});
}

Model plain_key(Material material, int teeth = 2) { return key(material, hoop({}, 0.3, 0.09, material), teeth); }
Model trefoil(Material material) {
  return hoop({0.2, 0, -0.08}, 0.17, 0.065, material).paired() + hoop({0, 0, 0.22}, 0.17, 0.065, material);
}
Model lozenge(Material material) {
  // The hole is cut before the roll, so it turns with the frame and the sides stay even.
  return box({}, {0.3, 0.07, 0.3}, material, 0.04).cut(box({}, {0.15, 1, 0.15}, material)).rolled(45);
}

Model crooked_key() {
  // The bends start and finish on the centre line and stray little near the teeth, so the ordinary
  // bit still meets the shaft.
  return limbs({{{0, 0, -0.95}, 0.08},
                {{-0.05, 0, -0.5}, 0.08},
                {{-0.25, 0, -0.25}, 0.08},
                {{0.14, 0, 0.02}, 0.08},
                {{0, 0, 0.3}, 0.08}},
               iron) +
         bit(iron, 2) + hoop({}, 0.28, 0.08, iron).stretched({1.25, 1, 0.8}).rolled(-25).moved({-0.05, 0, 0.55});
}

Model key_ring() {
  const auto hung = [](Material material, double degrees) {
    // The move puts the handle's centre 0.85 below the origin, or about 0.6 after scaling, close
    // to the ring's radius of 0.56. Rolling after the move swings the key around the ring; rolling
    // first would only tilt it in place.
    return plain_key(material).moved({0, 0, -1.45}).rolled(degrees).scaled(0.7);
  };
  return hoop({}, 0.56, 0.06, steel) + hung(gold, -32) + hung(iron, 2) + hung(metal(0xe08050), 36);
}

Model lock_picks() {
  // tip bends the last stretch of the blade. Each pick turns about its lower end at the origin, so
  // they fan out from the bronze hoop just below.
  const auto pick = [](Vec3 tip, double degrees) {
    const Model blade = limbs({{{}, 0.045}, {{0, 0, 1.5}, 0.04}, {tip, 0.04}}, steel);
    return (blade + limb({0, 0, 0.1}, {0, 0, 0.7}, 0.09, 0.08, ash_wood)).rolled(degrees);
  };
  return (pick({-0.22, 0, 1.52}, -26) + pick({0.14, 0, 1.75}, 0) + pick({0.2, 0, 1.36}, 26) +
          hoop({0, 0, -0.14}, 0.18, 0.05, bronze))
      .rolled(20);
}

}  // namespace

void add_keys(Shelf& shelf) {
  constexpr Material copper = metal(0xe87848), eldritch = metal(0xa060f0);
  shelf.add_slanted("key01", plain_key(metal(0x747880)), 1);
  shelf.add_slanted("key02", key(bronze, lozenge(bronze)), 1);
  shelf.add_slanted("key03", key(steel, trefoil(steel), 3), 1);
  shelf.add_slanted("key04", plain_key(copper, 1), 1);
  shelf.add_slanted("key05", key(gold, trefoil(gold) + gem({0, 0.06, 0.02}, 0.13, 0xf02038), 3), 1);
  shelf.add_slanted("key06", crooked_key(), 1);
  shelf.add_slanted("key07", key(bone, skull_head(0).rolled(-45).scaled(0.36)), 1);
  // Roughening is applied to the finished key, so handle and teeth are worn as well as the shaft.
  shelf.add_slanted("key08", plain_key(stone(0xa85428, 2), 3).roughened(0.025, 0.14), 1);
  shelf.add_slanted("key09", key(eldritch, star_plate(7, 0.52, 0.26, eldritch) + eyeball(0x30e060).scaled(0.22), 4), 1);
  shelf.add("keyring", key_ring());
  shelf.add("lockpicks", lock_picks());
}

}  // namespace tarnwick::art
