/*
 * Adds to or takes from retain, capping gains at 99 and stopping losses at 0.
 */
#include <algorithm>

#include "game/base/env.h"

namespace tarnwick {

void Env::increase_retain(int ingredients) {
  constexpr int full = 99;
  retain = std::min(retain + ingredients, full);
}

void Env::decrease_retain(int ingredients) { retain = std::max(retain - ingredients, 0); }

}  // namespace tarnwick
