#pragma once

#include <vector>

#include "game/generators/forest/forest.h"

namespace tarnwick {

/// Links each dungeon vault up to a chamber, a hall or one of the largest groves.
void connect_dungeon_vaults(Forest& forest);

/// Links one top cave to two groves in the north and the other to two in the south, and grades each by its groves.
/// A dungeon vault with an exit to spare leads down into a cave too.
void connect_overworld_to_top_caves(Forest& forest);

struct VaultRoles {
  std::vector<Region*> mushroom_patches;
  std::vector<Region*> fruit_patches;
  std::vector<Region*> special_enemy_vaults;
  std::vector<Region*> treasure_vaults;
};

/// Shares out the groves that have no stairs. Too few for one of each role is an Error.
VaultRoles assign_vault_types(Forest& forest);

}  // namespace tarnwick
