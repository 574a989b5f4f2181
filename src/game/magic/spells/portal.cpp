/*
 * Moves a creature to a chosen cell or, if its own cell is chosen, to a random one. A creature
 * already at the destination changes places with the traveller. Creatures outside the caster's
 * party may be immune, and with a good save they shorten the random throw. One that is sent off
 * without a preset spot also leaves the fight and its party.
 */
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/character/health.h"
#include "game/character/map_checks.h"
#include "game/character/party.h"
#include "game/magic/spell_effects.h"
#include "game/magic/spells/spells.h"
#include "game/magic/summoning.h"
#include "host/host.h"
#include "host/light/light.h"
#include "host/map/map.h"
#include "util/numbers.h"

namespace tarnwick {
namespace {

constexpr int base_reach = 10;
constexpr int resisted_reach = 2;
constexpr int map_margin = 10;
constexpr int most_draws = 100;

int random_offset(Random& random, int reach, int room_to_edge) {
  // Reach 13 with 50 cells to the edge draws a distance from 6 to 26. With 12 cells left the lower
  // bound falls to 2, so that short hops become possible near that edge. The sign is drawn
  // separately, and offsets that leave the map are sorted out by can_land_on().
  const int least = std::min(floor_div(reach, 2), room_to_edge - map_margin);
  const int distance = random.between(least, std::max(least, 2 * reach));
  return random.roll(2) == 1 ? distance : -distance;
}

bool can_land_on(const Game& game, Point cell) {
  if (!game.map.has_ground(cell) || game.map.ground_kind(cell) == GroundKind::DeepWater) return false;
  // An occupied cell counts as free, since transport() swaps the two creatures; otherwise walls
  // and objects rule it out.
  return creature_at(game, cell) || !(entity_at(game, cell, Layer::Wall) || entity_at(game, cell, Layer::Object));
}

/// `from` itself when no draw finds a cell.
Point random_destination(Game& game, Point from, int reach) {
  // The limit on draws keeps the search from running forever on a map with no cell to land on.
  for (int draw = 0; draw < most_draws; ++draw) {
    const int dx = random_offset(game.random, reach, game.map.size().w - from.x);
    const int dy = random_offset(game.random, reach, game.map.size().h - from.y);
    if (can_land_on(game, from + Point{dx, dy})) return from + Point{dx, dy};
  }
  return from;
}

/// Nobody is put into the void or into deep water, as nobody is summoned there.
bool is_obstructed(const Game& game, Point cell, const Entity& traveller) {
  if (!game.map.has_ground(cell) || game.map.ground_kind(cell) == GroundKind::DeepWater) return true;
  if (entity_at(game, cell, Layer::Wall)) return true;
  // For a chosen cell an object is no hindrance if this traveller can pass it, which is more
  // lenient than the random search.
  return entity_at(game, cell, Layer::Object) && !CheckPassable(game, cell, &traveller);
}

/// Whoever is there takes the traveller's place.
void transport(Game& game, Entity& traveller, Point cell) {
  if (const EntityRef other = creature_at(game, cell)) {
    // The other creature has to move first, while the traveller's old cell can still be read.
    other->set_cell(traveller.cell());
    other->changed();
  }
  traveller.set_cell(cell);
  traveller.changed();
  game.host.light.update();
}

/// It stays a friend of its party, but has to notice everyone anew.
void leave_fight(Game& game, Entity& creature) {
  game.env.remove_combatant(creature);
  // Taken before the split, after which the creature's party is the new one.
  const PartyRef former = creature.party() ? creature.party()->ref() : nullptr;
  Party& own = split_off(game, creature);
  if (former) befriend(own, *former);
  if (creature.ai) creature.ai->awareness.clear();
}

class Portal : public Cast {
 public:
  using Cast::Cast;

  Outcome perform() override {
    const auto cell = choose_target({.message = cancellable(" select a creature")});
    if (!cell) return cancel;
    const EntityRef traveller = creature_at(game(), *cell);
    if (!traveller) {
      float_text(game(), actor(), "select a creature");
      return hide;
    }
    if (!same_party(*traveller, actor()) && is_immune(*traveller, Effect::Portal)) {
      float_text(game(), *traveller, "immune", palette::green);
      // An immune target ends in a completed cast, not in a cancelled one.
      return complete();
    }

    const int reach = reach_against(*traveller);
    const auto destination = choose_destination(*cell);
    if (!destination) return cancel;
    if (!send(*traveller, *destination, reach)) return refuse("can't portal there", hide);
    // Members of the main party stay in the fight wherever they land.
    if (!in_main_party(*traveller) && !target_spot) leave_fight(game(), *traveller);

    game().env.set_actor(game().env.current_actor());
    pause(hide);
    return complete();
  }

 private:
  /// How far it can be thrown at random.
  int reach_against(const Entity& traveller) const {
    const int reach = base_reach + power();
    // At power 3 the reach is 13, and a save of 13 or more cuts it to 2, which means 1 to 4 cells
    // along each axis away from the edges. A chosen destination is not limited by it. Own party
    // members don't roll.
    if (same_party(traveller, actor()) || saving_throw(game(), traveller, Stat::Int) < reach) return reach;
    float_text(game(), traveller, "resisting...", palette::green);
    return resisted_reach;
  }

  std::optional<Point> choose_destination(Point own_cell) const {
    // Without a preset spot the traveller's own cell is answered, which send() takes as a request
    // for a random throw.
    if (!by_player() || (aim() && target_spot)) return target_spot.value_or(own_cell);
    const auto choice = ask({.message = " select a destination\nor select the same spot\nfor a random destination"});
    return choice ? std::optional{choice->cell} : std::nullopt;
  }

  bool send(Entity& traveller, Point destination, int reach) const {
    play_sound(game(), "portal", soft_volume);
    if (destination == traveller.cell()) {
      throw_away(traveller, reach);
      return true;
    }
    // The creature there is looked for first, because an occupied cell skips the test for
    // obstacles and ends in a swap.
    if (const EntityRef other = creature_at(game(), destination)) {
      play_effect(game(), *other, "swirl_colorful");
    } else if (is_obstructed(game(), destination, traveller)) {
      // Refused before anything has moved, so the traveller is still in its old cell.
      return false;
    }
    show_effect(traveller, "swirl_colorful");
    transport(game(), traveller, destination);
    return true;
  }

  void throw_away(Entity& traveller, int reach) const {
    const Point cell = random_destination(game(), traveller.cell(), reach);
    show_effect(traveller, "swirl_colorful");
    // The search answers the starting cell when it fails; the traveller then stays put, with only
    // the effect shown.
    if (cell == traveller.cell()) return;

    // Has to be looked up before the move, as afterwards the traveller stands in that cell.
    const EntityRef bystander = creature_at(game(), cell);
    transport(game(), traveller, cell);
    if (!bystander) return;
    float_text(game(), *bystander, "huh?");
    float_text(game(), *bystander, "how'd I get here?");
  }
};

}  // namespace

void add_portal(Game& game) {
  add_spell<Portal>(game, {.ident = "teleport",
                           .name = "portal",
                           .level = 3,
                           .ingredients = {{Flavor::Green, 3}, {Flavor::Blue, 3}, {Flavor::Red, 3}},
                           .cast_time = Duration::Move,
                           .sprite = "teleport",
                           .long_info = HelpInfo("portal"),
                           .range = long_range,
                           .book = Tome{"teleport01", "Tome of Portal", "common", "magicbook01"}});
}

}  // namespace tarnwick
