#include "host/panels/large_map.h"

#include <utility>

#include "host/light/light.h"
#include "host/panels/drawing.h"
#include "host/view/minimap_view.h"

namespace tarnwick {
namespace {

constexpr double least_drag = 6;

}  // namespace

void LargeMap::show(Rect cells, Rect screen_area, std::function<void()> on_close) {
  on_close_ = std::move(on_close);
  view_.open_large(cells, light_.view_point().value_or(MiddleOfRect(cells)));
  show_modal(screen_area);
}

void LargeMap::move_to(Rect screen_area) {
  if (visible()) panel().set_rect(screen_area);
}

void LargeMap::draw(Drawing& drawing) { view_.draw_large(drawing.canvas(), bounds()); }

bool LargeMap::click(Point point) {
  pointer_ = point;
  dragged_ = false;
  return true;
}

bool LargeMap::motion(Point point) {
  // The whole of what is known is in sight, so a drag moves nothing; but it is no tap, and leaves the map open.
  if (Distance(point, pointer_) >= least_drag) dragged_ = true;
  return true;
}

bool LargeMap::click_end(Point) {
  if (dragged_) return true;
  panel().hide();
  if (const auto on_close = std::exchange(on_close_, {})) on_close();
  return true;
}

}  // namespace tarnwick
