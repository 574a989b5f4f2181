/*
 * Centres a leather panel of the touch panes' size on the screen and puts one inventory in it, to
 * which set_character passes the character on.
 */
#include "ui/screens/barter_screen.h"

#include "host/host.h"
#include "host/panels/drawing.h"
#include "host/panels/panels.h"
#include "ui/panes/inventory_panel.h"
#include "ui/panes/touch_ui.h"

namespace tarnwick {
namespace {

constexpr Size size = TouchUI::pane_size;
constexpr int margin = Drawing::leather_margin;

}  // namespace

BarterScreen::BarterScreen(Ui& ui) : Control{ui} {
  const Rect screen = host().panels.screen_rect();
  set_frame({screen.x + (screen.w - size.w) / 2, screen.y + (screen.h - size.h) / 2, size.w, size.h});
  // The margin comes off the width twice, once for each side, so the inventory stays within the
  // border.
  inventory_ = add<InventoryPanel>(Point{margin, margin}, size.w - 2 * margin);
}

void BarterScreen::set_character(Entity& character) { inventory_->set_character(character); }

void BarterScreen::draw(Drawing& drawing) { drawing.leather(frame()); }

}  // namespace tarnwick
