/*
 * Keeps the books of a fight: who takes part, in what order and whose turn it is. initiate_combat
 * rolls and sorts the order and queues the CombatDriver; begin_turn, advance_order and
 * remove_combatant then work on actor_index, and end_combat empties everything. The index counts
 * from 1, goes past the end when a round runs out and is put back to 0 by end_combat.
 * archive_combat and unarchive_combat carry order, index and teams through a save.
 */
#include "game/action/turns.h"
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/game_time.h"
#include "game/character/attributes.h"
#include "game/character/health.h"
#include "game/character/map_checks.h"
#include "game/character/npc.h"
#include "game/character/party.h"
#include "game/character/pather.h"
#include "game/character/perception.h"
#include "game/character/round.h"
#include "game/magic/mushrooms.h"
#include "game/persistence/save_game.h"
#include "util/dice.h"
#include "util/lists.h"
#include "util/value.h"

namespace tarnwick {
namespace {

void roll_initiative(Game& game, Entity& member) {
  member.character->init_current = d20.roll(game.random) + init(member);
  if (!in_main_party(member)) return;
  insert_hp_meter(member);
  insert_ap_meter(member);
  member.meters_shown = true;
}

// Highest first. The comparison is strict, as sorting requires: of two equal totals neither is
// earlier.
bool acts_earlier(const EntityRef& a, const EntityRef& b) {
  return a->character->init_current > b->character->init_current;
}

/// Counted from 1.
std::optional<int> place_in(const std::vector<EntityRef>& order, const Entity* character) {
  const auto index = array_index_of(order, [&](const EntityRef& each) { return each.get() == character; });
  return index ? std::optional{*index + 1} : std::nullopt;
}

}  // namespace

bool Env::is_fighting(const Party& party) const {
  return any_of(teams, [&](const PartyRef& team) { return team.get() == &party; });
}

void Env::initiate_combat(const std::vector<PartyRef>& parties, bool unarchiving) {
  game_.log.line("Initiating combat...");
  if (parties.size() < 2 || parties[0] == parties[1]) return;
  // During a fight exactly one of the first two parties must already be in it, so that the other
  // joins. Two fighting parties, or two outsiders, change nothing.
  if (combat && is_fighting(*parties[0]) == is_fighting(*parties[1])) return;
  // A fight always involves the main party, either already in it or among those now named.
  if (!is_fighting(game_.main_party) && !has_item(parties, game_.main_party.ref())) return;

  // Taken before the order changes, because newcomers can shift the index to somebody else.
  const EntityRef current = combatant();
  const auto joining = filtered(parties, [&](const PartyRef& party) { return unarchiving || !is_fighting(*party); });
  for (const PartyRef& party : joining) {
    for (const EntityRef& member : party->members) {
      roll_initiative(game_, *member);
      // A restored fight gets its order from unarchive_combat afterwards, so the rolls made here
      // do not decide it.
      if (!unarchiving) insert_combatant(*member);
    }
    if (!is_fighting(*party)) teams.push_back(party);
  }
  if (!unarchiving) {
    require(!order.empty(), "a fight needs combatants");
    order = sorted(std::move(order), acts_earlier);
    // Past the order stays past it: the round's last combatant has just left the fight.
    actor_index = place_in(order, current.get()).value_or(combat ? length(order) + 1 : 1);
  }

  // Only for a new fight; a party that joins later must not reset these.
  if (!combat) {
    ++fights;
    no_visible_enemies_ = false;
    force_end = false;
  }
  combat = true;
  queue_last(game_, std::make_shared<CombatDriver>(game_, unarchiving));
  game_.pather.stop_moving();
  game_.pather.clear_steps();
}

// The meters and awareness are reset first, while the order still lists the combatants. Without a
// leader the rest is skipped, including the save, which otherwise comes last and so records the
// peace.
void Env::end_combat() {
  for (const EntityRef& each : order) {
    each->meters_shown = false;
    if (in_main_party(*each)) set_ap_meter(*each, 0);
    if (each->ai) each->ai->awareness.clear();
    each->changed();
  }
  combat = false;
  order.clear();
  teams.clear();
  actor_index = 0;

  const EntityRef leader = game_.main_party.leader();
  if (!leader) return;
  set_actor(*leader);
  game_.mushrooms.update_queued_spells();
  game_.main_party.eat_fruit();
  if (!skip_save_game) SaveGameIfNeeded(game_);
}

EntityRef Env::combatant() const {
  return actor_index >= 1 && actor_index <= length(order) ? *(order.begin() + (actor_index - 1)) : nullptr;
}

// Does nothing for a character already in the order, so nobody gets two turns a round.
void Env::insert_combatant(Entity& character) {
  if (!place_in(order, &character)) order.push_back(character.ref());
}

// Keeps the index on the same combatant. With the third of four acting, removing the first lowers
// the index to 2. Removing the third leaves it at 3, where the next combatant now stands, and
// turn_vacated_ tells advance_order not to step over them.
void Env::remove_combatant(const Entity& character) {
  const auto place = place_in(order, &character);
  if (!combat || !place) return;
  order.erase(order.begin() + (*place - 1));
  if (*place < actor_index) {
    --actor_index;
  } else if (*place == actor_index) {
    turn_vacated_ = true;
  }
}

EntityRef Env::begin_turn() {
  turn_vacated_ = false;
  return combatant();
}

// False once the index is past the last combatant, which means that the round is over.
bool Env::advance_order() {
  if (!turn_vacated_) ++actor_index;
  return actor_index <= length(order);
}

bool Env::check_combat_over() {
  if (!combat) return true;

  const auto waited_in_peace = [&](const EntityRef& member) {
    // A wait in this round or the one before counts: in round 10, one made in 9 or 10.
    return member->character->temp.last_wait.value_or(-1) >= game_.time.now() - 1 && !char_does_see_enemy(*member);
  };
  if (game_.main_party.size() > 1 && all_of(game_.main_party.members, waited_in_peace)) {
    game_.log.line("Combat ending due to no enemies seen.");
    return true;
  }
  if (check_party_did_see_enemies()) {
    no_visible_enemies_ = false;
    return false;
  }
  // Two checks in a row without a noticed enemy end the fight. The first turns the flag on and
  // ends it only if no hostile is left in the order; the second turns it off again and falls
  // through. A sighting in between starts the count anew.
  no_visible_enemies_ = !no_visible_enemies_;
  if (no_visible_enemies_) return check_all_enemies_dead();
  game_.log.line("Combat endng due to no visible enemies for two rounds.");
  return true;
}

bool Env::check_all_enemies_dead() {
  const auto is_enemy = [&](const EntityRef& each) {
    return each->party() && game_.main_party.is_hostile(*each->party());
  };
  if (any_of(order, is_enemy)) return false;
  game_.log.line("All enemies are dead!");
  return true;
}

// Looks at the map now, and counts any creature of another party, hostile or not.
bool Env::char_does_see_enemy(const Entity& character) const {
  return any_of(cells_in_sight(game_, character.cell(), sight_radius), [&](const SeenCell& seen) {
    const EntityRef creature = creature_at(game_, seen.cell);
    return creature && !same_party(*creature, character);
  });
}

bool Env::check_party_did_see_enemies() const {
  return any_of(game_.main_party.members, [](const EntityRef& member) { return member->character->noticed > 0; });
}

void Env::print_order() const {
  game_.log.line("Combat order:");
  int place = 0;
  for (const EntityRef& each : order) {
    ++place;
    game_.log.line("\t{}) {}{}", place, each->name, place == actor_index ? " <--- CURRENT" : "");
  }
}

Value Env::archive_combat() const {
  if (!combat) return {};

  Value saved_order = Value::table();
  int saved_index = 1;
  int place = 0;
  for (const EntityRef& each : order) {
    const auto ident = archive_creature_ident(*each);
    if (ident) saved_order.push(Value::record({{"party_ident", ident->party_ident}, {"index", ident->index}}));
    // Counts only saved combatants ahead of the current one. If the second of three has no ident
    // and the third is acting, two are saved and the index becomes 2.
    if (++place < actor_index && ident) ++saved_index;
  }
  Value saved_teams = Value::table();
  for (const PartyRef& team : teams) saved_teams.set(team->ident, true);
  return Value::record(
      {{"order", saved_order}, {"actor_index", std::min(saved_index, saved_order.size())}, {"teams", saved_teams}});
}

void Env::unarchive_combat(const Value& record) {
  game_.log.line("Unarchiving combat...");
  const int saved_index = record["actor_index"].integer();
  require(saved_index >= 1 && saved_index <= record["order"].size(), "the saved turn is not in the saved order");

  std::vector<EntityRef> restored;
  int restored_index = 1;
  int place = 0;
  for (const Value& entry : record["order"].items()) {
    const EntityRef each = unarchive_creature_ident(game_, {entry["party_ident"].text(), entry["index"].integer()});
    if (each) restored.push_back(each);
    // The same count for creatures that can no longer be found: each one missing ahead of the
    // saved turn moves it up a place.
    if (++place < saved_index && each) ++restored_index;
  }
  std::vector<PartyRef> parties;
  for (const auto& [ident, fights] : record["teams"].fields()) {
    if (const PartyRef party = party_named(game_, ident.text())) parties.push_back(party);
  }
  for (const PartyRef& party : parties) game_.log.line("{} is in combat!", party->ident);
  if (restored.empty()) return;

  initiate_combat(parties, true);
  if (!combat) return;
  order = std::move(restored);
  // If the acting creature and all after it are gone, the turn goes to the first: with the third
  // of three missing, 3 exceeds 2 and becomes 1.
  actor_index = restored_index <= length(order) ? restored_index : 1;
}

}  // namespace tarnwick
