/*
 * Places a pack and an equipment grid side by side for one character and passes that character to
 * both. Normally a tap goes to the grid beneath it, but while targeting awaits a screen target the
 * panel takes the tap itself and answers with a point and a cell.
 */
#include "ui/panes/inventory_panel.h"

#include "game/base/entity.h"
#include "ui/input/targeting.h"
#include "ui/panes/equip.h"
#include "ui/ui.h"

namespace tarnwick {

InventoryPanel::InventoryPanel(Ui& ui, Point origin, int width) : Control{ui} {
  container_ = add<Container>(pack_size);
  equip_ = add<Equip>();
  container_->show_menu_modal = equip_->show_menu_modal = true;
  const Size grid = equip_->frame().size();
  // Three equal gaps, counting both grids at the equipment's size. With a width of 200 and grids
  // of 94 the gap is 4, the pack starts at 4 and the equipment at 102.
  const int gap = (width - 2 * grid.w) / 3;
  container_->set_origin({gap, 0});
  equip_->set_origin({width - gap - grid.w, 0});
  set_frame({origin.x, origin.y, width, grid.h});
}

void InventoryPanel::set_character(Entity& character) {
  container_->set_entity(character.ref());
  equip_->set_character(character.ref());
  container_->actor = equip_->actor = character.ref();
}

void InventoryPanel::refresh() {
  container_->selected.reset();
  equip_->selected.reset();
  redraw();
}

std::optional<Point> InventoryPanel::screen_point_of(const Entity& item) const {
  if (const auto location = equip_->location_of(item)) return equip_->middle_on_screen(*location);
  // The item's cell alone proves nothing, as the item may lie somewhere else, so the pack must
  // hold this very item there.
  if (container_->item_at_location(item.cell()).get() == &item) return container_->middle_on_screen(item.cell());
  return std::nullopt;
}

bool InventoryPanel::click(Point point) {
  Targeting& targeting = *ui().targeting;
  if (!targeting.awaits_screen_target()) return Control::click(point);
  const Point cell = container_->location_for_point(to_child(point, *container_));
  const bool in_pack = container_->locations().contains(cell);
  // Inside the pack the answer snaps to the middle of the cell; anywhere else it is the tapped
  // point.
  targeting.give_screen_target({in_pack ? container_->middle_on_screen(cell) : to_screen(point), cell});
  return true;
}

}  // namespace tarnwick
