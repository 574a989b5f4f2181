#pragma once

#include <set>
#include <string>
#include <string_view>

#include "game/character/character.h"
#include "game/entities/pc_templates.h"

/// Each trait writes its own line from its own numbers, so that a sheet cannot disagree with the rules.
namespace tarnwick::traits {

RaceTrait attack(int change);
RaceTrait magic(int change);
RaceTrait armor(int change);
RaceTrait hit_points(int change);
RaceTrait speed(int change);
RaceTrait initiative(int change);
RaceTrait damage_resist(int amount);
RaceTrait energy_resist(int amount);
RaceTrait fire_resist(int amount);
RaceTrait ranks(Skill skill, int change);
/// A share of the modifier `attribute`, which the sheet calls by `title`.
RaceTrait modifier(std::string attribute, int change, std::string_view title);
RaceTrait rage(Threshold threshold);
RaceTrait stoic(Threshold threshold);

RaceTrait rule(std::string_view text, std::function<void(Character&)> apply = {});
RaceTrait flag(bool Character::*field, std::string_view text);
/// Switches on the modifier `attribute`.
RaceTrait ability(std::string attribute, std::string_view text);
/// Bars slots and item categories by name.
RaceTrait no_equip(std::set<std::string> barred, std::string_view text);

}  // namespace tarnwick::traits
