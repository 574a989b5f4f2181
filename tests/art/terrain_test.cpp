/*
 * Checks that wall pieces reach the cell edges they should, and that ground patterns repeat
 * without a seam.
 */
#include <gtest/gtest.h>

#include "art/ground/pattern.h"
#include "art/terrain/walls.h"

namespace tarnwick::art {
namespace {

TEST(Walls, ReachTheNeighboursThatTheirShapeNames) {
  struct Case {
    const char* shape;
    std::vector<Point> joined;
  };
  // A letter is not a side by itself: "E" joins {0, 1}, but "NE" does not. The points stand in the
  // order of side_steps, as the vectors are compared whole.
  const Case cases[] = {{"NS", {{1, 0}, {-1, 0}}}, {"EW", {{0, 1}, {0, -1}}},  {"S", {{-1, 0}}},
                        {"E", {{0, 1}}},           {"NE", {{-1, 0}, {0, -1}}}, {"ESW", {{1, 0}, {0, 1}, {0, -1}}}};
  for (const Case& expected : cases) {
    const Model piece = wall(neutral_wall, expected.shape);
    std::vector<Point> joined;
    for (const Point side : side_steps) {
      // A piece that ends at 0.5, the cell's edge, passes in spite of rounding.
      if (piece.extent({1.0 * side.x, 1.0 * side.y, 0}).high > 0.499) joined.push_back(side);
    }
    EXPECT_EQ(joined, expected.joined) << expected.shape;
  }
}

TEST(GroundPatterns, RepeatAcrossBothEdges) {
  const auto sample = [](Spot spot) {
    const MapSpot at = on_map(spot);
    const Piece slab = coursed(1.5 * at.x, 2 * at.y, {6, 8}, 1);
    const Piece stone = crazed(spot, {5, 7}, 1);
    // Summed, so that a seam in one of the patterns shows in the one number.
    return clouds(spot, 6, 1) + slab.inset + slab.tone + stone.inset + stone.tone;
  };
  for (int i = 0; i < 20; ++i) {
    const Spot spot{scatter(i), scatter(i, 1)};
    // One period down in u here, and one up in v below.
    EXPECT_NEAR(sample(spot), sample({spot.u - 1, spot.v}), 1e-9);
    EXPECT_NEAR(sample(spot), sample({spot.u, spot.v + 1}), 1e-9);
  }
}

}  // namespace
}  // namespace tarnwick::art
