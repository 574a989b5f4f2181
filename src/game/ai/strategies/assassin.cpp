/*
 * Hunts the enemy with the fewest current hit points. Beside it the creature attacks; otherwise it
 * moves to a free cell around it, the darkest first, and when no such move is found it acts as a
 * fighter.
 */
#include "game/ai/melee_choice.h"
#include "game/ai/queries.h"
#include "game/ai/strategies/strategies.h"
#include "game/ai/tactical_movement.h"
#include "game/character/map_checks.h"

namespace tarnwick {
namespace {

/// Goes for the enemy that is nearest to death, from its darkest side.
class Assassin : public Strategy {
 public:
  using Strategy::Strategy;

  Decision next_action() override {
    const auto foes = sorted_by(enemies(actor()), [](const EntityRef& foe) { return foe->character->hp.current; });
    if (foes.empty()) return nullptr;
    Entity& mark = *foes.front();
    if (is_next_to(mark.cell(), actor().cell())) return melee_attack(game(), actor(), mark);
    if (ActionRef move = stalk(mark)) return move;
    // Borrows a single decision from a new fighter. Unless that is a `Switch`, the creature
    // remains an assassin.
    return make_fighter(game(), actor())->next_action();
  }

 private:
  ActionRef stalk(const Entity& mark) {
    // Takes in the diagonal neighbours but no cell two steps away.
    constexpr double one_step = 1.5;
    const auto darkest_first =
        sorted_by(cells_in_sight(game(), mark.cell(), one_step), [](const SeenCell& seen) { return seen.light; });
    // A cell that is taken or yields no movement is skipped for the next darkest.
    return first_action(cells_of(darkest_first), [&](Point cell) {
      return is_free(game(), cell) ? movement_towards(game(), actor(), cell) : nullptr;
    });
  }
};

}  // namespace

std::shared_ptr<Strategy> make_assassin(Game& game, Entity& actor) { return std::make_shared<Assassin>(game, actor); }

}  // namespace tarnwick
