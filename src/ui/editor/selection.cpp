/*
 * Keeps the list of picked entities in step with their outlines, and finds joined cells by a
 * breadth-first fill.
 */
#include "ui/editor/selection.h"

#include <algorithm>
#include <deque>
#include <set>

#include "game/base/entity.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

void set_outline(Entity& entity, Outline outline) {
  entity.outline = outline;
  entity.touch();
}

}  // namespace

void EntitySelection::add(const EntityRef& entity) {
  if (has_item(entities_, entity)) return;
  set_outline(*entity, Outline::Neutral);
  entities_.push_back(entity);
}

void EntitySelection::clear() {
  // The outlines go first, while the list still says whose they are.
  for (const EntityRef& entity : entities_) set_outline(*entity, Outline::None);
  entities_.clear();
}

std::vector<Point> flood_select(Rect bounds, Point start, FunctionRef<bool(Point)> include,
                                std::optional<double> max_dist) {
  constexpr Point steps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  // In bounds of 10 by 6 the default is 20, more than the distance between any two of their cells,
  // so it cuts nothing off.
  const double bound = max_dist.value_or(2.0 * std::max(bounds.w, bounds.h));
  std::set<Point> hit;
  for (std::deque<Point> queue{start}; !queue.empty() && Distance(start, queue.front()) <= bound;) {
    const Point cell = queue.front();
    queue.pop_front();
    // A cell can be queued by several neighbours; only its first insertion spreads further. The
    // start is not checked against the bounds, only its neighbours are.
    if (!include(cell) || !hit.insert(cell).second) continue;
    for (const Point step : steps) {
      if (bounds.contains(cell + step)) queue.push_back(cell + step);
    }
  }
  return {hit.begin(), hit.end()};
}

}  // namespace tarnwick
