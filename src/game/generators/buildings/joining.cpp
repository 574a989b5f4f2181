#include "game/generators/buildings/joining.h"

#include <array>

#include "game/base/game.h"
#include "game/generators/built_cells.h"
#include "host/growers/grid_operations.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

using namespace cells;
using Area = std::vector<Point>;

// Temporary codes, which both end as DOOR.
constexpr int cut_door = 1234;
constexpr int widened_door = 1235;

constexpr int no_area = -1;

// What a d100 must beat.
constexpr int extra_door_roll = 85;
constexpr int passage_roll = 20;
constexpr int double_door_roll = 20;

/// Doors nearer than this to the map's border stay single.
constexpr int widening_margin = 2;

std::vector<Area> areas_largest_first(const Grid<int>& map) {
  return sorted(connected_regions(map, {DUNGEON_WALL, BLOCKED, BLOCKING_OBJECT}),
                [](const Area& a, const Area& b) { return a.size() > b.size(); });
}

/// Doors count to no area here, so that none is cut straight behind another, nor in the outer wall between two exits.
Grid<int> area_marks(const Grid<int>& map, const std::vector<Area>& areas) {
  const Rect inside = RectInset(map.bounds(), 1, 1);
  Grid<int> marks{map.size(), no_area};
  int mark = 0;
  for (const Area& area : areas) {
    for (const Point cell : area) {
      if (map[cell] != cut_door && inside.contains(cell)) marks[cell] = mark;
    }
    ++mark;
  }
  return marks;
}

/// The wall cells with different areas on two opposite sides, once from each side.
std::vector<Point> potential_portals(const Grid<int>& map, const std::vector<Area>& areas) {
  const Grid<int> marks = area_marks(map, areas);
  std::vector<Point> candidates;
  for (const Area& area : areas) {
    for (const Point cell : area) {
      if (marks[cell] == no_area) continue;
      for (const Point step : {Point{-1, 0}, Point{1, 0}, Point{0, -1}, Point{0, 1}}) {
        const int beyond = marks.value_or(cell + step * 2, no_area);
        if (beyond != no_area && beyond != marks[cell] && map[cell + step] == DUNGEON_WALL) {
          candidates.push_back(cell + step);
        }
      }
    }
  }
  return candidates;
}

int clutter_around(const Grid<int>& map, Point cell) {
  static constexpr std::array clutter{OBJECT, BLOCKING_OBJECT, BLOCKED, DOOR};
  return count_where(side_steps, [&](Point step) { return has_item(clutter, map.value_or(cell + step, DUNGEON)); });
}

/// The least cluttered candidate, now and then after another one elsewhere that may close a loop.
std::vector<Point> choose_doors(Game& game, const Grid<int>& map, const std::vector<Area>& areas) {
  const auto candidates = sorted(potential_portals(map, areas),
                                 [&](Point a, Point b) { return clutter_around(map, a) < clutter_around(map, b); });
  if (candidates.empty()) return {};
  const Point best = candidates.front();
  if (candidates.size() > 1 && game.random.roll(100) > extra_door_roll) {
    if (const Point* extra = first(candidates, [&](Point cell) { return cell.x != best.x && cell.y != best.y; })) {
      game.log.line("Adding additional portal to dungeon!");
      return {*extra, best};
    }
  }
  return {best};
}

/// A cut door beside even the first step would lose its wall on that side, and be laid as a wall piece.
bool is_open_beside(int code, bool first_step) {
  static constexpr std::array<int, 5> closed{DUNGEON_WALL, BLOCKED, DOOR, cut_door, widened_door};
  return !has_item(closed, code) && !(first_step && code == BLOCKING_OBJECT);
}

/// The door, then the wall that runs on from it with open cells on both sides.
std::vector<Point> wall_run(const Grid<int>& map, Point door) {
  std::vector<Point> run{door};
  for (const Point step : {Point{-1, 0}, Point{0, -1}, Point{1, 0}, Point{0, 1}}) {
    const Point across{step.y, step.x};
    for (Point cell = door + step; map.value_or(cell, DUNGEON) == DUNGEON_WALL; cell = cell + step) {
      const bool first_step = cell == door + step;
      if (!is_open_beside(map[cell - across], first_step) || !is_open_beside(map[cell + across], first_step)) break;
      run.push_back(cell);
    }
  }
  return run;
}

void widen(Random& random, Grid<int>& map, Point door) {
  const std::vector<Point> run = wall_run(map, door);
  if (run.size() == 1) return;
  if (random.roll(100) > passage_roll && run.size() > 2) {
    for (const Point cell : run) map[cell] = OPEN;
    return;
  }
  map[door] = widened_door;
  if (random.roll(100) > double_door_roll) map[run[1]] = widened_door;
}

void finish_doors(Random& random, Grid<int>& map) {
  for (const Point cell : RectInset(map.bounds(), widening_margin, widening_margin)) {
    if (map[cell] == cut_door) widen(random, map, cell);
  }
  replace_value(map, cut_door, DOOR);
  replace_value(map, widened_door, DOOR);
}

}  // namespace

std::optional<std::vector<Point>> connect_dungeon_regions(Game& game, Grid<int>& map) {
  std::vector<Point> doors;
  for (auto areas = areas_largest_first(map); areas.size() != 1; areas = areas_largest_first(map)) {
    const std::vector<Point> chosen = choose_doors(game, map, areas);
    if (chosen.empty()) return std::nullopt;
    for (const Point cell : chosen) map[cell] = cut_door;
    insert_table(doors, chosen);
  }
  finish_doors(game.random, map);
  return doors;
}

}  // namespace tarnwick
