/*
 * Turns large underground areas into caves, and later puts a building into each cave that has room
 * for one. make_caves digs each area on scratch grids of its own, whose coordinates start at zero,
 * then copies the results into the forest's grids and moves the regions to match.
 * put_cave_buildings has to run afterwards, because it works from the caves and plots that
 * make_caves stores in the forest.
 */
#include "game/generators/forest/caves.h"

#include "game/base/game.h"
#include "game/generators/forest/ground.h"
#include "game/generators/forest/plots.h"
#include "host/growers/cave_grower.h"
#include "host/growers/cell_codes.h"
#include "host/growers/grid_operations.h"
#include "host/growers/height_smoothing.h"
#include "util/dice.h"

namespace tarnwick {
namespace {

constexpr Size smallest_cave{61, 61};
// The hall covers cells 20 to 39 both ways, so it fits even the smallest cave, whose cells run
// from 0 to 60.
constexpr Rect great_hall{20, 20, 20, 20};
constexpr Size smallest_plot{11, 11};
constexpr int plot_clearance = 2;
constexpr int largest_cave_vault = 143;

void move_all(std::vector<Point>& points, std::vector<Rect>& rects, Point by) {
  for (Point& point : points) point = point + by;
  for (Rect& rect : rects) rect = rect.moved(by);
}

void normalize_locations_in_region(GrownRegion& region, Point origin) {
  move_all(region.points, region.rects, origin);
  for (GrownAlcove& alcove : region.alcoves) move_all(alcove.cells, alcove.rects, origin);
}

Rect largest_rect(const std::vector<GrownRegion>& regions) {
  std::vector<Rect> rects;
  for (const GrownRegion& region : regions) insert_table(rects, region.rects);
  require(!rects.empty(), "a cave has no room for stairs");
  return largest_first(rects).front();
}

void roughen(Random& random, Grid<int>& heights) {
  for (const Point cell : Rect{1, 1, heights.size().w - 1, heights.size().h - 1})
    heights[cell] += random.between(-1, 1);
}

Cave dig_cave(Forest& forest, Rect area) {
  Grid<int> map{area.size()};
  Grid<int> dmap{area.size()};
  Grid<int> meta{area.size()};
  Grid<int> hmap{area.size()};
  map.fill(great_hall, cells::RESERVED);
  GrownCave grown = grow_cave(forest.random, {map, dmap, meta, hmap});
  const auto is_vault = [](const GrownRegion& region) { return length(region.points) <= largest_cave_vault; };
  forest.game.log.line("Found {} underground cave vaults.", count_where(grown.regions, is_vault));

  Cave cave{.rect = area};
  // The plot is still in the cave's own coordinates here, as hmap and meta are; only building_plot
  // is stored in map coordinates. When the largest rect is under 11 cells either way, no plot is
  // set and put_cave_buildings passes the cave by.
  if (const Rect plot = largest_rect(grown.regions); is_at_least(plot, smallest_plot)) {
    cave.building_plot = plot.moved(area.origin());
    smooth_heights(hmap, {plot});
    roughen(forest.random, hmap);
    // A mark left on the plot or within two cells of it could later be drawn as a portal, a hidden
    // way or an accent.
    meta.fill(RectInset(plot, -plot_clearance, -plot_clearance), 0);
  }
  copy_in(forest.map, map, area.origin());
  copy_in(forest.meta, meta, area.origin());
  copy_in(forest.hmap, hmap, area.origin());
  for (GrownRegion& region : grown.regions) {
    normalize_locations_in_region(region, area.origin());
    cave.regions.push_back({std::move(region)});
  }
  return cave;
}

/// Takes a cell off one of the edges that can spare it.
Rect shrunken(Game& game, Rect plot) {
  game.log.line("Retrying building placement with shrunken rect...");
  std::vector<Point> axes;
  if (plot.w > smallest_plot.w) axes.push_back({1, 0});
  if (plot.h > smallest_plot.h) axes.push_back({0, 1});
  // Once both sides measure 11, a retry gets the same plot again.
  if (axes.empty()) return plot;
  const Point axis = random_item(game.random, axes);
  const Rect smaller{plot.x, plot.y, plot.w - axis.x, plot.h - axis.y};
  // Moving the smaller rect takes the cell off the left or top edge instead of the right or bottom
  // one. A 13 x 11 plot at 5, 5 can only lose width, and becomes 12 x 11 at 5, 5 or at 6, 5.
  return d2.roll(game.random) == 1 ? smaller.moved(axis) : smaller;
}

}  // namespace

std::vector<Rect> make_caves(Forest& forest, const std::vector<Rect>& areas) {
  std::vector<Rect> others;
  for (const Rect area : areas) {
    if (is_at_least(area, smallest_cave)) {
      forest.underground_caves.push_back(dig_cave(forest, area));
    } else {
      others.push_back(area);
    }
  }
  return others;
}

void put_cave_buildings(Forest& forest) {
  const BuildingDescription description{.retry_transform = [&](Rect plot) { return shrunken(forest.game, plot); }};
  int number = 0;
  for (Cave& cave : forest.underground_caves) {
    forest.game.log.line("Creating building in cave {}...", ++number);
    if (!cave.building_plot) continue;
    cave.building = put_building(forest, description, *cave.building_plot);
    forest.mark_feature(cave.building->rect);
  }
}

}  // namespace tarnwick
