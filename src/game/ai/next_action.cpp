/*
 * Settles what a creature does next. Each call first recomputes the party's morale and may move
 * the creature back to a natural strategy. It then asks the strategy held in `creature.ai` for a
 * decision. A deed is validated and answered, a null deed ends the search, and a `Switch` adopts
 * another strategy and asks again, within a fixed number of rounds.
 */
#include "game/ai/next_action.h"

#include "game/action/action.h"
#include "game/ai/ai.h"
#include "game/ai/strategy.h"
#include "game/character/health.h"
#include "game/character/party.h"
#include "util/dice.h"
#include "util/lists.h"
#include "util/value.h"

namespace tarnwick {
namespace {

// Bounds the loop in `next_action`, since two strategies that hand over to each other would
// otherwise go round forever.
constexpr int most_asks = 6;

// The mean of the member's own spirit and the party's present morale. With health 0.4 and morale
// 0.8 it is 0.6; rage or stoicism counts as full health and makes it 0.9.
double guage_morale(const Entity& member) {
  const bool undaunted = get_rage(member).bonus > 0 || get_stoic(member).bonus > 0;
  return ((undaunted ? 1 : health(member)) + party_of(member).morale) / 2;
}

// Dividing by the original size makes lost members weigh as zeros: two left of four, both at 1,
// give 0.5. The new morale is set after the sum is complete, so all members are gauged against the
// old one.
void update_morale(Party& party) {
  double sum = 0;
  for (const EntityRef& member : party.members) sum += guage_morale(*member);
  party.set_morale(sum / party.original_size.value_or(party.size()));
}

/// Two times in three it falls back on one of its natural strategies.
void drift_to_nature(Game& game, Entity& creature) {
  const AiActor& mind = *creature.ai;
  const auto adopt_natural = [&] { adopt_strategy(game, creature, random_item(game.random, mind.natural_strategies)); };
  if (mind.current_strategy.empty()) adopt_natural();
  // A strategy may be known by name and have no object yet. It is built here because the roll
  // below may leave it alone, and `next_action` dereferences it.
  if (!mind.strategy) adopt_strategy(game, creature, mind.current_strategy);
  if (d3.roll(game.random) < 3) adopt_natural();
}

std::optional<std::string> any_other_strategy(Game& game, const AiActor& mind) {
  // When the current strategy is the only natural one, the choice widens to all strategies. With
  // natural {a}, all {a, b} and a current, the answer is b.
  const bool nature_offers_none = mind.natural_strategies == std::vector{mind.current_strategy};
  const auto others =
      filtered(nature_offers_none ? mind.strategies : mind.natural_strategies,
               [&](const std::string& ident) { return ident != mind.current_strategy && is_strategy(ident); });
  if (others.empty()) return std::nullopt;
  return random_item(game.random, others);
}

void log_request(const AI& ai, const Entity& creature, const Switch& request) {
  if (!ai.logging()) return;
  const AiActor& mind = *creature.ai;
  ai.log("{} trying to switch strategy from {} to {}", creature.name, mind.current_strategy,
         request.to.value_or("nil"));
  ai.log("Natural: {}", Dump(Value::list_of(mind.natural_strategies), {.no_newlines = true}));
  ai.log("All: {}", Dump(Value::list_of(mind.strategies), {.no_newlines = true}));
}

bool switch_strategy(Game& game, Entity& creature, const Switch& request) {
  log_request(game.ai, creature, request);
  // A strategy that the request names is taken as it is; the search for another one runs only when
  // it names none.
  const std::optional<std::string> next = request.to ? request.to : any_other_strategy(game, *creature.ai);
  if (!next) {
    game.ai.log("{} can't switch strategies, they only have one: {}", creature.name, creature.ai->current_strategy);
    return false;
  }
  adopt_strategy(game, creature, *next);
  game.ai.log("{} switched strategies to {}", creature.name, *next);
  return true;
}

/// What the deed's validation answers does not count: only its failing does.
ActionRef confirm(const AI& ai, const Entity& creature, ActionRef deed) {
  try {
    deed->validate();
  } catch (const std::exception& error) {
    ai.log("{} attempted invalid action {}", creature.name, deed->name);
    ai.log("{}", error.what());
    return nullptr;
  }

  if (const EntityRef& target = deed->aim().entity) {
    ai.log("Final action selection is {} targetting {}", deed->name, target->name);
  } else {
    ai.log("Final action selection is {}", deed->name);
  }
  return deed;
}

void log_no_deed(const AI& ai, const Entity& creature, int asks) {
  ai.log("{} couldn't decide on an action.", creature.name);
  // Holds only when the null deed came on the last ask allowed.
  if (asks == most_asks) ai.log("Anti-loop switch flipped.");
  ai.log("No action selected");
}

}  // namespace

ActionRef next_action(Game& game, Entity& creature) {
  require(!creature.ai->strategies.empty(), "Entity has no AI strategies!");
  update_morale(party_of(creature));
  drift_to_nature(game, creature);

  for (int asks = 1; asks <= most_asks; ++asks) {
    // The strategy is fetched anew in each round, because a switch in the round before has
    // replaced it.
    const Decision decision = creature.ai->strategy->next_action();
    if (const ActionRef* deed = std::get_if<ActionRef>(&decision)) {
      // A null deed ends the search at once; only a `Switch` leads to another ask.
      if (*deed) return confirm(game.ai, creature, *deed);
      log_no_deed(game.ai, creature, asks);
      return nullptr;
    }
    // A sixth request still changes the strategy, but the loop then ends without asking the new
    // one.
    if (!switch_strategy(game, creature, std::get<Switch>(decision))) return nullptr;
  }
  game.ai.log("{} couldn't decide on a strategy.", creature.name);
  return nullptr;
}

}  // namespace tarnwick
