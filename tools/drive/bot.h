#pragma once

namespace tarnwick {

class Player;

/// Plays the running game for that many rounds, or until the necromancer is slain. The bot knows the whole map, but
/// acts only as a person could.
void run_bot(Player& player, int rounds);

}  // namespace tarnwick
