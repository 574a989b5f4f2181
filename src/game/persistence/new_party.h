#pragma once

#include <vector>

#include "game/base/fwd.h"

namespace tarnwick {

inline constexpr int default_starting_bonus = 1;
inline constexpr int best_starting_bonus = 3;

/// Makes copies of the characters the main party, numbering those of one name.
void form_main_party(Game& game, const std::vector<EntityRef>& characters);

/// Queues the start of a new game on the saved world, for the main party. It replaces the saved game.
void LoadWorld(Game& game, int bonus = default_starting_bonus);

void equip_character(Game& game, Entity& character, bool is_leader, int bonus);
void assign_spells(Game& game, Entity& character, int bonus);

}  // namespace tarnwick
