/*
 * Grows a cave from each of six seeds on a 62 by 62 grid and checks what came out. The grower
 * writes into the four grids passed to it and returns the regions, and GrownChecks then reads the
 * same grids. The scoped trace names the seed of a failure.
 */
#include "host/growers/cave_grower.h"

#include <gtest/gtest.h>

#include "grown_checks.h"
#include "util/random.h"

namespace tarnwick {
namespace {

TEST(CaveGrower, GrowsJoinedChambersWithRoomForStairsLairsAndABuilding) {
  for (int seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    Grid<int> map{{62, 62}};
    Grid<int> dmap = map, meta = map, hmap = map;
    // The other grids were copied before this fill, so the reserved square is marked in map alone.
    // No RESERVED cell may be left in the result.
    map.fill({20, 20, 20, 20}, cells::RESERVED);
    Random random(seed);
    const auto regions = grow_cave(random, {map, dmap, meta, hmap}).regions;

    EXPECT_TRUE(
        all_of(map, [](int code) { return code == cells::CAVE || code == cells::WALL || code == cells::WATER_DEEP; }));
    EXPECT_GE(count_where(regions, [](const GrownRegion& region) { return !region.rects.empty(); }), 6);
    EXPECT_GE(count_where(regions, [](const GrownRegion& region) { return !region.alcoves.empty(); }), 5);

    const Rect plot = regions.at(0).rects.at(0);
    EXPECT_TRUE(plot.w >= 12 && plot.h >= 12);
    // The first rect of the first region must be the largest: another rect of equal area fails
    // too.
    for (const GrownRegion& region : regions) {
      EXPECT_TRUE(all_of(region.rects, [&](Rect rect) { return rect == plot || rect.area() < plot.area(); }));
    }
    // The marks this near to the building are wiped when it is built, which would leave half a portal.
    EXPECT_TRUE(all_cells(RectInset(plot, -2, -2),
                          [&](Point cell) { return !cells::is_door(meta[cell]) && !cells::is_door_post(meta[cell]); }));

    const GrownChecks checks{map, meta, regions};
    checks.expect_closed_and_connected(map.bounds(), plot);
    checks.expect_sound_portals(cells::CAVE);
    checks.expect_sound_regions();
  }
}

}  // namespace
}  // namespace tarnwick
