/*
 * Gives creatures their AI from named sets of strategies. apply_build() looks a name up in the
 * table and passes its lists to build(), which fills in the creature's mind and adopts the
 * starting strategy. A caller can also use build() directly with lists of its own.
 */
#include "game/ai/ai.h"
#include "game/ai/strategy.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

// `natural` must not be empty, since apply_build() takes its first entry as the start. With no
// `allowed`, the natural ones serve, so a brawler has only "fighter01".
struct Build {
  std::string_view name;
  /// It starts with the first of these.
  std::vector<std::string> natural;
  std::vector<std::string> allowed;
  bool mindless = false;
};

const std::vector<Build>& builds() {
  static const std::vector<Build> all{
      {.name = "mindless", .natural = {"mindless"}, .mindless = true},
      {"bomber", {"bomber01"}},
      {"brawler", {"fighter01"}},
      {"soldier", {"fighter01"}, {"fighter01", "ranged01"}},
      {"sniper", {"ranged01"}, {"ranged01", "fighter01"}},
      {"assassin", {"assassin01", "fighter01"}},
      {"wizard", {"mage01"}, {"mage01", "fighter01", "bomber01"}},
      {"battlemage", {"mage01", "fighter01"}, {"mage01", "fighter01", "ranged01", "bomber01"}},
      {"bodyguard", {"guard01"}, {"guard01", "fighter01", "ranged01"}},
      {"dynamic", {"fighter01", "ranged01", "mage01"}},
  };
  return all;
}

}  // namespace

void build(Game& game, Entity& creature, const std::string& start, std::vector<std::string> natural,
           std::vector<std::string> allowed) {
  // Checked before ensure(), so an unknown strategy does not leave a half-made mind behind.
  require(is_strategy(start), fmt::format("no AI strategy '{}'", start));
  AiActor& mind = creature.ai.ensure();
  mind.natural_strategies = natural.empty() ? std::vector{start} : std::move(natural);
  // Relies on the natural strategies set just above, which may themselves have come from `start`.
  mind.strategies = allowed.empty() ? mind.natural_strategies : std::move(allowed);
  adopt_strategy(game, creature, start);
}

void apply_build(Game& game, Entity& creature, std::string_view name) {
  const Build* found = first(builds(), [&](const Build& each) { return each.name == name; });
  require(found, fmt::format("no AI build '{}'", name));
  build(game, creature, found->natural.front(), found->natural, found->allowed);
  if (found->mindless) {
    creature.ai->mindless = true;
    // With the first relay off, did_notice() tells no party mates.
    creature.ai->relay_initial = creature.ai->relay_secondary = false;
  }
}

}  // namespace tarnwick
