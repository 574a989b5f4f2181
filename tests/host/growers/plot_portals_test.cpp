/*
 * Checks which cells on a plot's rim can serve as a way in, given the codes that block. Groups are
 * compared in order, the bottom side before the right one, and corner cells are left out.
 */
#include "host/growers/plot_portals.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using Groups = std::vector<std::vector<Point>>;
constexpr int tree = 2;

TEST(PlotPortals, OpenGroundGivesTwoSidesAndTheGridsEdgeNone) {
  const Rect plot{0, 0, 5, 4};
  const PlotPortals portals = find_plot_portals(Grid<int>{{12, 12}}, plot, {tree}, 18);
  EXPECT_EQ(portals.rect, plot);
  EXPECT_EQ(portals.groups, (Groups{{{1, 3}, {2, 3}, {3, 3}}, {{4, 1}, {4, 2}}}));
}

TEST(PlotPortals, PocketsAreNoWayInAndALoneCellIsTheLastResort) {
  const Rect plot{10, 10, 6, 6};
  Grid<int> map{{30, 30}, tree};
  const auto groups = [&] { return find_plot_portals(map, plot, {tree}, 10).groups; };

  map.fill({11, 7, 3, 3}, 0);
  EXPECT_EQ(groups(), Groups{});
  // The pocket above held 9 open cells against a limit of 10, while this strip holds 10 and
  // counts. It touches the plot at one cell, which is accepted until the wider opening on the
  // right replaces it.
  map.fill({0, 12, 10, 1}, 0);
  EXPECT_EQ(groups(), (Groups{{{10, 12}}}));
  map.fill({16, 13, 5, 2}, 0);
  EXPECT_EQ(groups(), (Groups{{{15, 13}, {15, 14}}}));
}

}  // namespace
}  // namespace tarnwick
