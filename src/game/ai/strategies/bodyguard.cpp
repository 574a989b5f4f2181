/*
 * Protects one hurt caster or archer of the party. It moves to a free cell beside the ward, renews
 * its guard there when that has lapsed, and otherwise strikes at an adjacent enemy. The ward is
 * remembered between decisions. With no ward, or no free cell around it, a fighter's decision is
 * used instead.
 */
#include "game/action/action_registry.h"
#include "game/ai/melee_choice.h"
#include "game/ai/queries.h"
#include "game/ai/strategies/strategies.h"
#include "game/ai/tactical_movement.h"
#include "game/base/game_time.h"
#include "game/character/health.h"
#include "game/character/map_checks.h"
#include "game/character/party.h"
#include "host/map/map.h"

namespace tarnwick {
namespace {

bool needs_a_guard(const Entity& member) {
  constexpr double badly_hurt = 0.5;
  const std::optional<Style> style = style_of(member);
  // A member at zero health or below is past guarding, and one at exactly half does not need it
  // yet.
  return (style == Style::Magic || style == Style::Ranged) && health(member) > 0 && health(member) < badly_hurt;
}

/// Stands by the most badly hurt caster or archer of its party. With nobody to protect it is a fighter.
class Bodyguard : public Strategy {
 public:
  using Strategy::Strategy;

  Decision next_action() override {
    const EntityRef ward = guarded();
    const std::vector<Point> posts = ward ? posts_around(*ward) : std::vector<Point>{};
    if (posts.empty()) return make_fighter(game(), actor())->next_action();

    const std::vector<EntityRef> adjacent = adjacent_enemies(game(), actor());
    // Even beside the ward it moves on while no enemy is next to itself, towards the cell where
    // most of them press.
    if (!is_next_to(actor().cell(), ward->cell()) || adjacent.empty()) {
      return movement_towards(game(), actor(), posts.front());
    }
    if (has_guard_lapsed(*ward)) return game().actions.make("guard", actor().ref(), ward);
    return melee_attack(game(), actor(), *adjacent.front());
  }

 private:
  EntityRef guarded() {
    // A ward is kept while it can be harmed, even once healed above half, so the guard does not
    // hop between patients.
    if (EntityRef ward = guarded_.lock(); ward && can_be_harmed(*ward)) return ward;
    const auto needy = filtered(party_of(actor()).members, [&](const EntityRef& member) {
      return member.get() != &actor() && needs_a_guard(*member);
    });
    if (needy.empty()) return nullptr;
    guarded_ = sorted_by(needy, [](const EntityRef& member) { return health(*member); }).front();
    return guarded_.lock();
  }

  /// Where most enemies press comes first.
  std::vector<Point> posts_around(const Entity& ward) const {
    const std::vector<Point> free =
        AdjacentSpaces(ward.cell(), game().map.bounds(), [&](Point cell) { return CheckPassable(game(), cell); });
    // Enemies are counted around the free cell, not around the guard. Negated counts put a cell
    // with three before a cell with one.
    return sorted_by(free, [&](Point cell) { return -length(adjacent_enemies(game(), actor(), cell)); });
  }

  bool has_guard_lapsed(const Entity& ward) const {
    const std::optional<Guardianship>& guard = ward.character->temp.guardian;
    // Without a guardian the time counts from 0. At time 10, a guard set at 9 still holds and one
    // set at 8 has lapsed. Whose guard it is does not matter.
    return game().time.now() - (guard ? guard->time : 0) > 1;
  }

  // A weak link, so remembering the ward does not keep it in existence.
  EntityLink guarded_;
};

}  // namespace

std::shared_ptr<Strategy> make_bodyguard(Game& game, Entity& actor) { return std::make_shared<Bodyguard>(game, actor); }

}  // namespace tarnwick
