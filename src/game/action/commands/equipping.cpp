/*
 * Moves items between the actor's pack and its equipment slots. Equip uses the slot that the item
 * names, EquipOffhand puts a light weapon into the other hand, and Unequip sends a worn item to
 * the pack or, when that is full, to a cell the player picks. A weapon can push others out of the
 * hands, so the checks look at those too, for curses and for space in the pack. Both equipping
 * actions validate again when performed, because the pack or the hands may have changed since the
 * offer.
 */
#include "game/action/action_registry.h"
#include "game/action/commands/commands.h"
#include "game/action/commands/item_handling.h"
#include "game/base/feedback.h"
#include "game/base/frontend.h"
#include "game/character/containers.h"
#include "game/character/equipment.h"
#include "host/map/map.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr auto no_space_text = "not enough space to unequip";

const EntityRef& worn(const Entity& character, Slot slot) { return character.character->equip[slot]; }
bool is_cursed(const EntityRef& item) { return item && item->item->cursed; }
bool is_two_handed(const EntityRef& weapon) { return weapon && weapon->item->category == Category::TwoHanded; }
bool is_halfling(const Entity& character) { return character.race == "halfling"; }

// For a halfling a one-handed weapon fills both hands, so the same sword empties a halfling's left
// hand but nobody else's.
bool takes_both_hands(const Entity& character, const Item& item) {
  return item.category == Category::TwoHanded || (item.category == Category::OneHanded && is_halfling(character));
}

// Compares by the name of the slot or category, so no_equip has to hold the same spelling that
// name_of() gives. An unset kind bars nothing.
template <class Kind>
bool is_barred(const Entity& character, std::optional<Kind> kind) {
  return kind && character.character->no_equip.contains(std::string{name_of(*kind)});
}

void empty_hand(Game& game, Entity& character, Slot hand) {
  // The reference is copied because worn() points into the equipment, which delivering the item
  // changes.
  if (const EntityRef held = worn(character, hand)) deliver(game, *held, character.ref(), character.cell());
}

void finish_equipping(Game& game) {
  game.frontend().refresh_character_pane();
  play_sound(game, "putdown");
}

class Equip : public Action {
 public:
  explicit Equip(Game& game)
      : Action{game, {.name = "equip", .ident = "equip_item", .item_action = true, .help_topic = "equip"}} {}

  Duration duration() const override {
    // Without a target the slot stays unset, which leads to the long duration.
    const auto slot = aim().entity ? target().item.view().slot : std::nullopt;
    return slot == Slot::HandLeft || slot == Slot::HandRight || slot == Slot::Ranged ? Duration::Partial
                                                                                     : Duration::Long;
  }

  Validity validate() override {
    const Entity& wearer = actor();
    if (!holds(wearer, target())) return false;
    const Item& item = *target().item;
    const bool too_large = item.category == Category::TwoHanded && is_halfling(wearer);
    if (too_large || is_barred(wearer, item.slot) || is_barred(wearer, item.category)) return "can't wield";
    if (!item.slot) return false;

    // Set only when something in the left hand has to make way. Otherwise it is null, and both the
    // curse check and the space check pass over it.
    const EntityRef displaced_left = takes_both_hands(wearer, item) ? worn(wearer, Slot::HandLeft) : nullptr;
    if (is_cursed(worn(wearer, *item.slot)) || is_cursed(displaced_left)) return cursed_text;
    // A two-hander sits in the right slot only, so the left one can look empty while that hand is
    // in use.
    if (item.slot == Slot::HandLeft && is_two_handed(worn(wearer, Slot::HandRight))) return "holding two handed weapon";
    // perform() empties the left hand while the new weapon is still in the pack, so a cell must be
    // free beforehand.
    if (displaced_left && ContainerSpace(wearer) < 1) return no_space_text;
    return true;
  }

  Outcome perform() override {
    if (!validate().offered()) return cancel;
    const Item& item = *target().item;
    if (takes_both_hands(actor(), item)) empty_hand(game(), actor(), Slot::HandLeft);
    equip_item(game(), actor(), target().ref());
    finish_equipping(game());
    return item.slot == Slot::Light ? hidemain : hide;
  }
};

class EquipOffhand : public Action {
 public:
  explicit EquipOffhand(Game& game)
      : Action{game,
               {.name = "equip offhand",
                .ident = "equip_offhand",
                .dur = Duration::Partial,
                .item_action = true,
                .help_topic = "equip_offhand"}} {}

  Validity validate() override {
    const Entity& wearer = actor();
    const Item& item = target().item.view();
    const EntityRef& right = worn(wearer, Slot::HandRight);
    const EntityRef& left = worn(wearer, Slot::HandLeft);
    // There must already be something in the right hand, and the item must be a light weapon that
    // would normally go there.
    if (!right || !holds(wearer, target()) || item.category != Category::Light || item.slot != Slot::HandRight)
      return false;
    if (is_barred(wearer, item.slot)) return false;
    // Pushing a two-hander off would take off a cursed one as well.
    if (is_cursed(left) || (is_two_handed(right) && is_cursed(right))) return cursed_text;
    // Two items come off here, and the cell that the new weapon leaves can take only one of them.
    // With a full pack a lone two-hander can therefore be replaced, but not a two-hander together
    // with something in the left hand.
    if (left && is_two_handed(right) && ContainerSpace(wearer) < 1) return no_space_text;
    return true;
  }

  Outcome perform() override {
    if (!validate().offered()) return cancel;
    // A two-hander goes to the first free cell; in a full pack, to the cell that the new weapon leaves.
    if (ContainerSpace(actor()) > 0 && is_two_handed(worn(actor(), Slot::HandRight))) {
      empty_hand(game(), actor(), Slot::HandRight);
    }
    // The item's slot still names the right hand, so the flag that marks it for the other one has
    // to be set before equip_item().
    target().item->offhand = true;
    equip_item(game(), actor(), target().ref());
    // True only if the pack was full above; the new weapon has left its cell by now.
    if (is_two_handed(worn(actor(), Slot::HandRight))) empty_hand(game(), actor(), Slot::HandRight);
    finish_equipping(game());
    return hide;
  }
};

class Unequip : public Action {
 public:
  explicit Unequip(Game& game)
      : Action{game,
               {.name = "unequip",
                .ident = "unequip_item",
                .dur = Duration::Free,
                .item_action = true,
                .help_topic = "unequip"}} {}

  Validity validate() override {
    if (!wears(actor(), target())) return false;
    if (target().item->cursed) return cursed_text;
    const auto is_clear = [&](Point offset) {
      const Point cell = actor().cell() + offset;
      return game().map.has_ground(cell) && !has_loose_item(game(), cell);
    };
    // One free place is enough, in the pack, underfoot or a side step away. perform() prefers the
    // pack and asks for a cell only when that is full.
    return ContainerSpace(actor()) > 0 || is_clear({0, 0}) || any_of(side_steps, is_clear);
  }

  Outcome perform() override {
    if (!wears(actor(), target())) return report_nothing_worn();
    if (ContainerSpace(actor()) > 0) {
      deliver(game(), target(), actor_ref(), actor().cell());
      play_sound(game(), "bag");
    } else {
      set_aside();
    }
    game().frontend().refresh_character_pane();
    return hide;
  }

 private:
  // The slot may be unset, in which case the log shows a question mark in its place.
  Outcome report_nothing_worn() {
    const auto slot = target().item.view().slot;
    game().log.line("Actions.unequip_item failed to unequip item at slot {} for actor with name {}",
                    slot ? name_of(*slot) : "?", actor().name);
    return show(target());
  }

  void set_aside() {
    const auto cell = ask_for_cell(game(), "inventory full, select drop location\n      @(tap here to cancel)@");
    // The item may have come off while the player was choosing. On a cancel it simply stays worn.
    if (!cell || !wears(actor(), target())) return;
    if (has_loose_item(game(), *cell)) return refuse_cell(game(), actor());
    const std::vector<EntityRef> containers = containers_at(game(), *cell, target());
    toss(*this, target(), *cell, done);
    deliver(game(), target(), containers.empty() ? nullptr : containers.back(), *cell);
    play_sound(game(), "putdown");
  }
};

}  // namespace

void add_equipping(Game& game) {
  game.actions.add<Equip>("equip_item");
  game.actions.add<EquipOffhand>("equip_offhand");
  game.actions.add<Unequip>("unequip_item");
}

}  // namespace tarnwick
