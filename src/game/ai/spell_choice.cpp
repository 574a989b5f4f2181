/*
 * Finds a spell or an item's power that suits one tactic at a time, and answers it unperformed or
 * null. Healing, shielding and the two portal tactics pick their own targets from the caster's
 * enemies and allies. Curses, attacks and summons come back without one. Spells are looked up by
 * display name, and chance enters where several spells, cells or powers would do.
 */
#include "game/ai/spell_choice.h"

#include "game/ai/queries.h"
#include "game/ai/spell_aim.h"
#include "game/ai/strategy.h"
#include "game/base/cells.h"
#include "game/character/attributes.h"
#include "game/character/health.h"
#include "game/character/map_checks.h"
#include "game/character/party.h"
#include "game/character/round.h"
#include "game/character/spellbook.h"
#include "game/magic/cast.h"
#include "game/magic/granted_power.h"
#include "host/map/map.h"
#include "util/dice.h"

namespace tarnwick {
namespace {

using SpellNames = std::initializer_list<std::string_view>;

// With fewer melee allies than this, neither portal tactic is tried.
constexpr int fighters_for_a_trick = 2;

/// Null unless the caster has a spell of that display name.
CastRef cast_named(Game& game, Entity& caster, std::string_view name, Target target = {}) {
  const Spell* spell = has_spell(game, caster, name);
  return spell ? make_cast(game, *spell, caster, std::move(target)) : nullptr;
}

/// Those of the spells that it has the time to cast, the highest level first.
std::vector<const Spell*> preferred_spells(const Game& game, const Entity& caster, SpellNames names) {
  // Names are matched against the display name, but the spellbook is keyed by the spell's ident. A
  // spell whose entry there is 0 is passed over.
  const auto available = filtered(known_spells(game, caster), [&](const Spell* spell) {
    return has_item(names, spell->name) && value_of(caster.character->spellbook, spell->ident) != 0 &&
           can_act(game, caster, spell->cast_time);
  });
  // The sort puts the lowest key first, so the level is negated: levels 1, 3, 2 become 3, 2, 1.
  return sorted_by(available, [](const Spell* spell) { return -spell->level; });
}

ActionRef cast_one_of(Game& game, Entity& caster, SpellNames names) {
  const std::vector<const Spell*> spells = preferred_spells(game, caster, names);
  if (spells.empty()) return nullptr;
  // The random pick may also fall on the first spell. Of three spells, the highest is therefore
  // chosen with a chance of 1/2 + 1/6, or two in three.
  const Spell* spell = d2.roll(game.random) == 1 ? spells.front() : random_item(game.random, spells);
  return make_cast(game, *spell, caster);
}

ActionRef heal_if_needed(Game& game, Entity& caster, const Entity& patient) {
  constexpr double in_danger = 0.35;
  // Health of exactly 0.35 is not healed, although `sees_wounded` already counts it as wounded.
  return health(patient) < in_danger ? cast_named(game, caster, "heal", patient.cell()) : nullptr;
}

// The caster must have the spell, since the cast is dereferenced untested; both callers make sure
// with `has_spell`. The traveller is the cast's target and the destination its `target_spot`.
ActionRef portal(Game& game, Entity& caster, Entity& traveller, Point destination) {
  const CastRef cast = cast_named(game, caster, "portal", traveller);
  cast->target_spot = destination;
  return cast;
}

EntityRef enemy_to_ambush(Entity& caster) {
  constexpr double loathed = -80;
  const std::vector<EntityRef> foes = enemies(caster);
  // `enemies` puts the most hated first, so if this one is not below -80, none is. A wounded enemy
  // is the second choice.
  if (!foes.empty() && caster.ai->entry_for(*foes.front())->affinity < loathed) return foes.front();
  const std::vector<EntityRef> wounded = vulnerable_enemies(foes);
  return wounded.empty() ? nullptr : wounded.front();
}

std::optional<Point> passable_at_or_beside(Game& game, Point cell) {
  const auto is_passable = [&](Point each) { return CheckPassable(game, each); };
  // The cell itself is preferred; a random neighbour serves only when it is blocked.
  if (is_passable(cell)) return cell;
  const std::vector<Point> neighbours = AdjacentSpaces(cell, game.map.bounds(), is_passable);
  if (neighbours.empty()) return std::nullopt;
  return random_item(game.random, neighbours);
}

// Anybody of another party beside the fighter counts, hostile or not.
bool is_engaged(const Game& game, const Entity& fighter) {
  return any_of(neighbour_steps, [&](Point step) {
    const EntityRef other = creature_at(game, fighter.cell() + step);
    return other && !same_party(*other, fighter);
  });
}

/// A cell that one of the target's party holds will do: the portal exchanges the two.
std::vector<Point> landing_cells(const Game& game, const Entity& fighter, const Entity& target) {
  // Three cases: a cell held by the target's party is accepted, one held by the fighter's own
  // party is refused, and for the rest passability decides.
  return AdjacentSpaces(target.cell(), game.map.bounds(), [&](Point cell) {
    const EntityRef other = creature_at(game, cell);
    if (other && same_party(*other, target)) return true;
    return !(other && same_party(*other, fighter)) && CheckPassable(game, cell, &fighter);
  });
}

// The item goes along with the key because `make_power` needs to know which one the power comes
// from.
struct ItemPower {
  std::string key;
  EntityRef source;
};

std::vector<ItemPower> get_powers(const Entity& caster) {
  std::vector<ItemPower> powers;
  // An item that grants two powers yields two entries, and worn items come before the inventory.
  for (const EntityRef& item : combined_arrays(worn_items(caster), caster.container.view().inventory)) {
    for (const std::string& key : item->item.view().granted_powers) powers.push_back({key, item});
  }
  return powers;
}

// Answers the first match in the order of awareness, which need not be the one most hurt. The
// liking is the caster's own, and must be above 20.
EntityRef hurt_friend(const Entity& caster) {
  constexpr double friendly = 20;
  constexpr double hurt = 0.66;
  for (const Acquaintance& known : caster.ai->awareness) {
    EntityRef other = known.creature.lock();
    if (other && can_be_harmed(*other) && known.affinity > friendly && health(*other) < hurt) return other;
  }
  return nullptr;
}

ActionRef use_power(Game& game, Entity& caster, const ItemPower& power) {
  // Kinesis needs no patient and goes back without a target.
  if (power.key == "kinesis") return make_power(game, power.key, caster, *power.source);

  // Keys other than these two leave the patient null, so `try_powers` moves on to its next power.
  const EntityRef patient = power.key == "minorheal" ? hurt_friend(caster) : nullptr;
  if (!patient) return nullptr;
  ActionRef healing = make_power(game, power.key, caster, *power.source);
  healing->set_target(patient->cell());
  return healing;
}

}  // namespace

ActionRef try_heal(Game& game, Entity& caster) { return heal_if_needed(game, caster, caster); }

ActionRef try_heal_ally(Game& game, Entity& caster) {
  // The first ally in danger is healed, not the worst off. Without the spell, each attempt is null
  // and so is the answer.
  return first_action(allies(caster), [&](const EntityRef& ally) { return heal_if_needed(game, caster, *ally); });
}

ActionRef try_shield_ally(Game& game, Entity& caster) {
  const std::vector<EntityRef> fighters = allies_of_type(caster, Style::Melee);
  // Leaving early keeps `random_item` from an empty list.
  if (fighters.empty() || !has_spell(game, caster, "shield")) return nullptr;
  return cast_named(game, caster, "shield", random_item(game.random, fighters)->cell());
}

ActionRef try_teleport_ambush(Game& game, Entity& caster) {
  constexpr double near_enough = 6;
  game.log.line("Trying to teleport enemy to us.");
  if (!has_spell(game, caster, "portal")) return nullptr;
  const EntityRef enemy = enemy_to_ambush(caster);
  const std::vector<EntityRef> fighters = allies_of_type(caster, Style::Melee);
  if (!enemy || length(fighters) < fighters_for_a_trick) return nullptr;

  // The middle of the fighters may be a wall or one of their own cells, hence the search beside
  // it.
  const std::optional<Point> spot = passable_at_or_beside(game, centre_of(fighters).cell());
  // An enemy within 6 of the spot is close enough already and not worth a portal.
  if (!spot || Distance(enemy->cell(), *spot) <= near_enough) return nullptr;
  return portal(game, caster, *enemy, *spot);
}

ActionRef try_teleport_into(Game& game, Entity& caster) {
  game.log.line("Trying to teleport into enemy party.");
  if (!has_spell(game, caster, "portal")) return nullptr;
  // Weakest means the fewest maximum hit points, so a badly hurt giant is not preferred to a
  // healthy weakling.
  const EntityRef target = weakest_enemy(enemies(caster));
  const std::vector<EntityRef> fighters = allies_of_type(caster, Style::Melee);
  if (!target || length(fighters) < fighters_for_a_trick) return nullptr;

  const auto idle = filtered(fighters, [&](const EntityRef& fighter) { return !is_engaged(game, *fighter); });
  if (idle.empty()) return nullptr;
  // The fighter with the longest way to go gains most from the portal. `back` needs the test for
  // idle fighters above.
  const EntityRef farthest = nearest_first(idle, target->cell()).back();
  const std::vector<Point> cells = landing_cells(game, *farthest, *target);
  return cells.empty() ? nullptr : portal(game, caster, *farthest, random_item(game.random, cells));
}

ActionRef try_curse(Game& game, Entity& caster) { return cast_one_of(game, caster, {"web"}); }

ActionRef try_attack_spell(Game& game, Entity& caster) {
  // The order of the names has no effect, since `preferred_spells` sorts by level.
  return cast_one_of(game, caster, {"bolt", "push", "iceray", "blast", "fireball", "bolt+", "drain"});
}

ActionRef try_summon(Game& game, Entity& caster) {
  // Here the order does matter: the golem is tried only when the undead spell gives null.
  return first_action(SpellNames{"undead", "golem"},
                      [&](std::string_view name) { return cast_named(game, caster, name); });
}

ActionRef try_powers(Game& game, Entity& caster) {
  // Shuffling gives the powers a turn each; in a fixed order, an early kinesis would win every
  // time.
  return first_action(shuffled(game.random, get_powers(caster)),
                      [&](const ItemPower& power) { return use_power(game, caster, power); });
}

}  // namespace tarnwick
