/*
 * Strikes a victim with several bolts, each of which also jumps to at most two of its mates. The
 * chain is chosen once, before the first bolt, so later bolts jump to the same mates. All hits,
 * direct or jumping, go through one method that skips whoever can no longer be harmed.
 */
#include "game/base/cells.h"
#include "game/character/health.h"
#include "game/magic/spell_effects.h"
#include "game/magic/spells/spells.h"
#include "util/dice.h"
#include "util/numbers.h"

namespace tarnwick {
namespace {

/// One for each mate that the lightning may jump to.
constexpr std::array jump_dice{d4, d3};

/// The victim's nearest mates, for as long as each is within reach of the one before.
std::vector<EntityRef> jump_targets(Entity& victim, int reach) {
  std::vector<EntityRef> chain;
  for (const EntityRef& mate : mates_by_distance(victim)) {
    // The size test keeps the chain no longer than the dice, which perform() indexes by jump. The
    // first mate out of reach ends the chain; later ones are not tried.
    if (chain.size() == jump_dice.size() || Distance(chain.empty() ? victim : *chain.back(), *mate) > reach) break;
    chain.push_back(mate);
  }
  return chain;
}

class ChainBolt : public Cast {
 public:
  using Cast::Cast;

  // Asks for the power under the ident of the plain bolt, not under this spell's own.
  int power() const override { return power_with("bolt"); }

  Outcome perform() override {
    const EntityRef victim = choose_victim();
    if (!victim) return cancel;

    // Serves both as damage bonus and as reach of a jump. At power 4 there are 2 bolts, the victim
    // takes d6 + 3, and mates within 3 cells take d4 + 3 and d3 + 3.
    const int bonus = power() - 1;
    const std::vector<EntityRef> chain = jump_targets(*victim, bonus);
    for (int bolts = floor_div(power(), 2); bolts > 0 && can_be_harmed(*victim); --bolts) {
      strike(actor(), *victim, d6, bonus);
      // Every jump is drawn from the victim, though reach was measured from link to link.
      for (std::size_t jump = 0; jump < chain.size(); ++jump) strike(*victim, *chain[jump], jump_dice[jump], bonus);
    }
    provoke(*victim);
    return complete();
  }

 private:
  void strike(const Entity& from, Entity& victim, Die die, int bonus) const {
    if (!can_be_harmed(victim)) return;
    shoot_bolt(game(), MissileKind::BoltLightning, "bolt", from.cell(), victim.cell());
    hurt(victim, die.roll(game().random) + bonus, Effect::Electricity);
  }
};

}  // namespace

void add_chain_bolt(Game& game) {
  add_spell<ChainBolt>(game, {.ident = "bolt_2",
                              .name = "bolt+",
                              .level = 2,
                              .max_ranks = 3,
                              .ingredients = {{Flavor::Blue, 2}, {Flavor::Red, 2}},
                              .sprite = "lightning",
                              .long_info = HelpInfo("bolt2"),
                              .range = long_range,
                              .book = Tome{"chainbolt01", "Tome of Bolt+", "common", "magicbook03"}});
}

}  // namespace tarnwick
