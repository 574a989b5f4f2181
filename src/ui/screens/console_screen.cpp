/*
 * Shows text on a black full-screen page, wrapped to the column width and cut to the rows that
 * fit.
 */
#include "ui/screens/console_screen.h"

#include <algorithm>

#include "host/host.h"
#include "host/panels/drawing.h"
#include "host/panels/panels.h"

namespace tarnwick {
namespace {

constexpr int greatest_width = 420;
constexpr Size margin{20, 40};
constexpr int leading = 4;

}  // namespace

ConsoleScreen::ConsoleScreen(Ui& ui) : Control{ui} { set_frame(host().panels.screen_rect()); }

Rect ConsoleScreen::page() const {
  // On a screen 1000 wide the side margin is (1000 - 420) / 2 = 290; on a narrow one it stays at
  // 20.
  return RectInset(frame(), std::max(margin.w, (frame().w - greatest_width) / 2), margin.h);
}

void ConsoleScreen::set_text(std::string_view text) {
  text_ = wrapped(text, page().w / character_size.w);
  const int rows = page().h / (character_size.h + leading);
  // Whole lines go from the top, so the latest stay: 30 lines on a page of 25 rows lose the first
  // 5.
  for (int extra = text_extent(text_).h - rows; extra > 0; --extra) text_.erase(0, text_.find('\n') + 1);
  redraw();
}

void ConsoleScreen::draw(Drawing& drawing) {
  drawing.fill(frame(), palette::black);
  drawing.text_at(text_, page().origin(), {.leading = leading});
}

}  // namespace tarnwick
