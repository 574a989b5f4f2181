#pragma once

#include "game/base/entity.h"

namespace tarnwick {

inline int max_hp(const Entity& character) { return character.character->hp.base; }
inline int temp_hp(const Entity& character) { return character.character->hp.temp; }
/// Current hit points as a share of the maximum.
double health(const Entity& character);

inline bool can_be_harmed(const Entity& entity) { return entity.character && !entity.character->dead; }
inline bool is_dead(const Entity& character) { return character.character->dead; }
/// False for the dead and for what is no character.
inline bool is_conscious(const Entity& entity) { return can_be_harmed(entity) && entity.character->hp.current >= 0; }

int dr(const Entity& character);
int er(const Entity& character);
int fr(const Entity& character);
bool is_immune(const Entity& character, Effect effect);

/// All zero unless the character is hurt enough.
Threshold get_rage(const Entity& character);
Threshold get_stoic(const Entity& character);

/// May kill, start a fight and hold the queue. Whatever cannot be harmed ignores it.
void receive_damage(Game& game, Entity& victim, Entity* dealer, DamageList damage);
void receive_healing(Game& game, Entity& character, int amount, bool quiet = false);
/// One point towards its "shield" modifier.
void decrement_temp_hp(Game& game, Entity& character);

/// One lying where another creature stands stays down until that cell is free, so as not to hide the other.
void set_prone(Game& game, Entity& character, bool prone);
/// Whether nobody else stands on the character's cell.
bool has_room_to_stand(const Game& game, const Entity& character);

/// If a guardian steps in for `ward`: queues its step, aims `attack` at it and answers it. The caller then pauses.
EntityRef check_guardian(Game& game, Entity& ward, Action& attack);

void insert_hp_meter(Entity& character);
void set_meter_level_for_hp(Entity& character);

}  // namespace tarnwick
