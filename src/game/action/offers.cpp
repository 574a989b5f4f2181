/*
 * Works out which actions a menu can show for an actor and a target. Candidates are made from the
 * standard keys, those for characters and the target's own, then filtered by range, remaining time
 * and each action's validate(). What remains is a mix of ready actions and texts for disabled
 * entries, sorted for display. Items are filtered by their item_action flag instead of by range.
 * WhyNoneOffered() goes over such candidates again to explain an empty result.
 */
#include "game/action/offers.h"

#include <tuple>

#include "game/action/action_registry.h"
#include "game/base/cells.h"
#include "game/character/round.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr std::string_view standard_actions[] = {
    "cast_spell",   "show_inventory", "equip_item", "equip_offhand", "take_all", "take_item", "drop_item",
    "drop",         "give_item",      "move_item",  "open",          "close",    "unlock",    "show_info",
    "hide_info",    "ignite",         "extinguish", "read",          "get_up",   "hide",      "single_attack",
    "power_strike", "flurry",         "charge",     "spin",          "shoot",    "snipe",     "rapid_shots",
    "guard",        "block",          "trip_attack"};

constexpr std::string_view character_actions[] = {"wait", "follow", "order_back", "dismiss", "recruit", "end_combat"};

/// Below this distance no range is tested.
constexpr double within_reach = 2;

std::vector<ActionRef> candidates(Game& game, Entity& actor, Entity& target) {
  std::vector<ActionRef> actions;
  const auto add = [&](const auto& keys) {
    for (const auto& key : keys) actions.push_back(game.actions.make(key, actor.ref(), target));
  };
  add(standard_actions);
  if (target.character) add(character_actions);
  add(target.behaviour().actions);
  return actions;
}

void consider(const ActionRef& action, std::vector<Offer>& offers) {
  // An action there is no time for is dropped without a text, and before validate() is called;
  // WhyNoneOffered() can supply that explanation.
  if (!can_act(action->game(), action->actor(), action->duration())) return;
  const Validity validity = action->validate();
  if (validity.reason()) offers.emplace_back(*validity.reason());
  if (validity.offered()) offers.emplace_back(action);
}

bool only_too_far_for_the_bow(Action& action) {
  // BowShot is an interface apart from Action, so a cross-cast is needed to find out whether this
  // action implements it. The ident test keeps other bow shots from adding the same text.
  auto* shot = dynamic_cast<BowShot*>(&action);
  return shot && action.ident == "shoot" && shot->valid_at_any_distance();
}

std::vector<Offer> in_menu_order(std::vector<Offer> offers) {
  const auto rank = [](const Offer& offer) {
    // Both branches must yield the same tuple type, so Instant merely fills the middle place, and
    // texts end up sorted by their wording.
    if (const auto* text = std::get_if<std::string>(&offer)) return std::tuple{0, Duration::Instant, *text};
    const Action& action = *std::get<ActionRef>(offer);
    // Compared left to right: combos before the rest, then the shorter duration, then the name. Of
    // two plain actions with equal duration, "drop" comes before "take".
    return std::tuple{action.combo ? 1 : 2, action.duration(), action.name};
  };
  return sorted(std::move(offers), [&](const Offer& a, const Offer& b) { return rank(a) < rank(b); });
}

}  // namespace

std::span<const std::string_view> StandardActions() { return standard_actions; }

std::vector<ActionRef> CandidateActions(Game& game, Entity& actor, Entity& target) {
  return candidates(game, actor, target);
}

std::optional<std::string> WhyNoneOffered(const std::vector<ActionRef>& deeds, double distance) {
  const Action* quickest = nullptr;
  bool out_of_reach = false;
  for (const ActionRef& deed : deeds) {
    // Deeds that are invalid in themselves are passed over, so the answer covers obstacles of time
    // and distance alone.
    if (!deed->validate().offered()) continue;
    if (!can_act(deed->game(), deed->actor(), deed->duration())) {
      if (!quickest || deed->duration() < quickest->duration()) quickest = deed.get();
    } else if (deed->range() < distance) {
      out_of_reach = true;
    }
  }
  // Lack of time takes precedence: if one deed is too long and another too far, the player is told
  // about the time.
  if (quickest) return no_time_for(quickest->actor(), quickest->duration());
  if (out_of_reach) return "out of reach";
  return std::nullopt;
}

std::vector<Offer> ValidActions(Game& game, Entity& actor, Entity& target) {
  const double distance = Distance(actor, target);
  std::vector<Offer> offers;
  for (const ActionRef& action : candidates(game, actor, target)) {
    // An action with range 1 is still considered at distance 1.5, but no longer at 2, where the
    // range test applies.
    if (distance < within_reach || action->range() >= distance) {
      consider(action, offers);
    } else if (only_too_far_for_the_bow(*action)) {
      offers.emplace_back("out of bow range");
    }
  }
  return in_menu_order(std::move(offers));
}

std::vector<Offer> ValidItemActions(Game& game, Entity& actor, Entity& item) {
  std::vector<Offer> offers;
  for (const ActionRef& action : candidates(game, actor, item)) {
    if (action->item_action) consider(action, offers);
  }
  return in_menu_order(std::move(offers));
}

void log_standard_actions(Game& game) {
  game.log.line("Standard Actions:");
  int position = 0;
  for (const std::string_view key : standard_actions)
    game.log.line("{} : {}", ++position, game.actions.make(key)->name);
}

}  // namespace tarnwick
