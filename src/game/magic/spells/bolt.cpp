/*
 * Strikes one creature with a run of lightning bolts and, if its cell conducts, jolts those who
 * stand in the water connected to it. The conducting cells are searched once, before the first
 * bolt, and grouped into rings by distance. Each bolt then runs over the same rings, nearest
 * first, since the map keeps its keys in ascending order. Rings hold cells and not creatures, so
 * the bathers are looked up afresh at each jolt.
 */
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/character/health.h"
#include "game/magic/spell_effects.h"
#include "game/magic/spells/spells.h"
#include "host/host.h"
#include "host/map/map.h"
#include "host/search/paths.h"
#include "util/dice.h"
#include "util/lists.h"
#include "util/numbers.h"

namespace tarnwick {
namespace {

constexpr double reach_over_water = 4;
constexpr int lost_in_water = 3;
constexpr int time_between_rings = 150;

/// Cells by their distance from where the bolt strikes.
using Rings = std::map<double, std::vector<Point>>;

bool is_tile_conductive(const Game& game, Point cell) {
  if (!game.map.has_ground(cell)) return false;
  const EntityRef creature = creature_at(game, cell);
  // A water elemental conducts even on dry ground, so it can bridge two pools.
  return game.env.get_step_sound(cell) == Footstep::Water || (creature && creature->name == "water elemental");
}

int ConductiveCostFunc(const Game& game, Point from, Point step, int cost) {
  // Dry cells are closed, so the current can't cross a gap in the water even where the far side is
  // within reach.
  return is_tile_conductive(game, from + step) ? cost + 1 : Paths::closed;
}

Rings connected_water(const Game& game, Point centre) {
  if (!is_tile_conductive(game, centre)) return {};
  std::vector<Point> cells =
      cells_of(game.host.paths.spread(centre, reach_over_water, [&](Point from, Point step, int cost) {
        return ConductiveCostFunc(game, from, step, cost);
      }));
  // The victim already takes the direct hit, so its own cell must not be jolted too.
  remove_item(cells, centre);
  return bin_by(cells, [&](Point cell) { return Distance(centre, cell); });
}

class Bolt : public Cast {
 public:
  using Cast::Cast;

  Outcome perform() override {
    const EntityRef victim = choose_victim(CursorColor::Red);
    if (!victim) return cancel;

    const int strength = power();
    const Rings water = connected_water(game(), victim->cell());
    // Power 3 gives floor(3 / 2) + 1 = 2 bolts. A victim that can no longer be harmed ends the
    // loop, and the jolts of the remaining bolts are dropped with it.
    for (int bolts = floor_div(strength, 2) + 1; bolts > 0 && can_be_harmed(*victim); --bolts) {
      shoot_bolt(game(), MissileKind::BoltLightning, "bolt", actor().cell(), victim->cell());
      hurt(*victim, d3.roll(game().random) + strength, Effect::Electricity);
      for (const auto& [distance, ring] : water) jolt(ring, strength - lost_in_water);
    }
    provoke(*victim);
    return complete();
  }

 private:
  void jolt(const std::vector<Point>& ring, int strength) const {
    for (const Point cell : ring) play_in_background(game(), cell, "zap_blue");
    for (const EntityRef& bather : creatures_on(game(), ring)) {
      // At power 1 the strength passed in is 1 - 3 = -2, so d3 - 2 could come to -1; the floor of
      // 1 keeps a jolt from doing nothing or healing.
      hurt(*bather, std::max(1, d3.roll(game().random) + strength), Effect::Electricity);
    }
    hold(time_between_rings);
  }
};

}  // namespace

void add_bolt(Game& game) {
  add_spell<Bolt>(game, {.ident = "bolt",
                         .name = "bolt",
                         .level = 1,
                         .max_ranks = 3,
                         .ingredients = {{Flavor::Black, 1}, {Flavor::Red, 1}},
                         .sprite = "lightning",
                         .long_info = HelpInfo("bolt"),
                         .range = long_range,
                         .book = Tome{"bolt01", "Tome of Bolt", "common", "magicbook01"}});
}

}  // namespace tarnwick
