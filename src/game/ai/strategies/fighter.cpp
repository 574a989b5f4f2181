/*
 * Picks one deed at a time for a creature that fights hand to hand. A dice roll may first hand
 * over to another natural strategy; otherwise a target is chosen, and the creature attacks it when
 * beside it or approaches it when not. The approach falls back in stages, from a free cell beside
 * the target to a blow at someone nearer, a change of strategy and at last a partial advance. Dice
 * are rolled inside short-circuited conditions, so reordering those also changes how many random
 * numbers are drawn.
 */
#include "game/action/action_registry.h"
#include "game/ai/affinity.h"
#include "game/ai/melee_choice.h"
#include "game/ai/queries.h"
#include "game/ai/strategies/strategies.h"
#include "game/ai/tactical_movement.h"
#include "game/base/cells.h"
#include "game/character/attributes.h"
#include "game/character/map_checks.h"
#include "game/character/party.h"
#include "game/character/round.h"
#include "util/dice.h"

namespace tarnwick {
namespace {

/// Walks up to the enemy that it hates most for its distance, and attacks.
class Fighter : public Strategy {
 public:
  using Strategy::Strategy;

  Decision next_action() override {
    const std::vector<EntityRef> adjacent = adjacent_enemies(game(), actor());
    // With nobody adjacent the chance to switch is 1/2 + 1/2 * 1/6 = 7/12; with an enemy adjacent
    // it is 1/6. When no other natural strategy is usable, the turn goes on as normal.
    if ((adjacent.empty() && d2.roll(game().random) == 1) || d6.roll(game().random) == 1) {
      if (auto other = random_natural_strategy(game(), actor())) return Switch{std::move(other)};
    }

    const EntityRef target = primary_target();
    if (!target) return nullptr;
    if (is_next_to(target->cell(), actor().cell())) return attack(*target, length(adjacent));
    return approach(*target, adjacent);
  }

 private:
  EntityRef primary_target() const {
    // The lowest sum comes first, and hatred is negative affinity. A foe at distance 4 with
    // affinity -30 scores 12 - 10 = 2 and goes ahead of one at distance 2 with affinity -6, which
    // scores 6 - 2 = 4.
    const auto foes = sorted_by(enemies(actor()), [&](const EntityRef& foe) {
      return 3 * Distance(*foe, actor()) + affinity(actor(), *foe) / 3;
    });
    return foes.empty() ? nullptr : foes.front();
  }

  Decision approach(const Entity& target, const std::vector<EntityRef>& adjacent) {
    constexpr int dashes_tried = 4;
    const std::vector<Point> beside = cells_beside(game(), target, actor());
    // Covers two moves' worth of cells, ordered by how close they bring the actor to the target,
    // so both filters below work on the same list.
    const auto reach = sorted_by(cells_in_range(game(), actor().cell(), 2 * speed(actor()), &actor()),
                                 [&](const ReachedCell& each) { return Distance(each.cell, target.cell()); });
    const auto is_beside = [&](const ReachedCell& each) { return has_item(beside, each.cell); };
    const auto is_occupied = [&](const ReachedCell& each) {
      return standing_creature_at(game(), each.cell) != nullptr;
    };

    // The key is a bool and false sorts before true, so empty cells are tried before those where a
    // swap would be needed.
    if (ActionRef move = move_to_first(sorted_by(filtered(reach, is_beside), is_occupied))) return move;
    // The target is out of reach, but someone else is within it, so the turn goes to a random
    // neighbour.
    if (!adjacent.empty()) return attack(*random_item(game().random, adjacent), length(adjacent));
    if (auto other = random_natural_strategy(game(), actor())) return Switch{std::move(other)};
    if (auto other = random_strategy(game(), actor())) return Switch{std::move(other)};

    // Cells beside the target have already failed above. Trying at most four of the rest bounds
    // the number of path searches in a crowded place.
    std::vector<ReachedCell> nearest = filtered(reach, std::not_fn(is_beside));
    if (length(nearest) > dashes_tried) nearest.resize(dashes_tried);
    return move_to_first(nearest);
  }

  ActionRef move_to_first(const std::vector<ReachedCell>& goals) {
    return first_action(goals, [&](const ReachedCell& goal) {
      return would_swap_in_vain(goal) ? nullptr : movement_towards(game(), actor(), goal.cell);
    });
  }

  /// Without this a crowd at a choke point trades places for ever, and nobody has the time to attack.
  bool would_swap_in_vain(const ReachedCell& goal) const {
    const EntityRef mate = standing_creature_at(game(), goal.cell);
    if (!mate || !same_party(*mate, actor()) || mate->character->prone) return false;
    // Swapping with a standing comrade pays if the actor can still act on arrival. With speed 6
    // and 4 already spent, 2 remain, so a goal that costs 3 is refused.
    return !can_act(game(), actor(), Duration::Partial) || speed(actor()) - actor().character->movement < goal.cost;
  }

  ActionRef attack(Entity& target, int enemies_around) {
    const bool has_full_action = can_act(game(), actor(), Duration::Full);
    // With a full action at hand a trip is tried one time in three; without one the die is not
    // rolled and a worthwhile trip is always chosen.
    if ((!has_full_action || d3.roll(game().random) == 1) && is_worth_tripping(target)) {
      return game().actions.make("trip_attack", actor().ref(), target);
    }
    // The chance grows with the crowd: two enemies give 2/4, three give 3/4, and four or more make
    // it certain. The spin must still pass its own validation.
    if (enemies_around >= 2 && has_full_action && d4.roll(game().random) <= enemies_around) {
      ActionRef spin = game().actions.make("spin", actor().ref(), target);
      if (spin->validate().offered()) return spin;
    }
    // A shift is considered while the actor has neither moved nor taken its five-foot step;
    // otherwise it strikes from where it stands.
    if (!actor().character->fivefoot && actor().character->movement == 0) {
      if (ActionRef shift = step_towards_superior_melee(game(), actor(), target)) return shift;
    }
    return melee_attack(game(), actor(), target);
  }

  /// When the two face each other squarely, and either stands in a doorway or a narrow passage.
  bool is_worth_tripping(const Entity& target) const {
    const Point way = target.cell() - actor().cell();
    // A diagonal line has no single pair of side cells, so it never counts.
    if (target.character->prone || (way.x != 0 && way.y != 0)) return false;
    // The side is at right angles to the line between them. With the actor at (4, 4) and the
    // target at (5, 4), way is (1, 0) and side is (0, 1), so the target is hemmed in when both (5,
    // 5) and (5, 3) are blocked.
    const Point side = way.x == 0 ? Point{1, 0} : Point{0, 1};
    const auto is_hemmed_in = [&](Point cell) {
      return !CheckPassableObjects(game(), cell + side) && !CheckPassableObjects(game(), cell - side);
    };
    return is_hemmed_in(target.cell()) || is_hemmed_in(actor().cell());
  }
};

}  // namespace

std::shared_ptr<Strategy> make_fighter(Game& game, Entity& actor) { return std::make_shared<Fighter>(game, actor); }

}  // namespace tarnwick
