/*
 * Assembles staves and wands along +z from a shaft, fittings and a tip, then lays them across the
 * icon through Shelf::add_slanted. Tips are modelled around the origin, and wand or staff puts
 * them on the shaft.
 */
#include "art/items/items.h"
#include "art/kits/heads.h"
#include "art/kits/weapons.h"

namespace tarnwick::art {
namespace {

using namespace gear;

Model wand(Material shaft, Material fittings, const Model& tip) {
  return limb({}, {0, 0, 0.5}, 0.028, 0.017, shaft) + torus({}, 0.024, 0.012, fittings).repeated(2, {0, 0, 0.15}) +
         tip.moved({0, 0, 0.52});
}

Model crystal(Material material) { return lathe({{0, -0.07}, {0.05, 0}, {0, 0.13}}, material); }
Model crescent(Material material) {
  // The cutting ball reaches from z 0.04 to 0.2, past the top at 0.17, so it leaves a base 0.07
  // thick with two horns pointing up.
  return ellipsoid({0, 0, 0.07}, {0.1, 0.03, 0.1}, material).cut(ball({0, 0, 0.12}, 0.08, material));
}

}  // namespace

void add_staves(Shelf& shelf) {
  const auto add_staff = [&](const char* name, const Model& finial, Material shaft) {
    // Both factors of 1.4 act on the finial: 1.96 times across the shaft, but 1.4 along it.
    shelf.add_slanted(name, staff(finial.scaled(1.4), shaft, 0.05), 1.4);
  };
  add_staff("staff01",
            curve({{{}, 0.022},
                   {{-0.06, 0, 0.1}, 0.026},
                   {{0, 0, 0.2}, 0.026},
                   {{0.07, 0, 0.13}, 0.02},
                   {{0.02, 0, 0.08}, 0.012}},
                  ash_wood),
            ash_wood);
  add_staff("staff02", set_stone(0x40a8ff, steel), ash_wood);
  add_staff("staff03", set_stone(0xff4020), wood(0xa83828));
  // The roll of -45 offsets the one in add_slanted, so the skull stands upright in the icon
  // although its staff is slanted.
  add_staff("staff04", skull_head(0x60ff50).rolled(-45).scaled(0.085).moved({0, 0, 0.06}), black_iron);
  add_staff("staff05", crescent(gold) + ball({0, 0, 0.14}, 0.04, glow(0xd070ff)), bone);
  shelf.add_slanted("wand01", wand(ash_wood, bronze, ball({}, 0.045, glow(0xff5028))), 1.1);
  shelf.add_slanted("wand02", wand(black_iron, gold, star_plate(5, 0.12, 0.05, gold)), 1.1);
  shelf.add_slanted("wand03", wand(steel, steel, crystal(gloss(0x50b8ff))), 1.1);
  shelf.add_slanted("wand04", wand(bone, black_iron, set_stone(0x60f050, bone).scaled(0.7)), 1.1);
  shelf.add_slanted("wand05", wand(gold, gold, crystal(gloss(0xc050f0)) + torus({}, 0.06, 0.012, gold)), 1.1);
  shelf.add_slanted("wand06", wand(gloss(0x3858c0), steel, crescent(steel).moved({0, 0, -0.02})), 1.1);
}

}  // namespace tarnwick::art
