/*
 * Makes random shapes: fields of smooth noise, lobed patches and winding lines. `noise_field`
 * blends random knots on a coarse lattice, and `blob` uses such a field to vary how far its edge
 * reaches. The randomness comes from the `random` passed in, so a change to the number or order of
 * draws also changes whatever is drawn from it afterwards.
 */
#include "host/growers/shaping/shapes.h"

#include <algorithm>

#include "util/lists.h"
#include "util/numbers.h"

// Nothing here calls a trigonometric function: their last digits differ between platforms, and worlds must not.

namespace tarnwick {
namespace {

double blend(double from, double to, double part) { return from + (to - from) * part * part * (3 - 2 * part); }

}  // namespace

Grid<double> noise_field(Random& random, Size size, int period) {
  // The shift and the knot beyond need the extra 3. With a width of 20 and a period of 9 there are
  // 5 columns: `at.x` goes up to 27, which is knot 3, and its right neighbour is 4.
  Grid<double> knots{{size.w / period + 3, size.h / period + 3}};
  for (double& knot : knots) knot = random.fraction();
  const Point shift = random_cell(random, {0, 0, period, period});

  Grid<double> field{size};
  for (const Point cell : field.bounds()) {
    const Point at = cell + shift;
    const Point knot{at.x / period, at.y / period};
    const double across = static_cast<double>(at.x % period) / period;
    const double down = static_cast<double>(at.y % period) / period;
    field[cell] = blend(blend(knots[knot], knots[knot + Point{1, 0}], across),
                        blend(knots[knot + Point{0, 1}], knots[knot + Point{1, 1}], across), down);
  }
  return field;
}

double random_between(Random& random, double low, double high) { return low + (high - low) * random.fraction(); }

Point random_cell(Random& random, Rect rect) {
  const int x = random.between(rect.x, rect.right() - 1);
  return {x, random.between(rect.y, rect.bottom() - 1)};
}

std::vector<Point> disc(Point centre, double radius) {
  return cells_where(square_around(centre, floor_int(radius)),
                     [&](Point cell) { return Distance(cell, centre) <= radius; });
}

// It compares counts, so `area` must not hold a cell twice.
bool covers(const std::vector<Point>& area, Rect rect) {
  return count_where(area, [&](Point cell) { return rect.contains(cell); }) == rect.area();
}

std::vector<Point> blob(Random& random, Point centre, double radius, const CellTest& fits) {
  constexpr double least_reach = 0.65;
  constexpr double most_reach = 1.35;
  const double stretch = random_between(random, 0.8, 1.25);
  const double slant = random_between(random, -0.35, 0.35);
  // Straight up or down the patch can reach 1.35 * 1.25 = 1.6875 radii, just within this box.
  const Rect box = square_around(centre, ceil_int(radius * 1.7));
  const Grid<double> lobes = noise_field(random, box.size(), std::max(3, round_int(radius * 0.6)));

  const auto pieces = connected_regions(box.size(), [&](Point in_box) {
    const Point offset = box.origin() + in_box - centre;
    // The slant keeps the area, and so does stretching one axis by as much as the other shrinks.
    // Only the lobes change it, and a lobe value of 0.5 gives exactly `radius`.
    const double x = (offset.x + slant * offset.y) * stretch;
    const double y = offset.y / stretch;
    const double reach = radius * (least_reach + (most_reach - least_reach) * lobes[in_box]);
    return x * x + y * y <= reach * reach && fits(centre + offset);
  });
  const auto* piece = first(pieces, [&](const auto& cells) { return has_item(cells, centre - box.origin()); });
  if (!piece) return {};
  return sorted(transformed_array(*piece, [&](Point in_box) { return box.origin() + in_box; }), [](Point a, Point b) {
    return Point{a.y, a.x} < Point{b.y, b.x};
  });
}

std::vector<Point> meander(Random& random, Point from, Point to) {
  constexpr double straight_run = 7;
  constexpr double widest_swing = 0.3;
  if (Distance(from, to) <= straight_run) return BresenhamLine(from, to);
  const double swing = random_between(random, -widest_swing, widest_swing);
  const Point run = to - from;
  // The bend is the midpoint pushed out at right angles to the run. From (0, 0) to (20, 0) a swing
  // of 0.2 puts it at (10, 4). Both halves are clearly shorter than the whole, so the recursion
  // ends.
  const Point bend = from + Point{round_int(run.x / 2.0 - run.y * swing), round_int(run.y / 2.0 + run.x * swing)};
  std::vector<Point> line = meander(random, from, bend);
  // The halves are made in separate statements, which fixes the order of their random draws.
  insert_table(line, meander(random, bend, to));
  return line;
}

}  // namespace tarnwick
