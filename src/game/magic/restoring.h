#pragma once

#include "game/magic/cast.h"

namespace tarnwick {

/// Outside a fight, shows the party's hit points for as long as it lives.
class HealthDisplay {
 public:
  explicit HealthDisplay(Game& game);
  HealthDisplay(const HealthDisplay&) = delete;
  HealthDisplay& operator=(const HealthDisplay&) = delete;
  ~HealthDisplay();

  /// Hides everyone else's.
  void narrow_to(const Entity& creature) const;
  /// Leaves them up for a moment after its end.
  void linger() { lingers_ = true; }

 private:
  Game& game_;
  bool lingers_ = false;
};

/// A spell that does one creature good, friend or foe.
class Blessing : public Cast {
 public:
  using Cast::Cast;
  Outcome perform() final;

 protected:
  virtual void bless(Entity& creature) = 0;
};

/// How many dice a restoring spell of that power rolls.
int restoring_dice(int power);

/// Restores hit points, and one square of lost movement for every ten of them.
void mend(Game& game, Entity& creature, int amount);

void add_temp_hp(Entity& creature, int amount);
void announce_temp_hp(Game& game, const Entity& creature, int amount);

}  // namespace tarnwick
