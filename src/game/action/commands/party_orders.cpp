/*
 * Carries out the orders a player gives to party members: wait, follow, change places, join or
 * lead. Two pieces of state tie them together, each character's wait_here flag and the order of
 * party.members. Going solo sets the flag on everyone, and following clears it for one member at a
 * time. Recruiting uses the same flag to recognise characters outside the party who are ready to
 * join, and clears it once they have.
 */
#include <algorithm>

#include "game/action/action_registry.h"
#include "game/action/commands/commands.h"
#include "game/ai/ai.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/character/party.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr double any_distance = 100;
// Recruiting needs a smaller party than this, so a party of 3 can grow to 4 and no further.
constexpr int largest_party = 4;

bool is_waiting(const EntityRef& character) { return character->character.view().wait_here; }

/// Orders are given outside fights, to members of the player's party.
bool takes_orders(const Game& game, const Entity& character) { return !game.env.combat && in_main_party(character); }

// The place counts from 0 and is empty for someone outside the party, which callers must check
// before using it as an offset.
std::optional<int> place_in_line(const Party& party, const Entity& character) {
  return array_index_of(party.members, [&](const EntityRef& member) { return member.get() == &character; });
}

class Follow : public Action {
 public:
  explicit Follow(Game& game)
      : Action{
            game,
            {.name = "follow", .ident = "follow", .range = any_distance, .lock_input = true, .help_topic = "follow"}} {}

  Validity validate() override {
    const EntityRef member = target().ref();
    // The leader is left out: others follow the leader, who has nobody to rejoin.
    return takes_orders(game(), *member) && member != game().main_party.leader() && is_waiting(member);
  }

  Outcome perform() override {
    // Cleared before the party gathers, so that the member no longer counts as waiting when that
    // happens.
    target().character->wait_here = false;
    game().main_party.gather();
    pause(hide);
    return hide;
  }
};

class GoSolo : public Action {
 public:
  explicit GoSolo(Game& game)
      : Action{game, {.name = "solo", .ident = "solo", .lock_input = true, .help_topic = "solo"}} {}

  Validity validate() override {
    const Party& party = game().main_party;
    // A single waiting member is enough to withhold this order, as the party is then split
    // already. It also needs at least two members and no gathering under way.
    return !party.gathering && takes_orders(game(), target()) && party.size() > 1 && !any_of(party.members, is_waiting);
  }

  Outcome perform() override {
    const Party& party = party_of(actor());
    float_text(game(), *party.leader(), "going solo");
    // The leader is told to wait as well, so is_waiting holds for the whole party afterwards.
    for (const EntityRef& member : party.members) member->character->wait_here = true;
    return hide;
  }
};

class OrderBack : public Action {
 public:
  explicit OrderBack(Game& game)
      : Action{
            game,
            {.name = "back", .ident = "order_back", .range = any_distance, .lock_input = true, .help_topic = "back"}} {}

  Validity validate() override {
    const Party& party = game().main_party;
    const EntityRef member = target().ref();
    // The last member has nobody to change places with, and a waiting one is not in the line.
    if (!takes_orders(game(), *member) || is_waiting(member) || member == party.members.back()) return false;
    // Somebody besides the leader must be walking along, or there is no line to rearrange.
    return any_of(party.members, [&](const EntityRef& each) { return each != party.leader() && !is_waiting(each); });
  }

  Outcome perform() override {
    Party& party = game().main_party;
    const auto place = place_in_line(party, target());
    // Keeps the neighbour below in range: in a party of 3, place 2 would make the swap reach past
    // the end.
    if (!place || *place == party.size() - 1) return hide;
    const auto member = party.members.begin() + *place;
    // With members A, B, C, an order to B gives A, C, B.
    std::swap(*member, *(member + 1));
    // The leader is looked up after the swap, so the acting character agrees with the new order.
    game().env.set_actor(*party.leader());
    return hide;
  }
};

class Recruit : public Action {
 public:
  explicit Recruit(Game& game)
      : Action{game,
               {.name = "recruit",
                .ident = "recruit",
                .dur = Duration::Wait,
                .range = any_distance,
                .lock_input = true,
                .help_text = "Adds the character to your party. You may dismiss recruited characters later."}} {}

  Validity validate() override {
    // Joining takes someone who waits outside the party, and there must be room.
    return !game().env.combat && is_waiting(target().ref()) && !in_main_party(target()) &&
           game().main_party.size() < largest_party;
  }

  Outcome perform() override {
    Entity& recruit = target();
    float_if_seen(game(), actor(), "joined party!");
    // The recruit leaves its former party before it enters the new one, so it is not listed in
    // both.
    if (Party* former = recruit.party()) former->remove_member(recruit);
    // Taken off the active list while it still has its ai, which is reset next.
    game().ai.remove_active(recruit);
    // With a mind of its own, the first blow it took would make it active again.
    recruit.ai.reset();
    game().main_party.insert_member(recruit.ref());
    recruit.character->wait_here = false;
    // A result that is already set takes precedence over showing the recruit.
    return result ? *result : show(recruit);
  }
};

class SetLeader : public Action {
 public:
  explicit SetLeader(Game& game)
      : Action{game, {.name = "set leader", .ident = "set_leader", .lock_input = true, .help_topic = "set_leader"}} {}

  Validity validate() override { return false; }

  Outcome perform() override {
    Party& party = game().main_party;
    const auto place = place_in_line(party, target());
    if (!place) return hide;
    // A rotation keeps everyone's relative order: choosing C in A, B, C, D gives C, D, A, B.
    std::rotate(party.members.begin(), party.members.begin() + *place, party.members.end());
    game().env.do_env_sfx(target().cell());
    // A party of one or two gathers even if somebody waits; a larger one does so only when nobody
    // does.
    if (party.size() <= 2 || !any_of(party.members, is_waiting)) party.gather();
    pause();
    return hide;
  }
};

/// An order that every character lists and nobody may give.
class Withheld : public Action {
 public:
  using Action::Action;

  Validity validate() override { return false; }
  Outcome perform() override { return cancel; }
};

void add_withheld(Game& game, const ActionInfo& info) {
  // Withheld needs the info as well as the game, hence a maker function. It holds its own copy of
  // the info, because callers pass a temporary that is gone when the action is made.
  game.actions.add(info.ident, [info](Game& owner) { return std::make_shared<Withheld>(owner, info); });
}

}  // namespace

void add_party_orders(Game& game) {
  game.actions.add<Follow>("follow");
  game.actions.add<GoSolo>("gosolo");
  game.actions.add<OrderBack>("order_back");
  game.actions.add<Recruit>("recruit");
  game.actions.add<SetLeader>("set_leader");
  add_withheld(
      game, {.name = "dismiss", .ident = "dismiss", .dur = Duration::Wait, .range = any_distance, .lock_input = true});
  add_withheld(game, {.name = "end combat", .ident = "end_combat", .dur = Duration::Wait, .help_topic = "end_combat"});
}

}  // namespace tarnwick
