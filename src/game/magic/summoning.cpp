/*
 * Puts summoned creatures into the world and into a party of their own, and holds the party
 * helpers this takes. perform() fills a new party from free cells near the chosen centre,
 * befriends it with the caster's party and, in a fight, adds it to the teams and to the turn
 * order. The party must have its members before it enters the turn order, since they are what is
 * inserted there.
 */
#include "game/magic/summoning.h"

#include "game/ai/ai.h"
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/base/prototypes.h"
#include "game/character/map_checks.h"
#include "game/character/npc.h"
#include "game/character/party.h"
#include "game/magic/spell_effects.h"
#include "host/host.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr double summoning_range = 2;

/// They act right after the caster, or last when it takes no part in the fight.
void insert_after(Env& env, const Entity& caster, const std::vector<EntityRef>& summoned) {
  const auto index = array_index_of(env.order, [&](const EntityRef& each) { return each.get() == &caster; });
  // The place in the order where the newcomers go in. With a caster second of three it is 2,
  // between the caster and the third.
  const int before = index ? *index + 1 : length(env.order);
  // The order is sorted again whenever another party joins.
  const int initiative = before > 0 ? (*(env.order.begin() + (before - 1)))->character->init_current : 0;
  for (const EntityRef& creature : summoned) creature->character->init_current = initiative;

  env.order.insert(env.order.begin() + before, summoned.begin(), summoned.end());
  if (before < env.actor_index) env.actor_index += length(summoned);
}

}  // namespace

// Power 4 or less gives 1, power 6 gives 1.5, which perform() fills with two creatures.
double SummonSpell::num_summons() const { return std::max(power() / 4.0, 1.0); }

Outcome SummonSpell::perform() {
  const auto centre = choose_target({.message = cancellable("select summoning area"),
                                     .range = summoning_range,
                                     .kind = AreaKind::Path,
                                     .color = CursorColor::Yellow});
  if (!centre) return cancel;

  const double wanted = num_summons();
  const std::string kind = summon_entity();
  // Shuffled once, so that taking cells from the back gives random places without trying one
  // twice.
  std::vector<Point> cells = shuffled(game().random, cells_of(cells_in_range(game(), *centre, summoning_range)));
  const PartyRef party = new_summoned_party(game());
  // Ends when enough have come or the cells run out, so fewer than wanted may appear. Comparing
  // the size with a fraction is what rounds up: 1 is still below 1.5.
  for (; party->size() < wanted && !cells.empty(); cells.pop_back()) {
    if (is_free(game(), cells.back())) party->insert_member(summon(kind, cells.back()));
  }
  // Leaves before the empty party gets any friends or a side in the fight.
  if (party->members.empty()) return refuse("no room to summon!");

  befriend(*party, party_of(actor()));
  join_fight(game(), *party);
  if (game().env.combat) insert_after(game().env, actor(), party->members);
  return complete();
}

EntityRef SummonSpell::summon(const std::string& kind, Point cell) const {
  EntityRef creature = generate_creature(game(), kind);
  // An unknown kind has to stop here, because the lines below use the creature unchecked.
  require(creature, "no creature " + kind);
  play_sound(game(), "undead", soft_volume);
  game().host.animations.effect("boltswirl_white", cell);
  pause(hide);

  build(game(), *creature, "mindless");
  game().ai.insert_active(*creature);
  // Placed last, once it is built and known to the AI.
  place(game(), creature, cell);
  return creature;
}

PartyRef new_summoned_party(Game& game) {
  // The counter goes up before it is used, so after party 4 comes "summoned_party_5". It is kept
  // in the main party, which is therefore marked as touched too.
  PartyRef party = game.npc.new_party(fmt::format("summoned_party_{}", ++game.main_party.summoned_party_count));
  party->touched = Touched::Yes;
  game.main_party.touched = Touched::Yes;
  return party;
}

Party& split_off(Game& game, Entity& creature) {
  // Holds on to the creature while it belongs to neither party.
  const EntityRef kept = creature.ref();
  if (Party* former = creature.party()) former->remove_member(creature);
  const PartyRef party = new_summoned_party(game);
  party->insert_member(kept);
  return *party;
}

void befriend(Party& a, Party& b) {
  // Old feelings are dropped first, so that friendship is not added on top of them.
  a.forget(b);
  b.forget(a);
  a.mod_affinity(b, friendship);
  b.mod_affinity(a, friendship);
}

void join_fight(Game& game, Party& party) {
  // A party already fighting is not listed twice.
  if (game.env.combat && !game.env.is_fighting(party)) game.env.teams.push_back(party.ref());
}

}  // namespace tarnwick
