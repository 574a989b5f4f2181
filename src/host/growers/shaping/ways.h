#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "host/growers/grid_operations.h"
#include "util/geometry.h"

namespace tarnwick {

struct Ground;

/// Cells in order, each a side step from the one before. Empty where no way was found.
using Way = std::vector<Point>;

/// What it costs to enter a cell, or nothing where a way may not go.
using WayCost = std::function<std::optional<int>(Point)>;

/// The cheapest way inside `area` from any of `starts` to a cell that passes `is_goal`, with both its ends.
Way cheapest_way(Rect area, const std::vector<Point>& starts, const CellTest& is_goal, const WayCost& cost);

/// The cheapest way between two cells that does not stray far from them.
Way way_between(const Ground& ground, Point from, Point to, const WayCost& cost);

/// Leads ways around rough ground and claims, and straight across water.
WayCost digging_cost(const Ground& ground);

/// Opens the way and up to `widest` cells to either side of it. Deep water becomes a ford.
void dig_way(Ground& ground, const Way& way, double widest);

/// Pairs of indices that join all `sites` without crossing. Two sites are linked unless going by a third is about as
/// short; a `directness` of 0 leaves few loops, and 1 many.
std::vector<std::pair<int, int>> links_between(const std::vector<Point>& sites, double directness);

/// Digs a trail from each sizeable stretch of cut-off ground to that around `home`, and fills in what remains cut off.
void join_up(Ground& ground, Point home);

}  // namespace tarnwick
