/*
 * Keeps a group of characters together: who belongs to it, what it thinks of other parties, its
 * morale, and how it shares out fruit. Membership is held on both sides, in members and in the
 * character's party link, so insert_member and remove_member change the two together, with extra
 * work on ids, queue and tag for the main party. Attitudes are one-sided entries in awareness,
 * made when first needed. Walking and gathering are only set going here, and run through the
 * queue, the pather and the environment.
 */
#include "game/character/party.h"

#include <algorithm>
#include <charconv>

#include "game/action/action_registry.h"
#include "game/action/commands/gather.h"
#include "game/ai/ai.h"
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/character/attributes.h"
#include "game/character/containers.h"
#include "game/character/health.h"
#include "game/character/pather.h"
#include "util/lists.h"
#include "util/text.h"

namespace tarnwick {
namespace {

constexpr double first_impression_of_heroes = -50;
constexpr double farthest_fed = 18;
constexpr double well_fed = 0.9;

bool eats_fruit(const Entity& member) { return mod(member, "regenerate") <= 0 && !member.character->no_fruit; }

std::vector<EntityRef> fruit_of(const Party& party) {
  std::vector<EntityRef> fruit;
  for (const EntityRef& member : party.members) {
    insert_table(fruit,
                 filtered(member->container->inventory, [](const EntityRef& item) { return item->item.view().fruit; }));
  }
  return fruit;
}

// Needs at least one entry in fruit; the shuffle makes the pick random. An item without a stack
// counts as one piece, so it drops to 0 and leaves both its container and the list, while a stack
// of 3 goes to 2 and stays.
void eat_one_piece(Game& game, Entity& eater, std::vector<EntityRef>& fruit) {
  int pieces = 0;
  for (const EntityRef& each : fruit) pieces += each->item->stack.value_or(1);
  game.log.line("Party has {} peices of fruit.", pieces);

  shuffle(game.random, fruit);
  const EntityRef meal = fruit.front();
  meal->behaviour().eat_effect(game, *meal, eater, true);
  meal->item->stack = meal->item->stack.value_or(1) - 1;
  if (meal->item->stack < 1) {
    ContainerRemove(*meal->holder(), *meal);
    pop_front(fruit);
  }
}

}  // namespace

Party::Party(Game& game, std::string its_ident) : ident{std::move(its_ident)}, game_{game} {}

bool Party::is_main() const { return this == &game_.main_party; }

bool Party::is_member(const Entity& character) const {
  return any_of(members, [&](const EntityRef& member) { return member.get() == &character; });
}

void Party::insert_member(const EntityRef& character) {
  require(character && character->character, "only a character can join a party");
  if (is_member(*character)) return;
  members.push_back(character);
  // The link is empty unless a shared pointer owns the party. Only the character's own link is
  // overwritten: a former party keeps it in its list until remove_member is called there.
  character->character->party = weak_from_this();
  if (is_main()) {
    identify(*character);
    game_.queue.create_secondary(*character);
    character->set_tag(Tag::MainParty);
  }
}

// Keeps the hero's id unless it is empty, or held by another member or by one who has left. With
// the counter at 4, a hero who brings 7 keeps it and lifts the counter to 7, so the next new id is
// 8. An id that is not all digits leaves the counter alone.
void Party::identify(Entity& hero) {
  std::string& id = hero.character->unique_id;
  const auto holds_it = [&](const EntityRef& other) {
    return other.get() != &hero && other->character->unique_id == id;
  };
  if (id.empty() || any_of(members, holds_it) || any_of(left_since_save, holds_it)) {
    id = std::to_string(++last_unique_id_);
  } else if (int number = 0; std::from_chars(id.data(), id.data() + id.size(), number).ptr == id.data() + id.size()) {
    last_unique_id_ = std::max(last_unique_id_, number);
  }
}

void Party::remove_member(Entity& character) {
  const auto leaver = pop_first_where(members, [&](const EntityRef& member) { return member.get() == &character; });
  if (!leaver) return;
  for (const EntityRef& member : members) {
    EntityLink& follower = member->character->follower;
    // Closes the chain before the leaver's own link is reset below: if B follows A and C follows
    // B, removing B makes C follow A.
    if (follower.lock() == *leaver) follower = character.character->follower;
  }
  character.character->party.reset();
  character.character->follower.reset();
  touched = Touched::Yes;
  if (is_main()) {
    game_.queue.destroy_secondary(character);
    character.set_tag(Tag::None);
    left_since_save.push_back(*leaver);
  }
}

void Party::remove_all() {
  while (!members.empty()) remove_member(*members.back());
  left_since_save.clear();
  members_as_saved.clear();
}

// Null when there is no entry yet. The pointer leads into awareness, so it is not to be kept
// across a change of that list.
Party::Attitude* Party::attitude_towards(const Party& other) {
  return first(awareness, [&](const Attitude& attitude) { return attitude.towards.lock().get() == &other; });
}

double Party::affinity(Party& other) {
  if (const Attitude* known = attitude_towards(other)) return known->affinity;
  // A first impression stays, and a later change starts from it, so it changes the party: the next save writes it, and
  // a reload reads the party back rather than keep one formed since the save.
  awareness.push_back({other.weak_from_this(), other.is_main() ? first_impression_of_heroes : 0});
  touched = Touched::Yes;
  return awareness.back().affinity;
}

void Party::mod_affinity(Party& other, double change) {
  if (Attitude* known = attitude_towards(other)) {
    known->affinity += change;
  } else {
    // Without an entry the change counts from 0, even towards the main party: 10 gives 10, but
    // once affinity has noted -50 it gives -40.
    awareness.push_back({other.weak_from_this(), change});
  }
  touched = Touched::Yes;
}

void Party::forget(const Party& other) {
  const auto is_about_other = [&](const Attitude& attitude) { return attitude.towards.lock().get() == &other; };
  if (std::erase_if(awareness, is_about_other) > 0) touched = Touched::Yes;
}

// Asks how the other party sees this one, which may differ from the reverse. A party without an
// opinion yet answers 0, or -50 about the main party, and both count as hostile.
bool Party::is_hostile(Party& other) { return &other != this && other.affinity(*this) <= 0; }

void Party::set_morale(double value) {
  morale = value;
  // A bound belongs to the higher mode: 0.25 is Heal, 0.5 is Defend and 0.75 is Attack.
  mode = value < 0.25 ? Mode::Panic : value < 0.5 ? Mode::Heal : value < 0.75 ? Mode::Defend : Mode::Attack;
  if (mode == Mode::Attack) original_size = size();
}

void Party::deactivate_AI() {
  for (const EntityRef& member : members) game_.ai.remove_active(*member);
}

void Party::set_leader(Entity& character) { queue_last(game_, game_.actions.make("set_leader", nullptr, character)); }

void Party::gather(bool force) { queue_last(game_, make_gather(game_, force)); }

bool Party::move(Point cell) {
  const EntityRef walker = game_.env.combat ? game_.env.actor : leader();
  require(walker, "nobody is there to walk");
  // A path that is already prepared is used as it stands, without comparing its end with cell.
  if (!game_.pather.is_path_prepared() && !game_.pather.prepare_path(*walker, walker->cell(), cell)) {
    game_.log.line("Can't move {} to ({}, {})", game_.env.combat ? walker->name : "party", cell.x, cell.y);
    return false;
  }
  game_.env.move_actor(cell, walker.get());
  return true;
}

Party::Best Party::best_skill(Skill which) const {
  Best best;
  for (const EntityRef& member : members) {
    if (member->character->wait_here) continue;
    const int value = skill(*member, which);
    // The first candidate is taken even at 0 or below, and a later one must be better, so a tie
    // goes to the earlier member. If everybody waits, the member stays null.
    if (!best.member || value > best.value) best = {member, value};
  }
  return best;
}

EntityRef Party::weakest_member() const {
  EntityRef weakest = leader();
  for (const EntityRef& member : members) {
    const bool too_far = member->character->wait_here && Distance(*member, *leader()) >= farthest_fed;
    if (!too_far && health(*member) < health(*weakest)) weakest = member;
  }
  return weakest;
}

void Party::eat_fruit() {
  const auto find_weakest = [&] {
    EntityRef member = weakest_member();
    game_.log.line("Weakest member {} is at {}% health", member->name, number_text(health(*member) * 100));
    return member;
  };
  EntityRef weakest = find_weakest();
  if (health(*weakest) >= well_fed || !eats_fruit(*weakest)) {
    game_.log.line("Skipping eating fruit.");
    return;
  }

  std::vector<EntityRef> fruit = fruit_of(*this);
  if (fruit.empty()) game_.log.line("Party has no fruit.");
  std::vector<EntityRef> eaters;
  // The weakest is looked up again after each piece, so the fruit goes round. The meal ends once
  // the weakest does not eat fruit, even if others would.
  while (!fruit.empty() && health(*weakest) <= well_fed && eats_fruit(*weakest)) {
    eat_one_piece(game_, *weakest, fruit);
    eaters.push_back(weakest);
    weakest = find_weakest();
  }
  for (const EntityRef& eater : unique_array(eaters)) {
    // eaters holds one entry per piece, so A, B, A reads as 2 for A.
    float_text(game_, *eater, fmt::format("ate {} fruit", std::count(eaters.begin(), eaters.end(), eater)));
  }
}

Party& party_of(const Entity& character) {
  Party* party = character.party();
  if (!party) fail(character.name + " has no party");
  return *party;
}

bool in_main_party(const Entity& entity) {
  const Party* party = entity.party();
  return party && party->is_main();
}

std::string description(const Faction& faction) {
  const std::string& race = faction.race;
  if (faction.color.empty()) return race == "undead" ? race : race == "dark" ? "dark faction" : race + "s";
  // With the color red, elf gives red elves and orc gives red orcs, while a race not named here
  // keeps its form, as in red undead.
  const bool takes_an_s = race == "human" || race == "orc" || race == "kobold";
  return faction.color + " " + (race == "elf" ? "elves" : takes_an_s ? race + "s" : race);
}

}  // namespace tarnwick
