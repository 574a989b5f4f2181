#pragma once

#include <vector>

#include "game/base/components.h"
#include "game/generators/forest/forest.h"

namespace tarnwick {

struct LockedChest {
  EntityRef chest;
  int level;
};

/// Whether a lock gets a key of its own, or can only be picked.
enum class KeyMade { Yes, No };

/// Locks a world's chests and doors. The keys that it makes wait in PGCTreasure until they are hidden.
class Locksmith {
 public:
  explicit Locksmith(Game& game) : game_{game} {}

  /// Every one that was ever locked, though some were found empty and unlocked again.
  std::vector<LockedChest> locked_chests;
  /// Every key that it made.
  std::vector<EntityRef> keys;

  void lock_container(Entity& container, int level, KeyMade key = KeyMade::Yes);
  /// Both leaves of a double door share the lock.
  void lock_door(Entity& door, int level, KeyMade key = KeyMade::Yes);
  /// Now and then puts one of the waiting keys into the container.
  bool hide_a_key(Entity& container);
  void unlock_if_empty(Entity& container);

 private:
  Lock new_lock(int level, KeyMade key);

  Game& game_;
};

}  // namespace tarnwick
