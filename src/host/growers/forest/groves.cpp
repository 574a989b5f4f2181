/*
 * Hides small clearings in the woods, each behind a hedge with one portal, and spreads them evenly
 * by filling the four quarters of the overworld in turn. An attempt makes all its checks before it
 * digs, so a failed one leaves the woodland as it was. The start location must be known
 * beforehand, since groves keep their distance from it.
 */
#include <algorithm>

#include "host/growers/forest/woodland.h"
#include "host/growers/shaping/shapes.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr int tries_per_quarter = 1500;
constexpr int smallest_grove = 45;
constexpr int hedge_thickness = 2;
constexpr double least_from_home = 34;
constexpr double least_apart = 18;
/// The portal, the gap in the hedge behind it, and the start of the trail outside.
constexpr int entry_length = hedge_thickness + 2;

/// The cell just beyond the grove's farthest reach in a direction, so that nothing outside touches the grove.
Point portal_cell(const std::vector<Point>& grove, Point outwards) {
  const auto reach = [&](Point cell) { return cell.x * outwards.x + cell.y * outwards.y; };
  const auto by_reach = sorted(grove, [&](Point a, Point b) { return reach(a) > reach(b); });
  const auto farthest = filtered(by_reach, [&](Point cell) { return reach(cell) == reach(by_reach.front()); });
  return farthest[farthest.size() / 2] + outwards;
}

bool is_secluded(const Woodland& wood, Point heart) {
  return Distance(heart, wood.grown.start_location) >= least_from_home &&
         all_of(wood.groves, [&](Point other) { return Distance(heart, other) >= least_apart; });
}

bool hide_grove(Woodland& wood, Rect quarter) {
  Ground& ground = wood.ground;
  const Point heart = random_cell(ground.random, quarter);
  if (!is_secluded(wood, heart) || !ground.is_buried(heart, 6)) return false;

  const double radius = random_between(ground.random, 4.4, 6);
  const auto grove = blob(ground.random, heart, radius, [&](Point cell) {
    return quarter.contains(cell) && ground.is_buried(cell, hedge_thickness);
  });
  if (length(grove) < smallest_grove || length(grove) > largest_grove) return false;
  if (!covers(grove, square_around(heart, 2))) return false;

  const Point outwards = random_item(ground.random, side_steps);
  const Point portal = portal_cell(grove, outwards);
  // With the portal at x = 41 the entry runs to x = 44. The hedge claimed below ends at 42, so the
  // last two cells lie outside it, where a trail can reach them.
  const auto entry = BresenhamLine(portal, portal + outwards * (entry_length - 1));
  if (!all_of(entry, [&](Point cell) { return ground.is_buried(cell, 1); })) return false;

  ground.dig_clearing({heart, grove});
  for (const Point cell : entry) ground.dig(cell);
  ground.set_portal(portal, outwards);
  // Claimed ground is refused by roads, building plots and the inner part of glades, which keeps
  // the hedge whole.
  for (const Point cell : grove) ground.claim(disc(cell, hedge_thickness + 0.3));
  // Listed as an alcove too, so groves count towards the alcoves that is_playable asks for. The
  // heart kept below is how regions_without_scraps recognises a grove.
  ground.alcoves.push_back(grove);
  wood.groves.push_back(heart);
  return true;
}

}  // namespace

void hide_groves(Woodland& wood) {
  const int side = grown_overworld.w / 2;
  for (const Point corner : Rect{0, 0, 2, 2}) {
    const Rect quarter{corner.x * side, corner.y * side, side, side};
    int hidden = 0;
    // A quarter that runs out of tries keeps fewer groves, and has_groves then turns the forest
    // down.
    for (int tries = 0; tries < tries_per_quarter && hidden < groves_per_quarter; ++tries) {
      if (hide_grove(wood, quarter)) ++hidden;
    }
  }
}

}  // namespace tarnwick
