/*
 * Decides what the party notices around it and outlines it. update_awareness() chooses a spotter,
 * clears the outlines of the last look, and goes through the creatures in sight, rolling against
 * those that carry no light; it then hands the same cells to spot_interesting() for objects,
 * portals and items. `spotted_` remembers the creatures of one look so that the next can clear
 * them.
 */
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/base/game.h"
#include "game/character/attributes.h"
#include "game/character/health.h"
#include "game/character/map_checks.h"
#include "game/character/party.h"
#include "game/character/pather.h"
#include "game/character/perception.h"
#include "game/character/round.h"
#include "host/map/map.h"
#include "util/dice.h"
#include "util/lists.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tarnwick {
namespace {

constexpr int margin_to_read_health = 10;
constexpr int plain_dc = 10;
constexpr int closed_dc = 10;

const Acquaintance* view_of(const Entity& creature, const Entity& spotter) {
  return creature.ai.view().entry_for(spotter);
}

Outline outline_for(const Entity& creature, const Entity& spotter) {
  const Acquaintance* known = view_of(creature, spotter);
  // What counts is the creature's view of the spotter, not the reverse. An affinity of 0 is
  // harmless; a creature with no entry for the spotter is shown as hostile unless the spotter is
  // sneaking.
  const bool harmless = known ? known->affinity >= 0 : spotter.character->is_sneaking;
  return harmless ? Outline::Neutral : Outline::Hostile;
}

bool roll_to_spot(Game& game, const Entity& spotter, Entity& creature, const SeenCell& seen) {
  // Removed before the roll, so that a creature that slips out of notice does not keep the meter
  // of an earlier look.
  creature.remove_meters();
  const double spot =
      d20.roll(game.random) + skill(spotter, Skill::Spot) + spot_mod(game, spotter, seen.cell, seen.light);
  const int sneak = d20.roll(game.random) + skill(creature, Skill::Sneak);
  // A tie goes to the spotter. Against a sneak total of 15, a spot total of 15 to 24 gives the
  // outline alone, and 25 adds the health meter.
  if (spot < sneak) return false;

  creature.outline = outline_for(creature, spotter);
  if (has_item_ability(spotter, "vision") || spot >= sneak + margin_to_read_health) {
    insert_hp_meter(creature);
    creature.meters_shown = true;
  }
  return true;
}

EntityRef thing_at(const Game& game, Point cell) {
  // The first occupied layer wins, so an item that shares its cell with an object is not
  // considered.
  for (const Layer layer : {Layer::Object, Layer::Portal, Layer::Item}) {
    if (EntityRef thing = entity_at(game, cell, layer)) return thing;
  }
  return nullptr;
}

bool stands_out(const Entity& thing) {
  return (thing.name == "warp stone" && !thing.route.view().activated) || !thing.fixture.view().marked.empty();
}

bool may_hide_loot(const Entity& thing) {
  const auto named = [&](std::string_view word) { return contains(thing.name, word); };
  return thing.container && !thing.container->explored && !named("corpse") && !named("tree") && !named("bush");
}

/// Before distance; nothing when the thing is not worth a look.
std::optional<int> difficulty_to_notice(const Entity& thing, const std::vector<std::string>& idents) {
  // An open thing falls through and is judged as a container instead.
  if (thing.spot_dc && thing.state != State::Open) return thing.spot_dc;
  if (may_hide_loot(thing)) {
    const int items = length(thing.container->inventory);
    if (items == 0) return std::nullopt;
    // The fuller, the easier to notice: with 3 items inside, a closed chest has 10 + 10 - 3 = 17
    // and an open one 7.
    return plain_dc + (thing.state == State::Closed ? closed_dc : 0) - items;
  }
  if (has_item(idents, thing.ident)) return plain_dc;
  return std::nullopt;
}

}  // namespace

void Env::update_awareness() {
  for (const EntityRef& creature : std::exchange(spotted_, {})) creature->outline = Outline::None;

  EntityRef spotter = actor;
  // In a fight the one whose turn it is looks around. Otherwise the member with the best spot
  // skill does, after each member has begun a new round.
  if (!combat) {
    for (const EntityRef& member : game_.main_party.members) begin_round(game_, *member);
    if (const EntityRef keenest = game_.main_party.best_skill(Skill::Spot).member) spotter = keenest;
  }
  require(spotter, "nobody is there to look around");
  spotter->character->noticed = 0;

  const std::vector<SeenCell> sight = cells_in_sight(game_, spotter->cell(), sight_radius);
  bool warned = false;
  for (const SeenCell& seen : sight) {
    const EntityRef creature = standing_creature_at(game_, seen.cell);
    if (!creature || in_main_party(*creature)) continue;
    // Counted and remembered before the roll, so `noticed` includes creatures in sight that the
    // spotter fails to make out.
    ++spotter->character->noticed;
    spotted_.push_back(creature);

    if (creature->light_source) {
      // Its own light gives it away without a roll, and this branch does not interrupt a walk.
      creature->outline = outline_for(*creature, *spotter);
    } else if (roll_to_spot(game_, *spotter, *creature, seen) && !combat && !warned) {
      const Acquaintance* known = view_of(*creature, *spotter);
      // Stricter than the outline: only a known negative affinity stops the party. A harmless
      // creature leaves `warned` false, so a later enemy in the same look can still raise it.
      warned = known && known->affinity < 0;
      if (!warned) continue;
      game_.pather.stop_moving();
      game_.pather.clear_steps();
      float_text(game_, *spotter, "spotted an enemy", palette::green);
    }
  }
  spot_interesting(*spotter, cells_of(sight));
}

void Env::forget_spotted() {
  spotted_.clear();
  // Not only those of the last look: a spell of vision outlines through walls, and a chest noticed once stays
  // outlined, in blocks that the reload keeps as they are.
  for (const Point cell : game_.map.bounds()) {
    for (MapEntity& each : game_.map.entities(cell)) {
      if (!in_main_party(static_cast<const Entity&>(each))) each.unmark();
    }
  }
}

void Env::spot_interesting(const Entity& spotter, const std::vector<Point>& cells, std::optional<double> spot,
                           const std::vector<std::string>& idents) {
  const double keenness = spot.value_or(skill(spotter, Skill::Spot));
  const auto noticed = [&](const Entity& thing) {
    const auto difficulty = difficulty_to_notice(thing, idents);
    // The total must exceed the difficulty, not just equal it. At difficulty 17 and distance 4.6
    // the bar is 21, so a keenness of 6 needs a roll of 16.
    return difficulty && d20.roll(game_.random) + keenness > *difficulty + floor_int(Distance(spotter, thing));
  };
  for (const Point cell : cells) {
    const EntityRef thing = thing_at(game_, cell);
    // What stands out is outlined without a roll. These things do not enter `spotted_`, so the
    // next look leaves their outline on.
    if (thing && (stands_out(*thing) || noticed(*thing))) thing->outline = Outline::Interesting;
  }
}

}  // namespace tarnwick
