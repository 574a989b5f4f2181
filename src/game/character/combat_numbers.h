#pragma once

#include <string>

#include "game/base/entity.h"

namespace tarnwick {

int attack_bonus(const Entity& character, Slot slot = Slot::HandRight);
/// A dice text.
std::string damage(const Entity& character, Slot slot = Slot::HandRight);
/// The target matters only to a wolf, whose bite makes up for damage reduction.
int damage_bonus(const Entity& character, Slot slot = Slot::HandRight, const Entity* target = nullptr);
int roll_damage(Game& game, const Entity& character, Slot slot = Slot::HandRight, const Entity* target = nullptr);
int critical_threat(const Entity& character, Slot slot = Slot::HandRight);
int critical_multiplier(const Entity& character, Slot slot = Slot::HandRight);

int flatfooted_armor_class(const Entity& character);
int armor_class(const Entity& character);

}  // namespace tarnwick
