/*
 * Draws level bars stacked above a point, each a black frame with a coloured share, a paler share
 * for the extra level and lines between segments.
 */
#include "host/view/meters.h"

#include <algorithm>

#include "host/map/map_entity.h"
#include "host/view/blit.h"
#include "util/numbers.h"

namespace tarnwick {
namespace {

/// In map units.
constexpr Size bar_size{28, 3};
constexpr Color empty_color = rgb(0x3a322c);

void draw_meter(const Surface& surface, const Meter& meter, Rect bar, int line) {
  // Rounded up, so that a level just above 0 still shows a pixel: 1 of 3 segments in a bar 28 wide
  // gives ceil(9.33) = 10.
  const auto width_of = [&](double level) {
    const double share = std::clamp(meter.segments > 0 ? level / meter.segments : level, 0.0, 1.0);
    return ceil_int(share * bar.w);
  };
  surface.fill(RectInset(bar, -line, -line), palette::black);
  surface.fill(bar, empty_color);
  // The sum is filled pale first and the level itself over it, so that only the extra part stays
  // pale.
  surface.fill({bar.x, bar.y, width_of(meter.level + meter.extra_level), bar.h}, mix(meter.color, palette::white, 0.7));
  surface.fill({bar.x, bar.y, width_of(meter.level), bar.h}, meter.color);
  surface.fill({bar.x, bar.y + bar.h / 2, bar.w, bar.h - bar.h / 2}, palette::black.faded(0.22));
  for (int segment = 1; segment < meter.segments; ++segment) {
    surface.fill({bar.x + width_of(segment) - 1, bar.y, 1, bar.h}, palette::black);
  }
}

}  // namespace

void draw_meters(const Surface& surface, const std::vector<Meter>& meters, Point head, double scale) {
  const int line = std::max(1, floor_int(scale * 0.7));
  const Size size{round_int(bar_size.w * scale), std::max(3, round_int(bar_size.h * scale))};
  // Neighbouring bars share one frame line, and the lowest frame ends 2 lines above the head.
  int y = head.y - 2 * line - static_cast<int>(meters.size()) * (size.h + line);
  for (const Meter& meter : meters) {
    draw_meter(surface, meter, {head.x - size.w / 2, y, size.w, size.h}, line);
    y += size.h + line;
  }
}

}  // namespace tarnwick
