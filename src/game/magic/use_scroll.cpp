/*
 * Casts the spell written on a scroll and then uses the scroll up. perform() makes a cast of that
 * spell, fixes its power from the scroll, runs it on the spot and removes the scroll unless the
 * cast was cancelled.
 */
#include "game/action/action_registry.h"
#include "game/character/containers.h"
#include "game/magic/cast.h"
#include "game/magic/magic_commands.h"
#include "util/dice.h"

namespace tarnwick {
namespace {

class UseScroll : public Action {
 public:
  explicit UseScroll(Game& game)
      : Action{game, {.name = "cast", .ident = "use_scroll", .item_action = true, .help_topic = "cast_scroll"}} {}

  Duration duration() const override { return spell() ? spell()->cast_time : Duration::Instant; }

  Validity validate() override {
    // The reader must hold the scroll, and the spell must not be among those barred to the
    // character.
    return target().holder() == actor_ref() && spell() && !actor().character->no_spells.contains(spell()->ident);
  }

  Outcome perform() override {
    require(spell(), "the scroll holds no spell");
    const CastRef cast = make_cast(game(), *spell(), actor());
    const std::optional<int> written = target().item->power_level;
    // A scroll with no written power gets a random one from 2 to 5.
    cast->fixed_power = written ? *written : d4.roll(game().random) + 1;
    cast->is_power = true;

    if (game().frontend().open_pane() == Pane::Right) game().frontend().swipe(Direction::Right, false);
    // Backing out of the spell's own choices keeps the scroll.
    if (cast->perform() == cancel) return cancel;
    // A reader killed by the spell has left the scroll to its corpse.
    if (const EntityRef holder = target().holder()) ContainerRemove(*holder, target());
    return hide;
  }

 private:
  // The entity is checked first because target() is read only when there is one.
  const Spell* spell() const { return aim().entity ? game().spells.find(target().item.view().spell) : nullptr; }
};

}  // namespace

void add_use_scroll(Game& game) { game.actions.add<UseScroll>("use_scroll"); }

}  // namespace tarnwick
