/*
 * Each rate gets a noise field of its own and one roll per region cell, so its marks gather where
 * that field runs high. The alcove rects go into `kept_clear` before the first roll, because
 * `can_take` reads it. A cell that already has a mark is refused, so earlier rates have first
 * pick.
 */
#include "host/growers/shaping/marks.h"

#include "host/growers/shaping/ground.h"
#include "host/growers/shaping/shapes.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr int drift_period = 9;

bool blocks(int mark) { return mark == cells::ACCENT_BLOCKING || mark == cells::FRUIT_BLOCKING; }

bool can_take(const Ground& ground, Point cell, cells::Mark mark) {
  if (ground.map[cell] != ground.floor || ground.meta[cell] != 0 || ground.kept_clear[cell]) return false;
  return !blocks(mark) || all_of(neighbour_steps, [&](Point step) {
    return ground.is_walkable(cell + step) && !blocks(ground.meta[cell + step]);
  });
}

void spare_alcove_rects(Ground& ground, const GrownRegion& region) {
  for (const GrownAlcove& alcove : region.alcoves) {
    for (const Rect rect : alcove.rects) ground.kept_clear.fill(rect, true);
  }
}

}  // namespace

void scatter_marks(Ground& ground, const std::vector<GrownRegion>& regions, const std::vector<MarkRate>& rates) {
  for (const GrownRegion& region : regions) spare_alcove_rects(ground, region);
  for (const MarkRate& rate : rates) {
    const Grid<double> drifts = noise_field(ground.random, ground.map.size(), drift_period);
    for (const GrownRegion& region : regions) {
      for (const Point cell : region.points) {
        // The square of an even spread from 0 to 1 averages a third, and the 3 makes up for that.
        // A drift of 0.5 gives 0.75 of the rate, and 1 gives three times it.
        const double chance = rate.chance * 3 * drifts[cell] * drifts[cell];
        if (ground.random.fraction() < chance && can_take(ground, cell, rate.mark)) ground.meta[cell] = rate.mark;
      }
    }
  }
}

}  // namespace tarnwick
