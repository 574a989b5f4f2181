/*
 * Grows whole forests from fixed seeds and checks that each can be furnished, built on and walked.
 * Forest runs the grower to its end and keeps the grids and results, which the helper functions
 * read without changing. The shared GrownChecks come first, then one helper for each concern:
 * regions, groves, plots, roads, landscape and the areas underground. A second test compares
 * forests grown from equal and different seeds.
 */
#include "host/growers/forest_grower.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "grown_checks.h"
#include "host/growers/plot_portals.h"
#include "util/random.h"

namespace tarnwick {
namespace {

struct Forest {
  explicit Forest(int seed) {
    Random random(seed);
    // The grower works on the grids of this Forest and runs until no step has a name. Results are
    // fetched after the last step, when the grids are finished too.
    ForestGrower grower{random, {map, dmap, meta, hmap, biome, stream_sound, shore_sound}};
    while (grower.next_step_name()) grower.run_next_step();
    grown = grower.results();
  }

  // The checks hold references to this Forest's grids and regions, so they must not outlive it.
  // Making them anew for each road cell copies no grid.
  GrownChecks checks() const { return {map, meta, grown.regions}; }

  Grid<int> map, dmap, meta, hmap, biome, stream_sound, shore_sound;
  GrownForest grown;
};

void expect_regions_for_every_role(const Forest& forest) {
  // Both bounds are inclusive, so the size bands meet without overlapping: 122 to 363, then 364 to
  // 1936. Regions of up to 121 cells are the groves, which have a check of their own.
  const auto count_sized = [&](int least, int most) {
    return count_where(forest.grown.regions, [&](const GrownRegion& region) {
      return length(region.points) >= least && length(region.points) <= most;
    });
  };
  EXPECT_GE(count_sized(122, 363), 2);
  EXPECT_GE(count_sized(364, 1936), 2);

  // A negative inset grows the rect, here by ten cells on each side. One alcove cell within it is
  // a failure.
  const Rect near_home = RectInset(forest.grown.reserved.cottage, -10, -10);
  int alcoves = 0;
  for (const GrownRegion& region : forest.grown.regions) {
    EXPECT_TRUE(all_of(region.points, [&](Point cell) { return forest.dmap[cell] < dmap_blocked; }));
    for (const GrownAlcove& alcove : region.alcoves) {
      EXPECT_FALSE(any_of(alcove.cells, [&](Point cell) { return near_home.contains(cell); }));
      ++alcoves;
    }
  }
  EXPECT_GE(alcoves, 50);
}

void expect_hidden_groves(const Forest& forest) {
  // This walk starts where the player does but may not cross doors or their posts. A grove whose
  // first cell keeps the value dmap_blocked can therefore be entered through a portal at best.
  const auto past_no_portal = walking_distances(grown_overworld.size(), {forest.grown.start_location}, [&](Point cell) {
    return cells::is_walkable(forest.map[cell]) && !cells::is_door(forest.meta[cell]) &&
           !cells::is_door_post(forest.meta[cell]);
  });
  std::array<int, 4> by_quarter{};
  for (const GrownRegion& region : forest.grown.regions) {
    if (length(region.points) > 121) continue;
    EXPECT_EQ(length(region.adjacent), 1);
    EXPECT_EQ(length(region.alcoves), 1);
    EXPECT_FALSE(region.rects.empty());
    const Point corner = region.points.at(0);
    EXPECT_EQ(past_no_portal[corner], dmap_blocked);
    // The index numbers the quarters of a world 192 cells square: corner (100, 20) gives 1 + 0 = 1
    // and corner (100, 150) gives 1 + 2 = 3. A coordinate of 192 or more would count in a wrong
    // slot or run past the array.
    ++by_quarter[corner.x / 96 + 2 * (corner.y / 96)];
  }
  EXPECT_EQ(by_quarter, (std::array{5, 5, 5, 5}));
}

void expect_plots_ready_to_build_on(const Forest& forest) {
  const ReservedPlots& reserved = forest.grown.reserved;
  EXPECT_EQ(forest.dmap[MiddleOfRect(reserved.cottage)], 0);
  for (const Rect plot :
       combined_arrays(combined_arrays({reserved.cottage, reserved.tower}, reserved.town), reserved.village)) {
    EXPECT_GE(std::min(plot.w, plot.h), 5);
    EXPECT_LT(forest.dmap[plot.origin()], dmap_blocked);
    // Growing the plot by one cell takes in the ring around it. The plot must be RESERVED and the
    // ring OPEN, and both must be unmarked and as high as the plot's origin, so a building stands
    // level with the ground at its walls.
    EXPECT_TRUE(all_cells(RectInset(plot, -1, -1), [&](Point cell) {
      return forest.map[cell] == (plot.contains(cell) ? cells::RESERVED : cells::OPEN) && forest.meta[cell] == 0 &&
             forest.hmap[cell] == forest.hmap[plot.origin()];
    }));
    // The plot's own cells are RESERVED, one of the blocking codes passed here, so the portals
    // have to come from the ground outside it.
    EXPECT_EQ(length(find_plot_portals(forest.map, plot, {cells::TREE, cells::RESERVED}, 18).groups), 2);
  }
}

void expect_walkable_roads(const Forest& forest) {
  EXPECT_GE(length(forest.grown.roads.town_roads), 4);
  for (const auto& road : forest.grown.roads.town_roads) {
    // Starting at 1 gives each cell a predecessor to measure from. A diagonal step or a gap
    // between two cells fails, and ASSERT leaves the helper at the first bad cell.
    for (int index = 1; index < length(road); ++index) {
      ASSERT_TRUE(has_item(side_steps, road[index] - road[index - 1]));
      ASSERT_TRUE(forest.checks().is_free(road[index]) && forest.meta[road[index]] == 0);
    }
  }
}

void expect_gentle_varied_landscape(const Forest& forest) {
  // The inset of one cell keeps cell + step inside the overworld for cells on its rim.
  EXPECT_TRUE(all_cells(RectInset(grown_overworld, 1, 1), [&](Point cell) {
    return all_of(neighbour_steps,
                  [&](Point step) { return std::abs(forest.hmap[cell] - forest.hmap[cell + step]) <= 1; });
  }));
  EXPECT_GE(*std::max_element(forest.hmap.begin(), forest.hmap.end()), 8);
  EXPECT_LT(forest.biome[forest.grown.start_location], dark_forest_biome);
  EXPECT_TRUE(any_of(forest.grown.regions, [&](const GrownRegion& region) {
    return forest.biome[region.points.at(0)] >= dark_forest_biome;
  }));
  EXPECT_TRUE(has_item(forest.stream_sound, 0) && has_item(forest.shore_sound, 0));
}

void expect_room_underground(const Forest& forest) {
  const GrownForest& grown = forest.grown;
  EXPECT_EQ(count_where(grown.dungeons, [](Rect rect) { return rect.w > 60 && rect.h > 60; }), 3);
  EXPECT_GE(length(grown.dungeons), 8);
  EXPECT_TRUE(all_of(grown.dungeon_vaults, [](Rect rect) { return rect.w > 11 && rect.h > 11; }));

  const auto areas = combined_arrays(grown.dungeons, grown.dungeon_vaults);
  // The overworld joins the pairs, so the areas must keep clear of it as well as of each other.
  // Growing one rect by a cell demands a gap: if a ends at x = 9, b may start at 11 but not at 10.
  for (const auto& [a, b] : combo2(combined_arrays(areas, {grown_overworld}))) {
    EXPECT_TRUE(overlap(RectInset(a, -1, -1), b).empty());
  }
  for (const Rect area : areas) {
    // An overlap equal to the area means that it lies wholly inside the map's one-cell border.
    // Asserting this first keeps the cell reads below on the grid.
    ASSERT_EQ(overlap(area, RectInset(forest.map.bounds(), 1, 1)), area);
    EXPECT_TRUE(all_cells(area, [&](Point cell) {
      return forest.map[cell] == cells::WALL && forest.stream_sound[cell] >= 10 && forest.shore_sound[cell] >= 10;
    }));
  }
}

TEST(ForestGrower, GrowsAWorldThatCanBeFurnishedAndPlayed) {
  for (int seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE(seed);
    const Forest forest{seed};
    forest.checks().expect_closed_and_connected(grown_overworld);
    forest.checks().expect_sound_portals(cells::OPEN);
    forest.checks().expect_sound_regions();
    expect_regions_for_every_role(forest);
    expect_hidden_groves(forest);
    expect_plots_ready_to_build_on(forest);
    expect_walkable_roads(forest);
    expect_gentle_varied_landscape(forest);
    expect_room_underground(forest);
  }
}

TEST(ForestGrower, TheSeedAloneDecidesTheForest) {
  const Forest forest{7};
  const Forest again{7};
  EXPECT_TRUE(forest.map == again.map && forest.meta == again.meta && forest.hmap == again.hmap);
  // A neighbouring seed must give another map, or a grower that ignored its seed would pass.
  EXPECT_FALSE(forest.map == Forest{8}.map);
}

}  // namespace
}  // namespace tarnwick
