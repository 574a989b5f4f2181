#pragma once

#include "game/base/entity.h"

namespace tarnwick {

void die(Game& game, Entity& character, Entity* killer);

/// Takes a character out of play for good: off the map, out of the fight, its light put out. It keeps its party.
void remove_from_play(Game& game, Entity& character);

/// Leaves a corpse that holds all its belongings.
void place_corpse(Game& game, Entity& character);

/// Keeps the kill statistics and tells the player. After the last member's death, the killers take the party's place.
void CharacterDidDie(Game& game, Entity& character, Entity* killer);

/// Turns a creature into a member of the main party.
void Reincarnate(Game& game, Entity& character);

void load_corpses(Game& game);

}  // namespace tarnwick
