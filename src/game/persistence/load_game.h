#pragma once

#include <functional>
#include <vector>

#include "game/base/fwd.h"
#include "util/geometry.h"

namespace tarnwick {

/// At the start, before anything is saved: finishes or undoes the saves of the game and of the world that the last
/// run was cut off in, and sweeps away what they left. A failure to is shown once, and the folder is left as it was.
void recover_saves(Game& game);

/// Only look: a save may be under way.
bool has_saved_game(Game& game);
/// The player's own; one that came with the program does not count.
bool has_saved_world(Game& game);

/// Puts the load of the saved game at the head of the queue.
void LoadGame(Game& game);

/// Queues the load of the saved world, which goes on with `then`, given the world's starting points.
void load_world_only(Game& game, std::function<void(std::vector<Point>)> then);

/// Ends any fight and queues the return to the last save. Only what has changed since is read again.
void ReloadGame(Game& game);

}  // namespace tarnwick
