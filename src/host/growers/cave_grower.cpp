/*
 * Grows a cave by trial: each attempt digs a fresh Ground, and the caller's grids stay as they
 * were until an attempt passes the checks. The steps of an attempt share that Ground and depend on
 * their order. The hall is dug first, which makes it the first clearing, and so the first region
 * and the place to start. Throats need the chambers to be there already, and pools come last
 * because they take rock that nothing else has used.
 */
#include "host/growers/cave_grower.h"

#include <optional>

#include "host/growers/shaping/alcoves.h"
#include "host/growers/shaping/ground.h"
#include "host/growers/shaping/marks.h"
#include "host/growers/shaping/regions.h"
#include "host/growers/shaping/shapes.h"
#include "host/growers/shaping/ways.h"
#include "util/lists.h"
#include "util/numbers.h"

namespace tarnwick {
namespace {

constexpr int most_regrowths = 100;
constexpr int placing_tries = 200;
constexpr int chamber_count = 7;
constexpr int least_regions_with_rects = 6;
/// Stairs take up to four regions, and their alcoves stay empty.
constexpr int least_regions_with_alcoves = 6;
constexpr int least_region_cells = 30;
constexpr int floor_level = 2;

/// Digs the plot with room to walk round it, and a forecourt at one side. Answers the plot.
Rect dig_great_hall(Ground& ground, Rect square) {
  Random& random = ground.random;
  const int w = random.between(12, 16);
  const int h = random.between(12, 16);
  // The corner is drawn from what the square leaves over: with w = 16 in a square 20 wide it has
  // 20 - 16 + 1 = 5 columns to choose from, and even the last keeps the plot inside.
  const Point corner = random_cell(random, {square.x, square.y, square.w - w + 1, square.h - h + 1});
  const Rect plot{corner.x, corner.y, w, h};

  const Point side = random_item(random, side_steps);
  // The forecourt's middle lies 5 cells beyond the plot's edge: for w = 12 that is 6 + 5 = 11
  // cells from the plot's middle. It becomes the heart of the hall and later the start location,
  // so it has to lie outside the plot.
  const Point forecourt = MiddleOfRect(plot) + Point{side.x * (w / 2 + 5), side.y * (h / 2 + 5)};
  const auto is_rock = [&](Point cell) { return ground.is_untouched(cell); };
  Clearing hall{forecourt, ground.surroundings(plot)};
  insert_table(hall.cells, blob(random, forecourt, 5, is_rock));
  // The radius is a little more than half the plot's diagonal, 11.84 against 11.3 for 16 x 16, so
  // that the floor can reach round the corners.
  insert_table(hall.cells, blob(random, MiddleOfRect(plot), (w + h) * 0.37, is_rock));
  ground.dig_clearing(hall);
  ground.claimed.fill(plot, true);
  ground.kept_clear.fill(RectInset(plot, -1, -1), true);
  return plot;
}

void dig_chambers(Ground& ground) {
  constexpr int rock_between = 3;
  // The hall is already among the clearings, so <= allows seven chambers beside it. If the tries
  // run out there are fewer, and is_playable judges the result.
  for (int tries = 0; tries < placing_tries && length(ground.clearings) <= chamber_count; ++tries) {
    const Point heart = random_cell(ground.random, RectInset(ground.bounds(), 6, 6));
    if (!ground.is_buried(heart, 2 * rock_between + 1)) continue;
    const double radius = random_between(ground.random, 4.2, 6.4);
    const auto chamber =
        blob(ground.random, heart, radius, [&](Point cell) { return ground.is_buried(cell, rock_between); });
    // A blob hemmed in by its neighbours can come out thin. One that does not hold the whole
    // square round its heart is dropped before anything is dug.
    if (covers(chamber, square_around(heart, 2))) ground.dig_clearing({heart, chamber});
  }
}

/// Hangs a door where the throat runs straight between two walls of rock, if it does anywhere.
void hang_door(Ground& ground, const Way& throat) {
  constexpr int least_from_hall = 3;
  std::vector<int> narrows;
  // The first and last cells are left out because each candidate is compared with the cell before
  // it and the cell after it.
  for (int index = 1; index + 1 < length(throat); ++index) {
    const Point cell = throat[index];
    const Point step = throat[index + 1] - cell;
    const auto is_taken = [&](Point near) { return ground.kept_clear.value_or(near, false) != 0; };
    if (cell - throat[index - 1] == step && ground.is_untouched(cell + across(step)) &&
        ground.is_untouched(cell - across(step)) &&
        cells_where(square_around(cell, least_from_hall), is_taken).empty()) {
      narrows.push_back(index);
    }
  }
  if (narrows.empty()) return;
  // Takes the middle candidate: of the narrows 4, 5 and 9, index 3 / 2 = 1 gives 5.
  const int index = narrows[narrows.size() / 2];
  ground.set_portal(throat[index], throat[index + 1] - throat[index]);
}

void dig_throats(Ground& ground) {
  constexpr double directness = 0.3;
  const auto hearts = transformed_array(ground.clearings, [](const Clearing& chamber) { return chamber.heart; });
  std::vector<Way> throats;
  for (const auto& [from, to] : links_between(hearts, directness)) {
    throats.push_back(way_between(ground, hearts[from], hearts[to], digging_cost(ground)));
    dig_way(ground, throats.back(), random_between(ground.random, 1.2, 2.2));
  }
  join_up(ground, hearts.front());
  // Doors wait until the throats are dug and joined, since later digging could cut into the rock
  // on either side of a door.
  for (const Way& throat : throats) hang_door(ground, throat);
}

/// Tries for one alcove off every chamber, and then for a second off some.
void hollow_alcoves(Ground& ground) {
  constexpr int reach = 11;
  // Stops at the first alcove that succeeds. A chamber with no room for one goes without after 200
  // tries.
  const auto bud_near = [&](const Clearing& chamber, double radius) {
    for (int tries = 0; tries < placing_tries; ++tries) {
      if (bud_alcove(ground, random_cell(ground.random, square_around(chamber.heart, reach)), radius)) return;
    }
  };
  for (const Clearing& chamber : ground.clearings) bud_near(chamber, 2.9);
  for (const Clearing& chamber : ground.clearings) {
    if (ground.random.roll(4) == 1) bud_near(chamber, 3.4);
  }
}

/// Pools lap at the floor but take only rock, so they are never in the way.
void fill_pools(Ground& ground) {
  const auto is_floor = [&](Point cell) { return ground.is_dry(cell); };
  const auto is_rock = [&](Point cell) { return ground.is_untouched(cell); };
  // Listed once, before the first pool is filled, so each pool starts from a cell right beside the
  // floor and not from the edge of another pool.
  const auto shores = cells_where(ground.bounds(), [&](Point cell) {
    return is_rock(cell) && any_of(side_steps, [&](Point step) { return is_floor(cell + step); });
  });
  for (int pools = ground.random.between(2, 4); pools > 0; --pools) {
    const Point shore = random_item(ground.random, shores);
    const double radius = random_between(ground.random, 3, 5);
    for (const Point cell : blob(ground.random, shore, radius, is_rock)) ground.map[cell] = cells::WATER_DEEP;
  }
}

// Runs before try_cave adds the hall's plot, so the hall counts towards the six regions with rects
// only if the division found a rect in it by itself.
bool is_playable(const std::vector<GrownRegion>& regions) {
  return all_of(regions, [](const GrownRegion& region) { return length(region.points) >= least_region_cells; }) &&
         count_where(regions, [](const GrownRegion& region) { return !region.rects.empty(); }) >=
             least_regions_with_rects &&
         count_where(regions, [](const GrownRegion& region) { return !region.alcoves.empty(); }) >=
             least_regions_with_alcoves;
}

std::optional<GrownCave> try_cave(Ground& ground, Rect hall_square) {
  const Rect plot = dig_great_hall(ground, hall_square);
  dig_chambers(ground);
  dig_throats(ground);
  hollow_alcoves(ground);
  fill_pools(ground);

  std::vector<GrownRegion> regions = divide_into_regions(ground);
  // The first region must also hold the whole plot and the ring round it, or the building could
  // not be walked round.
  if (!is_playable(regions) || !covers(regions.front().points, RectInset(plot, -1, -1))) return std::nullopt;
  regions.front().rects.insert(regions.front().rects.begin(), plot);
  scatter_marks(ground, regions,
                {{cells::ACCENT_BLOCKING, 0.05}, {cells::ACCENT_PASSABLE, 0.04}, {cells::MUSHROOM, 0.008}});
  return GrownCave{ground.clearings.front().heart, regions};
}

// Rounds a smooth swell onto the floor level: a swell of 0.4 leaves a cell at 2, and 0.6 lifts it
// to 3.
Grid<int> floor_heights(Random& random, Size size) {
  const Grid<double> swell = noise_field(random, size, 14);
  Grid<int> heights{size};
  for (const Point cell : heights.bounds()) heights[cell] = floor_level + round_int(swell[cell]);
  return heights;
}

}  // namespace

GrownCave grow_cave(Random& random, CaveGrids grids) {
  const Size size = grids.map.size();
  // Failed attempts leave the caller's map alone, so one reading of the reserved square serves
  // them all.
  const Rect hall_square =
      bounding_rect(cells_where(grids.map.bounds(), [&](Point cell) { return grids.map[cell] == cells::RESERVED; }));
  require(!hall_square.empty(), "a cave needs a reserved square for its hall");

  for (int regrowths = 0; regrowths < most_regrowths; ++regrowths) {
    // The random source carries on from one attempt to the next, so a retry digs a different cave.
    Ground ground{random, size, cells::WALL, cells::CAVE};
    const auto cave = try_cave(ground, hall_square);
    if (!cave) continue;
    grids.map = ground.map;
    grids.meta = ground.meta;
    grids.dmap = walking_distances(size, {cave->start_location}, [&](Point cell) { return ground.is_walkable(cell); });
    grids.hmap = floor_heights(random, size);
    return *cave;
  }
  fail("no playable cave would grow");
}

}  // namespace tarnwick
