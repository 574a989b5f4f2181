#pragma once

#include "game/action/action.h"

namespace tarnwick {

/// The turn of the creature that is its target.
class ActorAct : public Action {
 public:
  explicit ActorAct(Game& game);
  Outcome perform() override;

 private:
  void stumble_blindly();
  /// Absent when choosing failed; null when there is nothing to do.
  std::optional<ActionRef> choose_deed();
  void carry_out(const ActionRef& deed);
  /// Answers whether the player will see it.
  bool announce_move();
};

/// An extra turn, in the middle of a fight, of the party member that is its actor.
class PlayerAct : public Action {
 public:
  explicit PlayerAct(Game& game);
  Outcome perform() override;
};

/// Makes its target the current actor; the camera, cursor, leader and open pane follow a party member.
class SetActor : public Action {
 public:
  explicit SetActor(Game& game);
  Outcome perform() override;
};

/// Walks the initiative order for as long as the fight lasts.
class CombatDriver : public Action {
 public:
  /// In a restored fight the first turn goes on where it was saved.
  explicit CombatDriver(Game& game, bool is_unarchiving = false);
  Outcome perform() override;

 private:
  void take_turn(EntityRef combatant);
  void take_member_turn(Entity& member, bool continued);
  void end_round();
  bool follows_a_stranger() const;

  bool is_unarchiving_;
};

void add_turn_actions(Game& game);

}  // namespace tarnwick
