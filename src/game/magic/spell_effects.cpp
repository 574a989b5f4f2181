/*
 * Implements the steps that spells have in common, from finding creatures to saving throws,
 * afflictions, bolts and light. Where a function takes Shown, it governs only what is displayed:
 * blindness and falls take hold even out of the player's sight. The throws all end in the same d20
 * roll and differ only in where the bonus comes from.
 */
#include "game/magic/spell_effects.h"

#include "game/action/action.h"
#include "game/base/cells.h"
#include "game/base/feedback.h"
#include "game/character/attributes.h"
#include "game/character/health.h"
#include "game/character/party.h"
#include "host/host.h"
#include "host/light/light.h"
#include "util/dice.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

bool is_shown(const Game& game, const Entity& creature, Shown shown) {
  return shown == Shown::Always || player_sees(game, creature.cell());
}

}  // namespace

std::vector<EntityRef> creatures_on(const Game& game, const std::vector<Point>& cells) {
  std::vector<EntityRef> creatures;
  for (const Point cell : cells) {
    if (EntityRef creature = creature_at(game, cell)) creatures.push_back(std::move(creature));
  }
  return creatures;
}

// Sorts a copy, so the party keeps its own order. A creature without a party has no mates.
std::vector<EntityRef> mates_by_distance(Entity& creature) {
  if (!creature.party()) return {};
  std::vector<EntityRef> mates = creature.party()->members;
  remove_item(mates, creature.ref());
  return sorted(std::move(mates), [&](const EntityRef& a, const EntityRef& b) {
    return Distance(creature, *a) < Distance(creature, *b);
  });
}

int saving_throw(Game& game, int bonus) { return d20.roll(game.random) + bonus; }

int saving_throw(Game& game, const Entity& creature, Stat which) {
  return saving_throw(game, stat_bonus(creature, which));
}

// The creature's "stable" modifier is added to the bonus, so a caller shouldn't include it.
int balance_throw(Game& game, const Entity& creature, int bonus) {
  return saving_throw(game, bonus + mod(creature, "stable"));
}

void announce_save(Game& game, const Entity& creature, Shown shown) {
  if (is_shown(game, creature, shown)) float_text(game, creature, "saved", palette::green);
}

// The new rounds replace what is left of an earlier blindness: 3 on top of a remaining 5 leave 3.
// Immunity isn't looked at here, so it is up to the caller.
void strike_blind(Game& game, Entity& creature, int rounds, Shown shown) {
  if (is_shown(game, creature, shown)) {
    play_effect(game, creature, "eye_blind");
    pause(game, hide);
    float_text(game, creature, "blind", palette::red);
  }
  creature.character->temp.blind = rounds;
}

bool trip(Game& game, Entity& creature, Shown shown) {
  set_prone(game, creature, true);
  // The flag is read back because set_prone may leave the creature standing.
  if (!creature.character->prone) return false;
  if (is_shown(game, creature, shown)) float_text(game, creature, "tripped", palette::red);
  return true;
}

void shoot_bolt(Game& game, MissileKind kind, std::string_view sound, Point from, Point to) {
  play_sound(game, sound);
  // A bolt may jump to somebody who lies under the first victim.
  if (from != to) fire_raw(game, kind, from, to);
  pause(game, hide);
}

void play_in_background(Game& game, Point cell, std::string_view effect) {
  game.host.animations.effect(effect, cell, Playback::Background);
}

// Null, an object off the map and one without a handler for breaking all count as unbreakable.
// batter applies the same test, so it does nothing for them.
bool is_breakable(const EntityRef& object) {
  return object && object->on_map() && object->behaviour().try_break_object;
}

void batter(Game& game, const EntityRef& object, Entity* dealer, const DamageList& damage) {
  if (is_breakable(object)) object->behaviour().try_break_object(game, *object, dealer, damage);
}

// A negative intensity is raised to 0. The new source shows only once the lighting is updated.
Glare::Glare(Game& game, Point cell, double intensity)
    : game_{game}, source_{game.host.light.add_source(cell, std::max(intensity, 0.0))} {
  source_->lit = true;
  game_.host.light.update();
}

Glare::~Glare() {
  // Let go before the update, which would otherwise still find this source alive.
  source_.reset();
  game_.host.light.update();
}

}  // namespace tarnwick
