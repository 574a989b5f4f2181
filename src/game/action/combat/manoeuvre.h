#pragma once

#include "game/action/combat/attack.h"

namespace tarnwick {

/// A deed made of swings.
class Manoeuvre : public Action {
 public:
  Manoeuvre(Game& game, std::string name, std::string ident, Duration duration, std::string help_topic);

  /// What the caller adds to its swings.
  Swing given;
  /// Of its last swing.
  bool hit = false;

  Validity validate() override { return can_be_attacked(actor(), target()); }

 protected:
  /// The actor's whole attack bonus against the target as things stand, and `extra`.
  Chance chance_with(int extra, Slot weapon = Slot::HandRight) const;
  int actor_mod(std::string_view attribute, std::optional<Slot> skip = {}) const;
  bool has_offhand_weapon() const;

  /// Lets a guardian take the target's place. False when the actor did not live to strike.
  bool face_guardian();
  void strike(const Swing& swing);
  /// Strikes, and holds for a moment. False when the target has moved or either has fallen.
  bool strike_and_go_on(const Swing& swing);
};

void load_combat_actions(Game& game);

void add_melee_manoeuvres(Game& game);
void add_ranged_attacks(Game& game);
void add_block(Game& game);
void add_charge(Game& game);
void add_guard(Game& game);

std::shared_ptr<Manoeuvre> make_single_attack(Game& game, Entity& attacker, Entity& target, Swing given = {});

}  // namespace tarnwick
