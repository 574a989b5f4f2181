/*
 * Calls the main party together and links it into a chain in which each member follows the one
 * ahead. Old links are dropped and walks under way are allowed to finish; then the members, in
 * party order, stand up, walk to the current head and become the head themselves. The party's
 * gathering flag is up during all this and keeps a second gather from being offered. A member who
 * cannot rise, or who is told to wait and is not forced, is left out.
 */
#include "game/action/commands/gather.h"

#include <utility>

#include "game/action/action_registry.h"
#include "game/action/commands/commands.h"
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/frontend.h"
#include "game/character/health.h"
#include "game/character/map_checks.h"
#include "game/character/movement.h"
#include "game/character/party.h"
#include "host/map/map.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

/// Rebuilds the follow chain, each member walking up to the one ahead of it.
class Gather : public Action {
 public:
  explicit Gather(Game& game, bool force = false)
      : Action{game, {.name = "gather", .ident = "gather", .lock_input = true}}, force_{force} {}

  Validity validate() override {
    const Party& party = game().main_party;
    return !game().env.combat && !party.gathering &&
           any_of(party.members, [](const EntityRef& member) { return member->character->wait_here; });
  }

  Outcome perform() override {
    Party& party = game().main_party;
    if (party.size() < 2) return done;
    // The leader heads the chain in any case, so its own wait order is lifted even without force.
    party.leader()->character->wait_here = false;
    begin();
    form_chain();
    party.gathering = false;
    party.touched = Touched::Yes;
    mark_leader();
    return done;
  }

 private:
  void begin() {
    Party& party = game().main_party;
    // Runs even when the gather fails.
    queue_last(game(), make_task(game(), {.name = "gather.stop", .ident = "gather.stop"}, [&party] {
                 party.gathering = false;
                 return done;
               }));
    party.gathering = true;
    game().frontend().refresh_action_bar();
    // The shared pointer is cleared as the old cursor goes, so nothing finds a stale one before
    // mark_leader() sets the next.
    if (Cursor* cursor = std::exchange(game().env.actor_cursor, nullptr)) cursor->unset();
    // Cleared for everyone, or a member left out of the new chain would keep a link from the old
    // one.
    for (const EntityRef& member : party.members) member->character->follower.reset();
    let_walkers_arrive();
  }

  void form_chain() {
    const Party& party = game().main_party;
    EntityRef head = party.leader();
    // Walking can change the party, so the loop runs over a copy and membership is checked both
    // before and after the walk.
    for (const EntityRef& member : std::vector{party.members}) {
      if (member == head || !party.is_member(*member)) continue;
      // Standing comes before the wait check, so a member who is waiting gets up too, though it is
      // not linked.
      const bool up = stand_up(*member);
      if (force_) member->character->wait_here = false;
      if (!up || member->character->wait_here) continue;

      // A trap on somebody's way may have started a fight.
      if (!game().env.combat && Distance(*member, *head) > 1) walk_up(member, head->cell());
      if (!party.is_member(*member)) continue;
      // With A leading, B waiting and C free, B is skipped: C walks to A, becomes A's follower and
      // is the next head.
      head->character->follower = member;
      head = member;
    }
  }

  /// Anyone may step onto a lying creature's cell, so a member lying under another creature first steps out from
  /// under it, to the nearest free cell beside it. With none it stays down, out of the chain, until there is one.
  bool stand_up(Entity& member) {
    const Point from = member.cell();
    const EntityRef above = standing_creature_at(game(), from);
    if (member.layer() == Layer::Lying && above && above.get() != &member) {
      // A move cost of 0 rules a cell out even if it is passable and empty.
      const auto is_free = [&](Point cell) {
        return !creature_at(game(), cell) && CheckPassable(game(), cell) &&
               CheckMoveCost(game(), from, cell, &member) != 0;
      };
      const auto nearer = [&](Point a, Point b) { return Distance(a, from) < Distance(b, from); };
      const std::vector<Point> free = sorted(AdjacentSpaces(from, game().map.bounds(), is_free), nearer);
      if (free.empty() || !step_actor(game(), member, free.front() - from)) return false;
    }
    set_prone(game(), member, false);
    member.set_layer(Layer::Creature);
    return true;
  }

  void walk_up(const EntityRef& member, Point ahead) {
    const auto nearer = [&](Point a, Point b) { return Distance(a, member->cell()) < Distance(b, member->cell()); };
    const auto is_passable = [&](Point cell) { return CheckPassable(game(), cell); };
    // Tries the cells around the one ahead, nearest to the walker first, until one is accepted as
    // a destination. If none is, the member stays put but is linked all the same.
    for (const Point goal : sorted(AdjacentSpaces(ahead, game().map.bounds(), is_passable), nearer)) {
      if (!set_destination(game(), *member, goal)) continue;
      game().queue.push_front(*member, make_action<Walk>(game(), member));
      member->character->wait_here = true;
      let_walkers_arrive();
      // form_chain() passes over waiting members, so the flag was false before the walk and this
      // restores it.
      member->character->wait_here = false;
      return;
    }
  }

  void let_walkers_arrive() {
    // Holds perform() back until the walks are done, so the next member heads for the place where
    // this one stopped.
    game().queue.await_secondaries();
    pause();
  }

  void mark_leader() {
    Env& env = game().env;
    const EntityRef leader = game().main_party.leader();
    // The party may have lost its leader by the end of the gather.
    if (!leader) return;
    env.actor_cursor = &env.cursor(CursorColor::Green);
    env.actor_cursor->show_at(leader->cell());
  }

  // Lifts the members' wait orders; without it those who wait stay where they are.
  bool force_;
};

}  // namespace

ActionRef make_gather(Game& game, bool force) { return std::make_shared<Gather>(game, force); }

void add_gather(Game& game) { game.actions.add<Gather>("gather"); }

}  // namespace tarnwick
