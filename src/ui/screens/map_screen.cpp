#include "ui/screens/map_screen.h"

#include <algorithm>

#include "host/host.h"
#include "host/panels/drawing.h"
#include "host/panels/large_map.h"
#include "host/panels/panels.h"

namespace tarnwick {
namespace {

constexpr int margin = Drawing::leather_margin;
constexpr int map_side = 384;
constexpr int caption_height = 28;
/// Keeps clear of the help button and the bar.
constexpr int room_below = 60;

}  // namespace

MapScreen::MapScreen(Ui& ui) : Control{ui} { place(); }

void MapScreen::screen_resized(Size) {
  place();
  if (visible()) host().large_map.move_to(chart_area());
}

void MapScreen::place() {
  const Size screen = host().panels.screen_size();
  const int room = screen.h - host().panels.bottom_inset() - room_below;
  const Size size{std::min(map_side + 2 * margin, screen.w), std::min(map_side + caption_height + 2 * margin, room)};
  set_frame({(screen.w - size.w) / 2, (room - size.h) / 2, size.w, size.h});
}

Rect MapScreen::chart_area() const {
  const Rect inner = RectInset(bounds(), margin, margin);
  return Rect{inner.x, inner.y + caption_height, inner.w, inner.h - caption_height}.moved(to_screen({}));
}

void MapScreen::open(Rect cells) {
  show();
  host().large_map.show(cells, chart_area(), [this] { hide(); });
}

void MapScreen::draw(Drawing& drawing) {
  // All that is known fits the frame, so there is nothing more to drag into sight on a narrow screen either.
  const char* caption = "Tap the map to close it.";
  drawing.leather(frame());
  drawing.text(caption, {0, margin - 1, frame().w, caption_height}, {.align = Align::Center});
}

}  // namespace tarnwick
