#pragma once

#include "game/action/action.h"

namespace tarnwick {

/// What a caller adds to a swing.
struct Swing {
  Slot weapon = Slot::HandRight;
  int attack_bonus = 0;
  int damage_bonus = 0;
  /// Widens the critical range.
  int critical_bonus = 0;
  /// The target is about to be knocked down, and cannot riposte.
  bool will_trip = false;
  bool is_riposte = false;
  bool sneak_attack = false;
  bool skip_delay = false;
};

/// One swing or shot. Every manoeuvre performs these.
class Attack : public Action {
 public:
  explicit Attack(Game& game, Swing swing = {});

  /// A graze is no hit.
  bool hit = false;
  /// Also set by a fumble.
  bool critical = false;

  Validity validate() override;
  /// The caller's bonus and the situation's, without the actor's own.
  std::optional<Chance> mod() const override;
  Outcome perform() override;

 private:
  struct Situation;

  Situation situation() const;
  int resolve(const Situation& situation, int roll);
  void land(int points, std::string_view text);
  void miss(std::string_view text);
  void provoke_riposte();
  void count(int Record::*deeds) const;

  Swing swing_;
};

bool can_be_attacked(const Entity& attacker, const Entity& target);

/// Puts a swing that costs no time at the head of the queue.
void queue_free_attack(Game& game, Entity& attacker, Entity& target, Swing swing = {});

}  // namespace tarnwick
