/*
 * Fades a black cover over the screen in or out, one step of darkness at a time, each step setting
 * the timer for the next.
 */
#include "ui/screens/black_screen.h"

#include "host/host.h"
#include "host/panels/drawing.h"
#include "host/panels/panels.h"

namespace tarnwick {
namespace {

constexpr int fully_dark = 20;
constexpr int step_ms = 25;

}  // namespace

BlackScreen::BlackScreen(Ui& ui) : Control{ui} { set_frame(host().panels.screen_rect()); }

void BlackScreen::fade_in() {
  darkness_ = 0;
  show();
  step(++fades_, +1);
}

void BlackScreen::fade_out() {
  darkness_ = fully_dark;
  step(++fades_, -1);
}

void BlackScreen::step(int fade, int direction) {
  // Each fade takes a new number, so a timer left from an earlier fade finds a different fades_
  // and stops.
  if (fade != fades_ || darkness_ + direction > fully_dark) return;
  if (darkness_ + direction < 0) return hide();
  darkness_ += direction;
  redraw();
  after(step_ms, [this, fade, direction] { step(fade, direction); });
}

void BlackScreen::draw(Drawing& drawing) { drawing.fill(frame(), rgb(0).faded(1.0 * darkness_ / fully_dark)); }

}  // namespace tarnwick
