#pragma once

#include <vector>

#include "game/generators/forest/forest.h"

namespace tarnwick {

/// A few creatures in each grove, well above the level of its surroundings.
void generate_special_enemies(Forest& forest, const std::vector<Region*>& vaults);

/// Runs before the overworld is peopled, because a vault passes its family on to the region above.
void generate_enemies_in_dungeon_vaults(Forest& forest);
void generate_enemies_in_overworld(Forest& forest);
/// Also gives each cave a warp stone, if one fits.
void generate_enemies_in_caves(Forest& forest);
void generate_enemies_in_reserved(Forest& forest);
/// Answers the parties that it made.
std::vector<PartyRef> generate_enemies_in_dungeon(Game& game, DungeonStack& stack, bool no_empty_floor = false);

/// Peoples the hell stack, and puts the necromancer and his guard in the largest stairless room of its last floor.
void generate_final_encounter(Forest& forest);
void generate_cave_building_guards(Forest& forest);

}  // namespace tarnwick
