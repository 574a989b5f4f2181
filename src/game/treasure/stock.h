#pragma once

#include "game/treasure/treasure.h"

namespace tarnwick {

/// What the pool of that kind starts a pass with.
TreasurePool stock_pool(Game& game, TreasureKind kind, TreasureMode mode, bool high_spells);

/// Empty for a pool that is not filed by level.
std::vector<std::string_view> subtypes_of(TreasureKind kind);

/// How many pieces of equipment the three qualities get, in the order in which they are served. The shares need not
/// add up to the count.
std::array<int, 3> quality_shares(int count);

}  // namespace tarnwick
