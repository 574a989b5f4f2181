/*
 * Holds the checks that the forest and cave tests share. GrownChecks reads the finished map, the
 * meta marks and the regions through references, so all three must outlive it. Its methods don't
 * depend on one another's order, though the region check hands each alcove on to the alcove check.
 * A failed ASSERT leaves just the method it stands in, and the test goes on.
 */
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "host/growers/cell_codes.h"
#include "host/growers/grid_operations.h"
#include "host/growers/grown_region.h"
#include "util/lists.h"

namespace tarnwick {

// Compares the number of passing cells with the area, so an empty rect passes without a test being
// run.
inline bool all_cells(Rect rect, const CellTest& test) { return length(cells_where(rect, test)) == rect.area(); }

/// What holds for forests and caves alike.
struct GrownChecks {
  const Grid<int>& map;
  const Grid<int>& meta;
  const std::vector<GrownRegion>& regions;

  // Free means that a walker can stand here now. A door cell is not excluded, so portals join the
  // land on their two sides, while posts, reserved plots and the two blocking marks part it.
  bool is_free(Point cell) const {
    return cells::is_walkable(map[cell]) && map[cell] != cells::RESERVED && !cells::is_door_post(meta[cell]) &&
           meta[cell] != cells::ACCENT_BLOCKING && meta[cell] != cells::FRUIT_BLOCKING;
  }

  // Free cells count as joined across their sides but not across corners, so a diagonal gap does
  // not connect two stretches. Cells in built_on are taken as blocked, which demands a way around
  // a building still to come. The default rect is empty and blocks nothing.
  void expect_closed_and_connected(Rect area, Rect built_on = {}) const {
    const auto stretches =
        connected_regions(map.size(), [&](Point cell) { return is_free(cell) && !built_on.contains(cell); });
    ASSERT_EQ(length(stretches), 1);
    // With a single stretch proved, this covers every free cell: none may lie on the outer ring of
    // the area.
    EXPECT_TRUE(all_of(stretches.front(), [&](Point cell) { return RectInset(area, 1, 1).contains(cell); }));
  }

  void expect_sound_portals(int floor) const {
    for (const Point cell : cells_where(map.bounds(), [&](Point at) { return cells::is_door(meta[at]); })) {
      const bool along_x = meta[cell] == cells::DOORV;
      const Point through = along_x ? Point{1, 0} : Point{0, 1};
      // Swapping the coordinates turns the direction by a right angle. For a DOORV at (10, 5),
      // cells (9, 5) and (11, 5) must be free, while (10, 4) and (10, 6) must be floor marked
      // WALLV.
      const Point aside{through.y, through.x};
      EXPECT_EQ(map[cell], floor);
      for (const int direction : {-1, 1}) {
        EXPECT_TRUE(is_free(cell + through * direction));
        EXPECT_EQ(map[cell + aside * direction], floor);
        EXPECT_EQ(meta[cell + aside * direction], along_x ? cells::WALLV : cells::WALLH);
      }
    }
  }

  void expect_sound_regions() const {
    Grid<int> owner{map.size(), -1};
    for (int index = 0; index < length(regions); ++index) {
      const GrownRegion& region = regions[index];
      for (const Point cell : region.points) {
        // Fails if a cell is listed twice, be it by two regions or by one.
        ASSERT_EQ(owner[cell], -1);
        ASSERT_TRUE(cells::is_walkable(map[cell]) && !cells::is_door(meta[cell]) && !cells::is_door_post(meta[cell]));
        owner[cell] = index;
      }
      // Relies on the loop above having entered all of this region's cells in owner. Water is
      // refused here but not among the region's points.
      const auto is_own_land = [&](Point cell) { return owner[cell] == index && !cells::is_water(map[cell]); };
      for (const Rect rect : region.rects) EXPECT_TRUE(rect.w >= 5 && rect.h >= 5 && all_cells(rect, is_own_land));
      for (const GrownAlcove& alcove : region.alcoves) {
        EXPECT_TRUE(all_of(alcove.cells, is_own_land));
        expect_sound_alcove(alcove);
      }
      // The adjacent lists hold indexes into regions, and a neighbour must list this region in
      // return.
      for (const int other : region.adjacent) EXPECT_TRUE(has_item(regions[other].adjacent, index));
    }
  }

  void expect_sound_alcove(const GrownAlcove& alcove) const {
    EXPECT_GE(length(alcove.cells), 12);
    // Bare cells belong to the alcove and have no mark. An alcove without rects passes.
    const auto is_bare = [&](Point cell) { return has_item(alcove.cells, cell) && meta[cell] == 0; };
    for (const Rect rect : alcove.rects) EXPECT_TRUE(rect.w >= 3 && rect.h >= 3 && all_cells(rect, is_bare));
  }
};

}  // namespace tarnwick
