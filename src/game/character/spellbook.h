#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/base/entity.h"

namespace tarnwick {

struct Spell;

int magic_power(const Entity& caster);
int spell_rank(const Entity& caster, const Spell& spell);
/// The chance, in percent, that a spell stays prepared.
int retain(const Game& game, const Entity& caster);
/// The caster's own share of that.
int retain_mod(const Entity& caster);

/// Retains a prepared copy or uses it up. Not for powers and scrolls.
void finished_casting(Game& game, Entity& caster, const Spell& spell);

/// In ident order, prepared or not.
std::vector<const Spell*> known_spells(const Game& game, const Entity& caster);
int num_spells_known(const Entity& caster);
/// By display name; null unless it can be cast.
const Spell* has_spell(const Game& game, const Entity& caster, std::string_view name);
bool knows_spell(const Game& game, const Entity& caster, std::string_view name);

int count_prepared_spells(const Game& game, const Entity& caster, std::optional<int> level = {});
int count_queued_spells(const Game& game, const Entity& caster, std::optional<int> level = {});
/// Each as often as it is queued, lowest level first.
std::vector<const Spell*> queued_spells_ordered(const Game& game, const Entity& caster);

bool can_prepare(const Game& game, const Spell& spell);
/// Pays the mushrooms for one more copy, if it can.
bool prepare(Game& game, Entity& caster, const Spell& spell);

}  // namespace tarnwick
