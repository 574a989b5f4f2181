/*
 * Makes webs and decides what happens when someone steps on one or damages one. load_web_trigger()
 * builds the prototype and hooks entangle() and destroy() into it, and spin_web() copies it onto
 * the map with its own difficulty. A web that burns passes the fire on to other burning things
 * through spread_fire().
 */
#include "game/magic/web_trigger.h"

#include "game/action/commands/propagate.h"
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/base/loaders.h"
#include "game/base/prototypes.h"
#include "game/base/triggers.h"
#include "game/character/attributes.h"
#include "game/character/health.h"
#include "game/character/movement.h"
#include "game/character/party.h"
#include "game/character/round.h"
#include "game/magic/spell_effects.h"
#include "host/map/map.h"
#include "util/dice.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr auto web_key = "webfloor";

void entangle(Game& game, Entity& web, Entity& stepper, Point) {
  // Outside combat the party walks through: the web goes off without stopping anyone.
  if (!game.env.combat && in_main_party(stepper)) {
    web.trigger->stop = false;
    // A throw equal to the difficulty gets free. Neither this branch nor the immune one calls
    // did_trigger().
    did_trigger(game, web);
  } else if (saving_throw(game, athletic_bonus(stepper)) >= web.trigger->dc) {
    announce_save(game, stepper, Shown::IfSeen);
  } else if (is_immune(stepper, Effect::Web)) {
    float_if_seen(game, stepper, "immune", palette::green);
  } else {
    float_if_seen(game, stepper, "stuck", palette::red);
    // Being stuck ends the journey and exhausts the creature, and only then is the web reported as
    // triggered.
    stop_journey(game, stepper);
    exhaust(stepper);
    did_trigger(game, web);
  }
}

void spread_fire(Game& game, Point from, Entity* dealer, const DamageList& damage) {
  const auto burns = [&game](Point cell) {
    const EntityRef object = entity_at(game, cell, Layer::Object);
    return object && object->fixture.view().burns;
  };
  // Holds its own reference to the dealer and its own copy of the damage, so neither depends on
  // the caller's variables. Without a dealer the reference is null.
  const auto ignite = [&game, kept = dealer ? dealer->ref() : nullptr, damage](Point cell) {
    batter(game, entity_at(game, cell, Layer::Object), kept.get(), damage);
  };
  Propagate(game, {from}, burns, ignite);
}

void destroy(Game& game, Entity& web, Entity* dealer, const DamageList& damage) {
  const auto deals = [&](Effect kind) {
    return any_of(damage, [&](const DamagePart& part) { return part.kind == kind; });
  };
  // Blows of other kinds leave the web whole.
  if (!deals(Effect::Fire) && !deals(Effect::Acid)) return;

  // Read before the web is taken off the map, because the steps below still need its place.
  const Point cell = web.cell();
  play_in_background(game, cell, "blast_orange");
  game.map.remove(web);
  // Acid only dissolves the web; burning whoever is in it and spreading are left to fire.
  if (!deals(Effect::Fire)) return;

  if (const EntityRef creature = creature_at(game, cell)) {
    // From 2 to 5 fire damage, with no dealer named.
    receive_damage(game, *creature, nullptr, Damage(d4.roll(game.random) + 1, Effect::Fire));
  }
  spread_fire(game, cell, dealer, damage);
}

}  // namespace

void spin_web(Game& game, Point cell, int dc) {
  const EntityRef object = entity_at(game, cell, Layer::Object);
  if (entity_at(game, cell, Layer::Item) || (object && object->ident != web_key)) return;
  // The old web goes first, so a cell holds one web at most, with the newest difficulty.
  if (object) game.map.remove(*object);

  const EntityRef web = game.terrain.make(web_key);
  // Set on the new web alone; the prototype is not changed.
  web->trigger->dc = dc;
  place(game, web, cell);
}

void load_web_trigger(Game& game) {
  const EntityRef web = LoadTerrain(game, {.opacity = 10, .passable = 90}, {web_key});
  web->stuck = true;
  web->step_cost = 2;
  web->trigger = {.once = true, .stop = true};
  web->fixture = {.burns = true};
  web->own_behaviour().step_trigger = entangle;
  web->own_behaviour().try_break_object = destroy;
  // Registered last, when the prototype has all its values and hooks.
  ProtosAdd(game.terrain, web_key, web);
}

}  // namespace tarnwick
