/*
 * Registers puddles of water and oil as terrain and gives them hooks that answer fire damage. Both
 * hooks ask hottest_fire for the strongest fire entry; water shrinks or dries by its amount, while
 * oil goes at any fire.
 */
#include "game/base/cells.h"
#include "game/entities/objects/object_group.h"
#include "game/entities/objects/objects.h"
#include "host/map/map.h"

namespace tarnwick {
namespace {

constexpr double heat_to_shrink = 6;
constexpr double heat_to_dry = 12;

// Takes the largest fire entry, not the sum: fire 4 and fire 9 give 9. No fire at all gives
// nullopt, which burn tells apart from an amount of 0.
std::optional<double> hottest_fire(const DamageList& damage) {
  std::optional<double> hottest;
  for (const auto& [amount, kind] : damage) {
    if (kind == Effect::Fire) hottest = std::max(amount, hottest.value_or(amount));
  }
  return hottest;
}

void dry(Game& game, Entity& puddle, Entity*, const DamageList& damage) {
  const double heat = hottest_fire(damage).value_or(0);
  if (heat <= heat_to_shrink) return;
  // A heat of 9 swaps "puddle01" for "puddle01_small", so that key must be registered; the same
  // heat removes a small puddle, and 12 removes either.
  if (heat < heat_to_dry && !puddle.fixture->small)
    place(game, game.terrain.make(puddle.ident + "_small"), puddle.cell());
  game.map.remove(puddle);
}

void burn(Game& game, Entity& oil, Entity*, const DamageList& damage) {
  if (hottest_fire(damage)) game.map.remove(oil);
}

Fitting liquid(Fixture fields, Hook<void, Entity*, const DamageList&> under_fire) {
  return [=](Entity& puddle) {
    puddle.fixture = fields;
    puddle.own_behaviour().try_break_object = under_fire;
  };
}

}  // namespace

void add_puddles(Game& game) {
  ObjectGroup group{game, game.terrain};
  group.add({"puddle01"}, {"puddle"}, {liquid({.step_sound = Footstep::Water}, dry)});
  group.add({Keyed{"puddle01_small", {"puddle01-small"}}}, {"puddle"}, {liquid({.small = true}, dry)});
  group.add({"oilpuddle01"}, {"oil"}, {liquid({.step_sound = Footstep::Water}, burn)});
}

}  // namespace tarnwick
