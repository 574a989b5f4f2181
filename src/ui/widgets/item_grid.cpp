/*
 * Draws grids of item pictures and opens the item menu for a pressed item. CellGrid turns points
 * into cells and back, and the other grids draw over its ground. Container reads its entity's
 * inventory afresh at each draw and press, so it keeps no copy that could fall behind. A press on
 * an item fills the shared `ui.submenu`, then open_item_menu() places and shows it; the filling
 * must come first, because the menu measures its entries when shown.
 */
#include "ui/widgets/item_grid.h"

#include <algorithm>

#include "game/action/offers.h"
#include "game/base/entity_info.h"
#include "game/base/env.h"
#include "game/character/containers.h"
#include "game/character/party.h"
#include "game/entities/item_info.h"
#include "host/host.h"
#include "host/panels/drawing.h"
#include "host/view/sprites.h"
#include "ui/ui.h"
#include "ui/widgets/menu.h"
#include "util/lists.h"
#include "util/numbers.h"

namespace tarnwick {
namespace {

/// A number or a bonus over a picture, its line standing with its middle at `at`.
void draw_badge(Drawing& drawing, const std::string& text, Point at, Align align, Color color = palette::text) {
  constexpr int height = 13;
  drawing.text(text, {at.x, at.y - height / 2, 0, height}, {.color = color, .align = align, .halo = palette::black});
}

std::string description_of(const Game& game, const Entity& item) {
  const std::string summary = short_info(game, item).value_or("");
  const Item& fields = item.item.view();
  // ItemInfo is asked only if the item has modifiers, immunities or granted powers; the line break
  // below needs both parts to have text.
  const std::string abilities =
      fields.mods || fields.immune || !fields.granted_powers.empty() ? ItemInfo(game, item) : "";
  return summary + (summary.empty() || abilities.empty() ? "" : "\n") + abilities;
}

}  // namespace

CellGrid::CellGrid(Ui& ui, Size cells) : Control{ui} { set_grid_size(cells); }

void CellGrid::set_grid_size(Size cells) {
  size_ = cells;
  set_size({cells.w * item_size + 2 * border, cells.h * item_size + 2 * border});
}

Point CellGrid::location_for_point(Point point) const {
  // Rounds down, so that a point on the left border falls outside: x = 1 gives floor(-1 / 36) + 1
  // = 0, where plain division would give cell 1. x = 2 to 37 is cell 1, and 38 begins cell 2.
  return {floor_div(point.x - border, item_size) + 1, floor_div(point.y - border, item_size) + 1};
}

Point CellGrid::screen_for_location(Point location) const {
  // cell_rect() answers in the parent's coordinates, so the grid's own origin is taken off before
  // the conversion.
  return to_screen(cell_rect(location).origin() - frame().origin());
}

Point CellGrid::middle_on_screen(Point location) const {
  return screen_for_location(location) + Point{item_size / 2, item_size / 2};
}

Rect CellGrid::cell_rect(Point location) const {
  return Rect{border, border, item_size, item_size}.moved(frame().origin() + (location - Point{1, 1}) * item_size);
}

void CellGrid::draw(Drawing& drawing) {
  drawing.fill(frame(), palette::black);
  drawing.outline(frame(), palette::white);
}

void draw_item(Drawing& drawing, const Entity& item, Rect cell) {
  drawing.entity(item, RectInset(cell, 1, 1));
  const Point middle = MiddleOfRect(cell);
  const std::string& name = item.name;
  if (item.item.view().stack > 1) {
    draw_badge(drawing, std::to_string(*item.item->stack), middle + Point{-5, 5}, Align::Right);
  } else if (name.size() >= 2 && name[name.size() - 2] == '+') {
    // Reached only if the last character but one is a plus: "sword +1" gives " +1", while a bare
    // "+1" is too short for three characters and is used whole.
    draw_badge(drawing, name.substr(name.size() < 3 ? 0 : name.size() - 3), middle + Point{0, 10}, Align::Right);
  }
}

void Container::set_entity(EntityRef container) {
  entity_ = std::move(container);
  // A selected cell means nothing in another entity's grid. A null entity leaves the grid's size
  // as it was.
  selected.reset();
  if (entity_) set_grid_size(entity_->container->space);
}

EntityRef Container::item_at_location(Point location) const {
  if (!entity_) return nullptr;
  const EntityRef* item =
      first(entity_->container->inventory, [&](const EntityRef& each) { return each->cell() == location; });
  return item ? *item : nullptr;
}

void Container::place_strays() {
  std::erase_if(reported_full_, [](const std::weak_ptr<Entity>& item) { return item.expired(); });
  for (const EntityRef& item : entity_->container->inventory) {
    if (item->cell().x >= 1 && item->cell().y >= 1) continue;
    const auto spot = ContainerFreeSpot(*entity_);
    // Without a free spot the item gets (-1, -1), which still counts as a stray, so each later
    // draw tries again and places it once there is room.
    item->set_cell(spot.value_or(Point{-1, -1}));
    if (spot) continue;
    // Said once: the grid is drawn again and again while it stays on screen.
    const auto same = [&](const std::weak_ptr<Entity>& reported) { return reported.lock() == item; };
    if (std::none_of(reported_full_.begin(), reported_full_.end(), same)) {
      game().log.line("ERROR: Container is full!");
      reported_full_.push_back(item);
    }
  }
}

void Container::draw(Drawing& drawing) {
  CellGrid::draw(drawing);
  if (!entity_) return;
  // Comes before the loop, so that an item placed now is drawn in this same pass. Those that found
  // no room lie outside locations() and are skipped.
  place_strays();
  for (const EntityRef& item : entity_->container->inventory) {
    if (locations().contains(item->cell())) draw_item(drawing, *item, cell_rect(item->cell()));
  }
  if (selected) drawing.outline(cell_rect(*selected), palette::text);
}

bool Container::click(Point point) {
  const Point location = location_for_point(point);
  if (locked || !locations().contains(location)) return true;
  // An empty cell can be selected too; the press then closes any open item menu.
  selected = location;
  redraw();

  const EntityRef item = item_at_location(location);
  if (!item) {
    ui().submenu->hide();
    return true;
  }
  if (preparefunc) {
    // Unlike prepare_menu(), this path does not empty the menu first, so the function must do that
    // itself if old entries are not to stay.
    preparefunc(*item);
  } else {
    prepare_menu(ui(), *item, actor);
  }
  // The top left corner of the next cell down and right is the bottom right corner of the pressed
  // one, so the menu leaves the item in view.
  open_item_menu(ui(), *item, screen_for_location(location + Point{1, 1}), show_menu_modal);
  return true;
}

void describe_in_item_menu(Ui& ui, Entity& item) {
  Menu& menu = *ui.submenu;
  menu.remove_all_children();
  // The callback holds a reference of its own, so the item lives at least as long as the entry
  // that describes it.
  menu.insert_help_only(item.name, [&ui, item = item.ref()] { ShowInfo(ui, *item); });
  if (item.name == "keyring") menu.insert_catalog();
  menu.insert_text(description_of(ui.game, item));
}

void prepare_menu(Ui& ui, Entity& item, EntityRef actor) {
  describe_in_item_menu(ui, item);
  if (!actor) actor = ui.game.env.actor;
  // With nobody to act, the menu keeps just the name and description.
  if (!actor) return;
  for (const Offer& offer : ValidItemActions(ui.game, *actor, item)) ui.submenu->insert_offer(offer);
}

void open_item_menu(Ui& ui, Entity& item, Point origin, bool modal) {
  // The origin and entity are set before show(), which places the menu at the one and outlines the
  // other.
  ui.submenu->origin = origin;
  ui.submenu->set_entity(item.ref());
  ui.submenu->show();
  if (modal) ui.submenu->set_modal();
}

void Collection::draw(Drawing& drawing) {
  CellGrid::draw(drawing);
  auto entry = items.begin();
  for (const Point location : locations()) {
    // Items fill the cells in the order of locations(); those beyond the last cell are not drawn.
    if (entry == items.end()) break;
    const auto& [picture, count, color] = *entry++;
    const Rect cell = cell_rect(location);
    drawing.sprite(count > 0 ? picture : host().sprites.greyed(picture), RectInset(cell, 1, 1));
    const Point quarter{cell.right() - item_size / 4, cell.bottom() - item_size / 4};
    draw_badge(drawing, std::to_string(count), quarter, Align::Center, count > 0 ? color : palette::grey);
  }
}

void Catalog::draw(Drawing& drawing) {
  CellGrid::draw(drawing);
  const Party& party = game().main_party;
  // A key counts as unused while its code is absent from the party's history. Of three alike with
  // one code used, the badge says 2; with one or none left there is no badge, but the picture
  // stays.
  const auto unused = [&](const EntityRef& key) { return !has_item(party.key_history, key->lock.view().keycode); };
  auto location = locations().begin();
  for (const auto& [ident, keys] : bin_by(party.keys, [](const EntityRef& key) { return key->ident; })) {
    const Rect cell = cell_rect(*location);
    drawing.entity(*keys.front(), RectInset(cell, 1, 1));
    if (const int count = count_where(keys, unused); count > 1) {
      draw_badge(drawing, std::to_string(count), MiddleOfRect(cell) + Point{-5, 5}, Align::Right);
    }
    ++location;
  }
}

}  // namespace tarnwick
