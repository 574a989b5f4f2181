/*
 * Maps the idents of strategies to their styles and factories, and puts strategies on creatures.
 * Lookups go through kind_of(), whose null result means an unknown ident: the queries answer with
 * false or nothing, while adopt_strategy() raises an error. The random pickers share one routine
 * and differ in the list they draw from.
 */
#include "game/ai/strategy.h"

#include "game/ai/strategies/strategies.h"
#include "game/base/game.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

struct Kind {
  /// Stands in saved files.
  std::string_view ident;
  Style mode;
  std::shared_ptr<Strategy> (*make)(Game&, Entity&);
};

// Idents must be unique, because the lookup stops at the first match.
constexpr Kind kinds[]{
    {"fighter01", Style::Melee, make_fighter},   {"ranged01", Style::Ranged, make_archer},
    {"mage01", Style::Magic, make_mage},         {"bomber01", Style::Magic, make_bomber},
    {"guard01", Style::Melee, make_bodyguard},   {"mindless", Style::Melee, make_mindless},
    {"assassin01", Style::Melee, make_assassin},
};

const Kind* kind_of(std::string_view ident) {
  return first(kinds, [&](const Kind& kind) { return kind.ident == ident; });
}

std::optional<std::string> random_usable(Game& game, Entity& creature, const std::vector<std::string>& idents) {
  require(!idents.empty(), "Entity has no AI strategies!");
  for (const std::string& ident : shuffled(game.random, idents)) {
    // The current strategy is passed over, so a creature whose list holds nothing else gets no
    // answer. An empty list is an error instead.
    if (ident != creature.ai->current_strategy && can_use_strategy(game, creature, ident)) return ident;
  }
  return std::nullopt;
}

}  // namespace

bool is_strategy(std::string_view ident) { return kind_of(ident) != nullptr; }

std::optional<Style> style_of(const Entity& creature) {
  const Kind* kind = kind_of(creature.ai.view().current_strategy);
  return kind ? std::optional{kind->mode} : std::nullopt;
}

void adopt_strategy(Game& game, Entity& creature, std::string ident) {
  const Kind* kind = kind_of(ident);
  require(kind, "Logic error, no AI strategy selected.");
  creature.ai->strategy = kind->make(game, creature);
  // The ident is moved from last, after the lookup and the factory have succeeded, so a failed
  // lookup leaves the creature's strategy and its name as they were.
  creature.ai->current_strategy = std::move(ident);
}

bool can_use_strategy(Game& game, Entity& creature, std::string_view ident) {
  const Kind* kind = kind_of(ident);
  // Builds a throwaway strategy just to ask whether it validates, so constructors should stay
  // cheap and free of side effects. The list is checked first, which spares building one that is
  // not allowed.
  return kind && has_item(creature.ai->strategies, ident) && kind->make(game, creature)->validate();
}

std::optional<std::string> random_natural_strategy(Game& game, Entity& creature) {
  return random_usable(game, creature, creature.ai->natural_strategies);
}

std::optional<std::string> random_strategy(Game& game, Entity& creature) {
  return random_usable(game, creature, creature.ai->strategies);
}

}  // namespace tarnwick
