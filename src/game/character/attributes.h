#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/base/entity.h"

namespace tarnwick {

class GrantedPower;

/// In slot order, without the carried light.
std::vector<EntityRef> worn_items(const Entity& character);

/// What its equipment adds to an attribute, leaving out the item in `skip`.
int equipment_mod(const Entity& character, std::string_view attribute, std::optional<Slot> skip = {});
/// Its own bonus and its equipment's.
int mod(const Entity& character, std::string_view attribute, std::optional<Slot> skip = {});
/// Its own bonus and the best item of each slot that anyone in its party wears or carries.
int passive_mod(const Entity& character, std::string_view attribute);
bool has_item_ability(const Entity& character, std::string_view ability);

int stat(const Entity& character, Stat which);
int stat_bonus(const Entity& character, Stat which);
/// The better of its strength and dexterity bonuses.
int athletic_bonus(const Entity& character);

/// As the character sheet writes it.
std::string_view skill_name(Skill which);
Stat skill_stat(Skill which);
int skill(const Entity& character, Skill which);
int skill_ranks(const Entity& character, Skill which);
int skill_ranks_with_filters(const Entity& character, Skill which);

int init(const Entity& character);
int speed(const Entity& character);

/// A blink that is ready, its own or a ring's, or null.
std::shared_ptr<GrantedPower> can_teleport(Game& game, Entity& character);

/// Adds the hit points of its constitution to `base`, and heals it to that.
void generate_hp(Entity& character);

}  // namespace tarnwick
