#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/action/action.h"

namespace tarnwick {

/// A menu entry: the text of a disabled one, or an action ready to be queued.
using Offer = std::variant<std::string, ActionRef>;

/// The keys that every context menu tries.
std::span<const std::string_view> StandardActions();

/// The texts first, then combos, then the other actions from the quickest.
std::vector<Offer> ValidActions(Game& game, Entity& actor, Entity& target);
std::vector<Offer> ValidItemActions(Game& game, Entity& actor, Entity& item);
/// Every deed that ValidActions() tries, valid or not.
std::vector<ActionRef> CandidateActions(Game& game, Entity& actor, Entity& target);

/// Why none of the deeds is offered to an actor that far off although one would be, later or from nearer: the words
/// of the quickest that there is no time left for, else "out of reach". Nothing when none of them would be.
std::optional<std::string> WhyNoneOffered(const std::vector<ActionRef>& deeds, double distance);

/// An action that says so in the menu when only its range is in the way.
class BowShot {
 public:
  virtual ~BowShot() = default;
  virtual bool valid_at_any_distance() = 0;
};

void log_standard_actions(Game& game);

}  // namespace tarnwick
