#pragma once

namespace tarnwick {

class Player;

/// Sends that many random taps, drags, keys and swipes, by the game's seed.
void run_monkey(Player& player, int events);

}  // namespace tarnwick
