/*
 * Registers the screen as ui().front_pane while it is shown; hide() clears that only if no other
 * front screen has taken the place since.
 */
#include "ui/screens/front_screen.h"

#include "ui/ui.h"

namespace tarnwick {

FrontScreen::FrontScreen(Ui& ui, Size size) : Control{ui} {
  modal = true;
  set_size(size);
}

void FrontScreen::show(Stacking stacking) {
  ui().front_pane = this;
  center_on_screen();
  Control::show(stacking);
}

void FrontScreen::hide() {
  if (ui().front_pane == this) ui().front_pane = nullptr;
  Control::hide();
}

bool FrontScreen::click(Point point) {
  Control::click(point);
  return true;
}

}  // namespace tarnwick
