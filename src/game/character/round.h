#pragma once

#include <string>

#include "game/base/entity.h"

namespace tarnwick {

// In each round of a fight a character has one move and one partial action, or two moves.

void begin_round(Game& game, Entity& character);
/// Always true outside a fight.
bool can_act(const Game& game, const Entity& character, Duration duration);
/// Why can_act() is false, in a few words for the player.
std::string no_time_for(const Entity& character, Duration duration);
void did_act(Game& game, Entity& character, Duration duration);
void exhaust(Entity& character);
/// Outside a fight each step regenerates and wears off temporary hit points.
void did_step(Game& game, Entity& character);
std::string act_status(const Entity& character);

/// Rolls to shake off blindness, or else counts one round off it.
void recover_from_blindness(Game& game, Entity& character);

/// The action-point meter: squares left, green while the partial action is.
void insert_ap_meter(Entity& character);
void set_ap_meter(Entity& character, int squares);
void color_ap_meter(const Game& game, Entity& character);

}  // namespace tarnwick
