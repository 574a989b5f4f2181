#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/action/action.h"

namespace tarnwick {

// The steps that the item commands share. They ask where an item is to go before they move it, so that a cancel, a
// refusal or a save in between finds it where it was.

inline constexpr double item_flight_speed = 3;
inline constexpr auto cursed_text = "can't unequip cursed item";
inline constexpr auto select_a_character = " select a character\n@(tap here to cancel)@";

inline bool holds(const Entity& holder, const Entity& item) { return item.holder().get() == &holder; }
inline bool wears(const Entity& wearer, const Entity& item) { return item.wielder().get() == &wearer; }
inline bool carries(const Entity& owner, const Entity& item) { return holds(owner, item) || wears(owner, item); }
inline bool is_bound_by_curse(const Entity& wearer, const Entity& item) {
  return wears(wearer, item) && item.item->cursed;
}
/// False once it is used up or has merged into another stack.
inline bool is_somewhere(const Entity& item) { return item.holder() || item.wielder() || item.on_map(); }

/// Where it lies, or where whoever has it stands.
Point map_cell_of(const Entity& item);

/// Takes it out of its holder, off its wearer or off the map.
void detach(Game& game, Entity& item);
/// Uses one unit of a stack, which is gone with its last.
void use_one(Game& game, Entity& stack);

bool has_loose_item(const Game& game, Point cell);
/// Those on the cell that have room for the item, from the top layer down.
std::vector<EntityRef> containers_at(const Game& game, Point cell, const Entity& item);
/// Moves the item into the container or, when there is none or it is full, onto the cell.
void deliver(Game& game, Entity& item, const EntityRef& container, Point cell);

/// For while an item is in the air: no other deed can begin and fill the place that it is flying to.
void pause_locked(Action& action, const Outcome& directive);
/// Shows the item flying from the action's actor to the cell.
void toss(Action& action, const Entity& item, Point cell, const Outcome& directive);
/// Tells the actor that the cell it chose is taken.
void refuse_cell(Game& game, const Entity& actor);

std::optional<Point> ask_for_cell(Game& game, std::string prompt);
/// Shows or hides the members' health meters. In a fight they stay shown.
void show_party_health(Game& game, bool shown);
/// Answers whether it was open.
bool close_character_pane(Game& game);

}  // namespace tarnwick
