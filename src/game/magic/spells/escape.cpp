/*
 * Takes the party out of a fight by way of a warp orb carried by one of its members. Validation
 * demands combat, an orb and a warp location on it; casting repeats those checks and then ends the
 * fight before the party is teleported.
 */
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/base/triggers.h"
#include "game/character/party.h"
#include "game/magic/spells/spells.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr double warp_volume = 0.1;

// The first orb in the order of members and their inventories is the one used; null if nobody
// carries one.
EntityRef find_orb(const Party& party) {
  for (const EntityRef& member : party.members) {
    const auto* orb =
        first(member->container->inventory, [](const EntityRef& item) { return item->name == "warp orb"; });
    if (orb) return *orb;
  }
  return nullptr;
}

class Escape : public Cast {
 public:
  using Cast::Cast;

  Validity validate() override {
    // A plain false carries no reason, unlike the texts below; perform() supplies its own wording
    // for that case.
    if (!game().env.combat) return false;
    const EntityRef orb = find_orb(party_of(actor()));
    if (!orb) return "no warp orb in party";
    if (!orb->route.view().warp_location) return "warp orb not activated";
    return true;
  }

  Outcome perform() override {
    if (game().frontend().open_pane() == Pane::Right) game().frontend().swipe(Direction::Right, false);
    // Checked again here because the lines below dereference the orb and its warp location without
    // a test.
    if (const Validity validity = validate(); !validity.offered()) {
      return refuse(validity.reason().value_or("can only escape from combat"));
    }

    const Route route = *find_orb(party_of(actor()))->route;
    if (route.minimap_zone) {
      play_sound(game(), "warp_stone", warp_volume);
      break_off_fight();
      teleport_party(game(), actor(), *route.warp_location, route.minimap_zone);
    }
    pause(hide);
    return complete();
  }

 private:
  void break_off_fight() const {
    // Ending combat is queued as a task ahead of the others, not called directly. It holds the
    // environment by reference.
    queue_first(game(), make_task(game(), {.ident = "end_combat_before_warp"}, [&env = game().env] {
                  env.end_combat();
                  return done;
                }));
    pause(hide);
  }
};

}  // namespace

void add_escape(Game& game) {
  add_spell<Escape>(
      game,
      {.ident = "escape",
       .name = "escape",
       .level = 3,
       .ingredients = {{Flavor::Black, 5}, {Flavor::White, 5}, {Flavor::Green, 5}, {Flavor::Blue, 5}, {Flavor::Red, 5}},
       .cast_time = Duration::Full,
       .sprite = "escape",
       .long_info = HelpInfo("escape")});
}

}  // namespace tarnwick
