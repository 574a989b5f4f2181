#pragma once

#include <vector>

#include "game/base/vocabulary.h"

namespace tarnwick {

/// Amounts are reals: the parts are reduced one by one, summed, and only then rounded down.
struct DamagePart {
  double amount = 0;
  Effect kind = Effect::Physical;
};

using DamageList = std::vector<DamagePart>;

inline DamageList Damage(double amount, Effect kind = Effect::Physical) { return {{amount, kind}}; }

}  // namespace tarnwick
