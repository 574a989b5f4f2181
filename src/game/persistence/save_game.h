#pragma once

#include <string>
#include <vector>

#include "game/base/fwd.h"
#include "util/geometry.h"

namespace tarnwick {

/// Both end in "/".
std::string game_folder(const Game& game);
std::string world_folder(const Game& game);

/// Queues a save of the running game, unless there is a fight or the party has fallen. A forced one writes everything,
/// into a new folder that then replaces the old.
void SaveGame(Game& game, bool force_save_all = false, bool quiet = false);

/// In a fight, and from the death of the last hero until the player takes a road on the death screen.
bool saving_refused(const Game& game);
/// Floats over the current actor why a save asked for now does nothing.
void say_why_no_saving(Game& game);

/// Queues a quiet save, unless saving is refused or, without `force`, the last save is recent.
void SaveGameIfNeeded(Game& game, bool force = false);

/// The game may end now, by the player's leave or not: saves quietly what it can, where saving is not refused, once
/// the walk in progress has ended with its step. Answers whether a save is queued or running, which the end should
/// wait for.
bool SaveGameAtEnd(Game& game);

/// Puts at the head of the queue a save of the generated world, after which the world is cleared.
void SaveWorld(Game& game, std::vector<Point> starting_points);

/// Takes every entity off the map, and forgets the creature parties.
void clear_world(Game& game);

/// 12345678 before the first save of this run.
int seconds_since_save(const Game& game);

/// With permadeath, notes at once who is still alive beside `fallen`, so that no load brings it back.
void save_survivors(Game& game, const Entity& fallen);

}  // namespace tarnwick
