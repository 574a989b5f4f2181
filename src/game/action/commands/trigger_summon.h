#pragma once

#include <vector>

#include "game/action/action.h"

namespace tarnwick {

/// Brings up to `num` creatures, each drawn from `protos`, onto `spaces` as one new party.
ActionRef trigger_summon(Game& game, std::vector<Point> spaces, int num, std::vector<Summonable> protos);

}  // namespace tarnwick
