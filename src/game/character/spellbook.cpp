/*
 * Keeps two counts for each spell of a caster: copies ready to cast in `spellbook`, and copies
 * still wanted in `queued_spells`. After a casting, `finished_casting` rolls whether the copy
 * stays; if not, it is used up and `prepare` tries to replace it from the mushroom stock, which
 * belongs to the game and not to the caster. An entry stays in the spellbook at count 0, which is
 * how a spell remains known without being ready.
 */
#include "game/character/spellbook.h"

#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/base/game.h"
#include "game/character/attributes.h"
#include "game/character/party.h"
#include "game/magic/mushrooms.h"
#include "game/magic/spell.h"
#include "util/dice.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

int count_copies(const Game& game, const Counts& copies, std::optional<int> level) {
  int total = 0;
  for (const auto& [ident, count] : copies) {
    if (!level || game.spells.at(ident).level == level) total += count;
  }
  return total;
}

void use_up(Game& game, Entity& caster, const Spell& spell) {
  Character& record = *caster.character;
  // Keeps the count from falling below 0 and a spell that isn't in the book from gaining an entry,
  // which would make it known.
  if (value_of(record.spellbook, spell.ident) <= 0) return;
  --record.spellbook[spell.ident];
  // In a fight `prepare` refuses, so the copy is queued: with 2 ready, 1 is left and the queue
  // grows by 1.
  if (!prepare(game, caster, spell)) ++record.queued_spells[spell.ident];
}

}  // namespace

int magic_power(const Entity& caster) {
  // The floor of 1 applies before equipment: a bonus of -2 with base power 1 counts as 1, and an
  // item worth 2 makes it 3.
  return std::max(stat_bonus(caster, Stat::Int) + caster.character->base_power, 1) + equipment_mod(caster, "magic");
}

int spell_rank(const Entity& caster, const Spell& spell) { return value_of(caster.character->spellrank, spell.ident); }

int retain_mod(const Entity& caster) { return mod(caster, "retain") + mod(caster, "retain_spell"); }

int retain(const Game& game, const Entity& caster) { return std::max(game.env.retain + retain_mod(caster), 0); }

void finished_casting(Game& game, Entity& caster, const Spell& spell) {
  // The roll uses the chance as it stood before this casting; the outcome then adjusts it by the
  // spell's ingredient total.
  if (d100.roll(game.random) < retain(game, caster)) {
    game.env.decrease_retain(spell.ingredient_total());
    if (in_main_party(caster)) float_text(game, caster, "retained spell!", palette::green);
  } else {
    game.env.increase_retain(spell.ingredient_total());
    use_up(game, caster, spell);
  }
  // Counts the casting whether or not the copy was retained.
  if (auto& record = caster.character->record) ++record->spells;
}

std::vector<const Spell*> known_spells(const Game& game, const Entity& caster) {
  return transformed_array(caster.character->spellbook,
                           [&](const auto& entry) { return &game.spells.at(entry.first); });
}

int num_spells_known(const Entity& caster) { return length(caster.character->spellbook); }

const Spell* has_spell(const Game& game, const Entity& caster, std::string_view name) {
  for (const auto& [ident, count] : caster.character->spellbook) {
    const Spell& spell = game.spells.at(ident);
    if (count != 0 && spell.name == name) return &spell;
  }
  return nullptr;
}

// Unlike `has_spell`, also true at count 0.
bool knows_spell(const Game& game, const Entity& caster, std::string_view name) {
  return any_of(known_spells(game, caster), [&](const Spell* spell) { return spell->name == name; });
}

int count_prepared_spells(const Game& game, const Entity& caster, std::optional<int> level) {
  return count_copies(game, caster.character->spellbook, level);
}

int count_queued_spells(const Game& game, const Entity& caster, std::optional<int> level) {
  return count_copies(game, caster.character->queued_spells, level);
}

std::vector<const Spell*> queued_spells_ordered(const Game& game, const Entity& caster) {
  std::vector<const Spell*> queued;
  for (const auto& [ident, count] : caster.character->queued_spells) {
    for (int copy = 0; copy < count; ++copy) queued.push_back(&game.spells.at(ident));
  }
  // Two copies of a level 3 spell and one of level 1 come out as levels 1, 3, 3.
  return sorted(std::move(queued), [](const Spell* a, const Spell* b) { return a->level < b->level; });
}

// A spell without ingredients can be prepared at any time outside a fight.
bool can_prepare(const Game& game, const Spell& spell) {
  const auto in_stock = [&](const auto& need) { return game.mushrooms.stock[need.first] >= need.second; };
  return !game.env.combat && all_of(spell.ingredients, in_stock);
}

bool prepare(Game& game, Entity& caster, const Spell& spell) {
  // All colours are checked before the first is deducted, so a refusal leaves the stock untouched.
  if (!can_prepare(game, spell)) return false;
  for (const auto& [color, count] : spell.ingredients) game.mushrooms.stock[color] -= count;
  ++caster.character->spellbook[spell.ident];
  int& queued = caster.character->queued_spells[spell.ident];
  // A copy may be prepared without having been queued, so the count stops at 0.
  queued = std::max(queued - 1, 0);
  return true;
}

}  // namespace tarnwick
