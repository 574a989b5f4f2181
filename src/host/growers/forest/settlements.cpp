/*
 * Founds the settlements and joins them by roads. Each one gets a site and then its houses, and is
 * recorded so that later ones keep away from it. The cottage must come first: the first settlement
 * is taken for home, and the others measure their distance from it. Roads follow once all the
 * sites are known, and later roads are drawn towards those already paved.
 */
#include <algorithm>
#include <optional>

#include "host/growers/forest/woodland.h"
#include "host/growers/shaping/shapes.h"
#include "host/growers/shaping/ways.h"
#include "util/lists.h"
#include "util/numbers.h"

namespace tarnwick {
namespace {

struct Span {
  int least;
  int most;
};

// The cottage's plan gives no distance from home, for the first settlement is measured from the
// middle of the overworld instead.
struct Plan {
  double radius;
  Span from_home;
  /// The sides of each of its houses.
  std::vector<Span> houses;
};

constexpr int site_tries = 300;
constexpr int plot_tries = 300;
constexpr int lane_width = 3;
constexpr int square_reach = 3;
constexpr double woods_between_settlements = 22;
/// The cottage stands well off the middle, which leaves a long way to the far side of the forest.
constexpr Span home_from_middle{55, 80};

/// By how many cells a site misses what the plan asks for; 0 or less when it suits.
double shortfall(const Woodland& wood, const Plan& plan, Point centre) {
  const bool is_home = wood.settlements.empty();
  const Span wanted = is_home ? home_from_middle : plan.from_home;
  const double away = Distance(centre, is_home ? MiddleOfRect(grown_overworld) : wood.settlements.front().centre);
  const int from_water = std::min(wood.stream_distance[centre], wood.lake_distance[centre] - lane_width);
  // Nearness to water counts double: with radius 15 and water 12 cells off it adds up to 6, which
  // outweighs being 5 cells too near home. The lake has to be lane_width farther off than the
  // stream.
  double worst = std::max({wanted.least - away, away - wanted.most, 2 * (plan.radius - from_water)});
  for (const Site& other : wood.settlements) {
    worst = std::max(worst, plan.radius + other.radius + woods_between_settlements - Distance(centre, other.centre));
  }
  return worst;
}

// Stops at the first site that suits, and otherwise settles for the least unsuitable one, so there
// is an answer even on crowded ground.
Point choose_site(Woodland& wood, const Plan& plan) {
  const int margin = round_int(plan.radius) + 10;
  const Rect area = RectInset(grown_overworld, margin, margin);
  Point best = random_cell(wood.ground.random, area);
  for (int tries = 0; tries < site_tries && shortfall(wood, plan, best) > 0; ++tries) {
    const Point other = random_cell(wood.ground.random, area);
    if (shortfall(wood, plan, other) < shortfall(wood, plan, best)) best = other;
  }
  return best;
}

bool is_building_land(const Ground& ground, Rect plot, Point square) {
  if (!overlap(plot, square_around(square, square_reach)).empty()) return false;
  // The lane round the plot must be free as well. Earlier houses are claimed by then, so at least
  // three cells stay between any two.
  for (const Point cell : RectInset(plot, -lane_width, -lane_width)) {
    if (ground.is_claimed(cell) || (ground.map[cell] != cells::TREE && ground.map[cell] != cells::OPEN)) return false;
  }
  return true;
}

/// Looks ever further from the square, so that the houses huddle around it.
std::optional<Rect> find_plot(Ground& ground, Point square, Span sides) {
  const int w = ground.random.between(sides.least, sides.most);
  const int h = ground.random.between(sides.least, sides.most);
  for (int tries = 0; tries < plot_tries; ++tries) {
    // For sides from 13 the reach starts at 6 + 3 = 9 and grows by one every 16 tries, up to 27.
    const Point middle = random_cell(ground.random, square_around(square, sides.least / 2 + square_reach + tries / 16));
    const Rect plot{middle.x - w / 2, middle.y - h / 2, w, h};
    if (is_building_land(ground, plot, square)) return plot;
  }
  return std::nullopt;
}

void reserve(Ground& ground, Rect plot) {
  ground.map.fill(plot, cells::RESERVED);
  ground.claimed.fill(plot, true);
  ground.kept_clear.fill(RectInset(plot, -1, -1), true);
}

std::vector<Rect> found(Woodland& wood, const Plan& plan) {
  Ground& ground = wood.ground;
  const Point square = choose_site(wood, plan);
  Clearing clearing{
      square, blob(ground.random, square, 2 * square_reach, [&](Point cell) { return !ground.is_claimed(cell); })};
  std::vector<Rect> plots;
  for (const Span sides : plan.houses) {
    const auto plot = find_plot(ground, square, sides);
    // A house without room is left out and the rest are still tried, so a settlement can end up
    // with fewer plots than planned.
    if (!plot) continue;
    // Reserved before the next search, so that the next house sees this one. The lanes are
    // gathered and dug together with the square after the loop.
    reserve(ground, *plot);
    insert_table(clearing.cells, ground.surroundings(*plot));
    plots.push_back(*plot);
  }
  ground.dig_clearing(clearing);
  wood.settlements.push_back({square, plan.radius});
  return plots;
}

Rect only_plot(const std::vector<Rect>& plots) { return plots.empty() ? Rect{} : plots.front(); }

/// Keeps to the middle of open ground and to earlier roads, and cuts through the trees only to save a long way round.
WayCost paving_cost(const Ground& ground, const Grid<int>& paved) {
  return [&](Point cell) -> std::optional<int> {
    constexpr int paved_cost = 5;
    constexpr int open_cost = 8;
    constexpr int verge_cost = 16;
    constexpr int building_cost = 45;
    if (ground.is_claimed(cell)) return std::nullopt;
    if (paved[cell]) return paved_cost;
    // With roughness 0.5 this is 4: open ground costs 12, its verge 20, and a cell that is not dry
    // 45 + 16 = 61, so one of those is worth a detour of about five open cells.
    const int unevenness = static_cast<int>(open_cost * ground.roughness[cell]);
    if (!ground.is_dry(cell)) return building_cost + 4 * unevenness;
    const bool is_verge = any_of(side_steps, [&](Point step) { return !ground.is_dry(cell + step); });
    return (is_verge ? verge_cost : open_cost) + unevenness;
  };
}

}  // namespace

void found_settlements(Woodland& wood) {
  const Plan cottage{.radius = 12, .houses = {{10, 12}}};
  const Plan town{
      .radius = 23, .from_home = {80, 130}, .houses = {{13, 17}, {12, 15}, {9, 12}, {9, 12}, {8, 11}, {8, 10}}};
  const Plan tower{.radius = 13, .from_home = {115, 200}, .houses = {{13, 15}}};
  const Plan near_village{.radius = 15, .from_home = {55, 80}, .houses = {{9, 12}, {8, 11}, {8, 9}}};
  const Plan far_village{.radius = 14, .from_home = {80, 150}, .houses = {{9, 13}, {8, 11}}};

  ReservedPlots& reserved = wood.grown.reserved;
  reserved.cottage = only_plot(found(wood, cottage));
  reserved.town = found(wood, town);
  reserved.tower = only_plot(found(wood, tower));
  reserved.village = found(wood, near_village);
  // Both villages end up in one list, which is how has_settlements counts them.
  insert_table(reserved.village, found(wood, far_village));
  wood.grown.start_location = MiddleOfRect(reserved.cottage);
}

void lay_roads(Woodland& wood) {
  constexpr double road_width = 2.2;
  Ground& ground = wood.ground;
  Grid<int> paved{ground.map.size()};
  const auto squares = transformed_array(wood.settlements, [](const Site& site) { return site.centre; });
  // Each road is paved before the next is sought, so that the next can run along it at the lower
  // cost.
  for (const auto& [from, to] : links_between(squares, 0)) {
    const Way road = way_between(ground, squares[from], squares[to], paving_cost(ground, paved));
    if (road.empty()) continue;
    dig_way(ground, road, road_width);
    // Marks just the middle line of the road, not its full width.
    for (const Point cell : road) paved[cell] = ground.kept_clear[cell] = true;
    wood.grown.roads.town_roads.push_back(road);
  }
  join_up(ground, squares.front());
}

// A cottage or tower that found no room is included as an empty Rect.
std::vector<Rect> all_plots(const ReservedPlots& reserved) {
  return combined_arrays(combined_arrays({reserved.cottage, reserved.tower}, reserved.town), reserved.village);
}

}  // namespace tarnwick
