#pragma once

#include <string>

#include "game/magic/cast.h"

namespace tarnwick {

/// Brings creatures of one kind into a new party that is friends with the caster's.
class SummonSpell : public Cast {
 public:
  using Cast::Cast;
  Outcome perform() final;

 protected:
  /// A fraction brings one more.
  virtual double num_summons() const;
  /// A key in `Creatures`.
  virtual std::string summon_entity() const = 0;

 private:
  EntityRef summon(const std::string& kind, Point cell) const;
};

/// An empty party under the next free number.
PartyRef new_summoned_party(Game& game);
/// Takes the creature out of its party into a summoned one of its own.
Party& split_off(Game& game, Entity& creature);
/// Both ways, whatever they thought of each other.
void befriend(Party& a, Party& b);
/// Counts the party among the sides of the running fight, if there is one.
void join_fight(Game& game, Party& party);

inline constexpr double friendship = 100;

}  // namespace tarnwick
