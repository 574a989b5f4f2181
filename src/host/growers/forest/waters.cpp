#include "host/growers/forest/woodland.h"
#include "host/growers/shaping/shapes.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr int lake_margin = 42;
constexpr int shore_period = 13;
constexpr double widest_beach = 7;

/// Water never grows shallower, and on the border it is always deep.
void flood(Ground& ground, Point cell, cells::Terrain water) {
  if (!ground.bounds().contains(cell) || ground.map[cell] == cells::WATER_DEEP) return;
  ground.map[cell] = ground.is_claimed(cell) ? cells::WATER_DEEP : water;
}

Grid<int> distances_from(const Ground& ground, const std::vector<Point>& area) {
  const auto on_grid = filtered(area, [&](Point cell) { return ground.bounds().contains(cell); });
  return walking_distances(ground.map.size(), on_grid, [](Point) { return true; });
}

/// Where `shore` is high the lake has shallows and a beach; elsewhere the trees stand at the water's edge.
std::vector<Point> fill_lake(Ground& ground, Point centre, const Grid<double>& shore) {
  const double radius = random_between(ground.random, 13, 18);
  const auto lake = blob(ground.random, centre, radius, [&](Point cell) { return !ground.is_claimed(cell); });
  for (const Point cell : lake) flood(ground, cell, cells::WATER_DEEP);
  ground.claim(lake);

  Grid<int> deep{ground.map.size()};
  for (const Point cell : lake) deep[cell] = true;
  for (const Point cell : lake) {
    if (all_of(side_steps, [&](Point step) { return deep[cell + step] != 0; })) continue;
    for (const Point near : disc(cell, 1 + 2 * shore[cell])) flood(ground, near, cells::WATER_SHALLOW);
    for (const Point near : disc(cell, widest_beach * shore[cell])) {
      if (ground.is_untouched(near)) ground.map[near] = cells::SAND;
    }
  }
  return lake;
}

/// The stream comes in at one edge of the forest, passes through the lake and leaves by the opposite edge.
std::vector<Point> stream_course(Ground& ground, Point lake) {
  const Rect inner = RectInset(ground.bounds(), lake_margin / 2, lake_margin / 2);
  Point source = random_cell(ground.random, inner);
  Point mouth = random_cell(ground.random, inner);
  if (ground.random.roll(2) == 1) {
    source.x = 0;
    mouth.x = ground.bounds().w - 1;
  } else {
    source.y = 0;
    mouth.y = ground.bounds().h - 1;
  }
  std::vector<Point> course = meander(ground.random, source, lake);
  insert_table(course, meander(ground.random, lake, mouth));
  return filtered(course,
                  [&](Point cell) { return ground.bounds().contains(cell) && ground.map[cell] != cells::WATER_DEEP; });
}

/// Where `shore` is high the stream spreads out between grassy banks, and at its very widest it can be waded.
void run_stream(Ground& ground, const std::vector<Point>& course, const Grid<double>& shore) {
  constexpr double wadeable = 0.74;
  for (const Point cell : course) {
    const double spread = shore[cell];
    for (const Point near : disc(cell, 1 + 1.8 * spread)) flood(ground, near, cells::WATER_SHALLOW);
    for (const Point near : disc(cell, 6 * spread * spread)) ground.dig(near);
    if (spread >= wadeable) continue;
    for (const Point near : disc(cell, 1)) flood(ground, near, cells::WATER_DEEP);
  }
}

}  // namespace

void let_in_water(Woodland& wood) {
  Ground& ground = wood.ground;
  const Grid<double> shore = noise_field(ground.random, ground.map.size(), shore_period);
  const Point centre = random_cell(ground.random, RectInset(ground.bounds(), lake_margin, lake_margin));
  wood.lake_distance = distances_from(ground, fill_lake(ground, centre, shore));
  const auto course = stream_course(ground, centre);
  run_stream(ground, course, shore);
  wood.stream_distance = distances_from(ground, course);
}

}  // namespace tarnwick
