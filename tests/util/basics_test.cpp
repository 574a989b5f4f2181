/*
 * Pins down the small helpers for geometry, division, dice, lists and number texts with worked
 * values. Where chance is involved, a scripted Random hands out known numbers in order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "util/dice.h"
#include "util/geometry.h"
#include "util/lists.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

std::vector<Point> cells_of(Rect rect) {
  std::vector<Point> cells;
  for (const Point cell : rect) cells.push_back(cell);
  return cells;
}

TEST(Geometry, ARectangleIsWalkedRowByRowAndAnEmptyOneNotAtAll) {
  EXPECT_THAT(cells_of({4, 7, 2, 2}), ElementsAre(Point{4, 7}, Point{5, 7}, Point{4, 8}, Point{5, 8}));
  // A negative width must count as empty too, or a walk that waits to meet its end would run on.
  for (const Rect rect : {Rect{1, 1, 0, 3}, Rect{1, 1, 3, 0}, Rect{1, 1, -2, 3}}) EXPECT_TRUE(cells_of(rect).empty());
}

TEST(Geometry, ALineRunsUpItsLongerAxis) {
  EXPECT_THAT(BresenhamLine({0, 0}, {3, 1}), ElementsAre(Point{0, 0}, Point{1, 0}, Point{2, 1}, Point{3, 1}));
  // The ends are given from high to low, yet the line still starts at y = 0. At y = 2 the exact x
  // is 2/3, which rounds to 1.
  EXPECT_THAT(BresenhamLine({1, 3}, {0, 0}), ElementsAre(Point{0, 0}, Point{0, 1}, Point{1, 2}, Point{1, 3}));
}

TEST(Geometry, ACornerHasThreeNeighboursSidesFirst) {
  EXPECT_THAT(AdjacentSpaces({0, 0}, {0, 0, 5, 5}), ElementsAre(Point{1, 0}, Point{0, 1}, Point{1, 1}));
}

TEST(Numbers, DivisionRoundsDownBelowZero) {
  // Plain integer division would cut -1.5 to -1, and % would give -1 for the last case.
  EXPECT_EQ(floor_div(-3, 2), -2);
  EXPECT_EQ(floor_div(-4, 2), -2);
  EXPECT_EQ(floor_mod(-1, 5), 4);
}

TEST(Dice, OnlyTheWholePartOfACountIsRolled) {
  Random random;
  random.script({3, 4, 5, 6});
  // No die is rolled here, so the script still starts at 3 for the next line, which sums 3 + 4;
  // the last roll takes the 5.
  EXPECT_EQ(Roll(random, 0.9, d6), 0);
  EXPECT_EQ(Roll(random, 2.5, d8), 7);
  EXPECT_EQ(Roll(random, "1.5d6"), 5);
}

TEST(Dice, ATextNeedsBothNumbers) {
  Random random;
  for (const char* text : {"", "d6", "2d", "2x6", "1d0", "1e99d6"}) EXPECT_THROW(Roll(random, text), Error) << text;
}

TEST(Lists, PickingFromNothingThrowsButPoppingDoesNot) {
  Random random;
  std::vector<int> none;
  EXPECT_THROW(random_item(random, none), Error);
  // Popping can answer with an empty optional, while random_item has no item to return.
  EXPECT_FALSE(pop_random(random, none));
}

TEST(Lists, AShuffleFollowsItsLots) {
  Random random;
  // Each item draws one lot and the lowest comes first: b has 5, c 300 and a 900.
  random.script({900, 5, 300});
  EXPECT_THAT(shuffled(random, std::vector<std::string>{"a", "b", "c"}), ElementsAre("b", "c", "a"));
}

TEST(Text, NumbersAreWrittenWithoutNoise) {
  EXPECT_EQ(number_text(3.0), "3");
  EXPECT_EQ(number_text(0.1 + 0.2), "0.3");
  // Negative zero loses its sign before the plus is put on.
  EXPECT_EQ(signed_text(-0.0), "+0");
}

}  // namespace
}  // namespace tarnwick
