/*
 * Buds an alcove in three stages: check that the spot is solid, shape a hollow and look for a
 * neck, and only then dig. Since the map is first touched after the last check, a refusal leaves
 * it as it was, though numbers may have been drawn from ground.random.
 */
#include "host/growers/shaping/alcoves.h"

#include "host/growers/shaping/ground.h"
#include "host/growers/shaping/shapes.h"
#include "host/growers/shaping/ways.h"
#include "util/lists.h"
#include "util/numbers.h"

namespace tarnwick {
namespace {

constexpr int least_cells = 16;
constexpr int longest_neck = 8;
constexpr double neck_width = 2;

Way neck_from(const Ground& ground, const std::vector<Point>& hollow) {
  // A neck of more than 8 cells would be refused anyway, so the search goes no further than that
  // around the hollow.
  const Rect area = overlap(RectInset(bounding_rect(hollow), -longest_neck, -longest_neck), ground.bounds());
  const auto is_dry = [&](Point cell) { return ground.is_dry(cell); };
  const auto cost = [&](Point cell) -> std::optional<int> {
    if (ground.is_claimed(cell) || cells::is_water(ground.map[cell])) return std::nullopt;
    return 1;
  };
  return cheapest_way(area, hollow, is_dry, cost);
}

}  // namespace

bool bud_alcove(Ground& ground, Point centre, double radius) {
  if (!ground.is_buried(centre, round_int(radius * 0.75))) return false;
  // Cells with open ground right beside them are left out, so a solid rim stays around the hollow
  // and the neck is its way in.
  const auto hollow = blob(ground.random, centre, radius, [&](Point cell) { return ground.is_buried(cell, 1); });
  // A blob can be ragged, so a square in its middle must be whole. Radius 4 asks for solid ground
  // 3 deep above and a square reaching 2 from the centre here.
  const Rect room = square_around(centre, floor_int(radius * 0.6));
  if (length(hollow) < least_cells || !covers(hollow, room)) return false;

  const Way neck = neck_from(ground, hollow);
  if (neck.empty() || length(neck) > longest_neck) return false;
  for (const Point cell : hollow) ground.dig(cell);
  dig_way(ground, neck, neck_width);
  ground.claim(hollow);
  ground.alcoves.push_back(hollow);
  return true;
}

}  // namespace tarnwick
