/*
 * Shows worn items in a grid of named cells and opens a menu for the one tapped. A single table
 * ties cells to slots and placeholder pictures, and drawing, tapping and looking up an item all go
 * through it, so they agree on what lies where. The left hand is the exception: a weapon held in
 * both hands is drawn there faintly as well, and a tap on it counts as one on the right hand.
 */
#include "ui/panes/equip.h"

#include "game/action/action_registry.h"
#include "game/action/offers.h"
#include "game/base/env.h"
#include "host/host.h"
#include "host/view/sprites.h"
#include "ui/ui.h"
#include "ui/widgets/menu.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

// Locations count from 1, column first: {3, 5} is the last cell of the grid.
struct SlotCell {
  Point location;
  Slot slot;
  const char* placeholder;
};

constexpr Size grid_size{3, 5};
constexpr Point right_hand{1, 3};
constexpr Point left_hand{3, 3};

// Fourteen of the fifteen cells have a slot. The cell {1, 1} has none, so item_at_location() gives
// null for it.
constexpr SlotCell slot_cells[] = {
    {{2, 1}, Slot::Head, "cap"},      {{3, 1}, Slot::Light, "lanterngrey"},
    {{1, 2}, Slot::Robe, "robe"},     {{2, 2}, Slot::Necklace, "necklace"},
    {{3, 2}, Slot::Cloak, "cloak"},   {right_hand, Slot::HandRight, "weapon"},
    {{2, 3}, Slot::Body, "armor"},    {left_hand, Slot::HandLeft, "shield"},
    {{1, 4}, Slot::Ranged, "bow"},    {{2, 4}, Slot::Belt, "belt"},
    {{3, 4}, Slot::Gloves, "gloves"}, {{1, 5}, Slot::RingRight, "ring"},
    {{2, 5}, Slot::Boots, "boots"},   {{3, 5}, Slot::RingLeft, "ring"},
};

// Lists taking the item off first, then the item's other actions, leaving out those already in the
// list.
std::vector<Offer> worn_item_offers(Game& game, Entity& actor, Entity& item) {
  std::vector<Offer> offers;
  const ActionRef unequip = game.actions.make("unequip_item", actor.ref(), item);
  const Validity validity = unequip->validate();
  unequip->name = "unequip";
  if (validity.offered()) offers.emplace_back(unequip);
  // Asked apart from offered(), so a reason is listed whether or not the action itself is.
  if (validity.reason()) offers.emplace_back(*validity.reason());
  for (const Offer& offer : ValidItemActions(game, actor, item)) {
    if (!has_item(offers, offer)) offers.push_back(offer);
  }
  return offers;
}

}  // namespace

Equip::Equip(Ui& ui) : CellGrid{ui, grid_size} {}

void Equip::set_character(EntityRef character) {
  character_ = std::move(character);
  selected.reset();
  redraw();
}

// Light is kept in a field of its own, not among the equip slots, so lookups should come through
// here. Without a character the result is null.
EntityRef Equip::worn(Slot slot) const {
  if (!character_) return nullptr;
  const Character& record = character_->character.view();
  return slot == Slot::Light ? record.light_item : record.equip[slot];
}

// True only with an empty left hand. A halfling with a OneHanded weapon qualifies, but no longer
// does once a shield is in the left hand; for other races the weapon has to be TwoHanded.
bool Equip::holds_with_both_hands() const {
  const EntityRef weapon = worn(Slot::HandRight);
  if (!weapon || worn(Slot::HandLeft)) return false;
  const auto category = weapon->item.view().category;
  return category == Category::TwoHanded || (category == Category::OneHanded && character_->race == "halfling");
}

EntityRef Equip::item_at_location(Point location) const {
  for (const SlotCell& cell : slot_cells) {
    if (cell.location == location) return worn(cell.slot);
  }
  return nullptr;
}

// Compares identity, not likeness, so a second item of the same kind elsewhere is not mistaken for
// the worn one.
std::optional<Point> Equip::location_of(const Entity& item) const {
  for (const SlotCell& cell : slot_cells) {
    if (worn(cell.slot).get() == &item) return cell.location;
  }
  return std::nullopt;
}

void Equip::draw(Drawing& drawing) {
  CellGrid::draw(drawing);
  for (const auto& [location, slot, placeholder] : slot_cells) {
    const Rect cell = cell_rect(location);
    if (const EntityRef item = worn(slot)) {
      // The item really in the slot wins, then the faint copy of a weapon held in both hands, and
      // last the placeholder. The outline of the selection is drawn after the cells so that none
      // covers it.
      draw_item(drawing, *item, cell);
    } else if (location == left_hand && holds_with_both_hands()) {
      drawing.entity(*worn(Slot::HandRight), RectInset(cell, 1, 1), {.opacity = 0.55});
    } else {
      drawing.sprite(host().sprites.image("equip/", placeholder), RectInset(cell, 3, 3), {.opacity = 0.85});
    }
  }
  if (selected) drawing.outline(cell_rect(*selected), palette::text);
}

bool Equip::click(Point point) {
  Point location = location_for_point(point);
  // A tap outside the cells is still taken, but leaves the selection and the menu as they were.
  if (!locations().contains(location)) return true;
  // Moves the selection to the weapon itself, since the left slot is empty and would otherwise
  // just close the menu.
  if (location == left_hand && holds_with_both_hands()) location = right_hand;
  selected = location;
  redraw();

  if (const EntityRef item = item_at_location(location)) {
    prepare_menu(*item);
    // The menu is filled before it opens, and placed one cell right and down of the item: for {1,
    // 3} at the place of {2, 4}, which keeps the item in view.
    open_item_menu(ui(), *item, screen_for_location(location + Point{1, 1}), show_menu_modal);
  } else {
    ui().submenu->hide();
  }
  return true;
}

void Equip::prepare_menu(Entity& item) {
  describe_in_item_menu(ui(), item);
  // The actor set from outside goes before the current one. With neither, the menu has the
  // description and no offers.
  const EntityRef user = actor ? actor : game().env.actor;
  if (!user) return;
  for (const Offer& offer : worn_item_offers(game(), *user, item)) ui().submenu->insert_offer(offer);
}

}  // namespace tarnwick
