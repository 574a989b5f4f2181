#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "game/base/entity.h"

namespace tarnwick {

enum class Style { Melee, Ranged, Magic };

/// A request for another strategy: the one named, or else any.
struct Switch {
  std::optional<std::string> to;
};

/// The deed is null when there is nothing to do.
using Decision = std::variant<ActionRef, Switch>;

/// One creature's way of choosing its deeds. It is replaced at most choices, and what it remembers goes with it.
class Strategy {
 public:
  Strategy(Game& game, Entity& actor) : game_{game}, actor_{actor} {}
  virtual ~Strategy() = default;

  /// Whether the actor has what it takes.
  virtual bool validate() const { return true; }
  virtual Decision next_action() = 0;

 protected:
  Game& game() const { return game_; }
  Entity& actor() const { return actor_; }

 private:
  Game& game_;
  Entity& actor_;
};

bool is_strategy(std::string_view ident);
/// Of its current strategy; nothing for one that has no AI.
std::optional<Style> style_of(const Entity& creature);

/// Gives the creature a fresh strategy. An unknown ident is an Error.
void adopt_strategy(Game& game, Entity& creature, std::string ident);

/// Whether the strategy is allowed to the creature, and it has what that takes.
bool can_use_strategy(Game& game, Entity& creature, std::string_view ident);
/// Another one than its current that it can use: of its natural strategies, or of all that it is allowed.
std::optional<std::string> random_natural_strategy(Game& game, Entity& creature);
std::optional<std::string> random_strategy(Game& game, Entity& creature);

}  // namespace tarnwick
