/*
 * Hurls a series of fire bolts at one creature, each of which also damages the object in the
 * victim's cell. Damage is rolled anew for every bolt, and the series stops early once the victim
 * can't be harmed.
 */
#include "game/base/cells.h"
#include "game/character/health.h"
#include "game/magic/spell_effects.h"
#include "game/magic/spells/spells.h"
#include "util/dice.h"

namespace tarnwick {
namespace {

constexpr auto help =
    "Level 2, a partial action. Hurls two bolts of fire at one creature, and one more for every three points of power "
    "from 6 on. Each burns for 2d6 + power and scorches whatever lies at the victim's feet.";

constexpr int fewest_bolts = 2;

class Fireball : public Cast {
 public:
  using Cast::Cast;

  Outcome perform() override {
    const EntityRef victim = choose_victim();
    if (!victim) return cancel;

    // Integer division: powers up to 5 give the minimum of 2 bolts, 6 gives 3 and 9 gives 4.
    for (int bolts = std::max(fewest_bolts, power() / 3 + 1); bolts > 0 && can_be_harmed(*victim); --bolts) {
      // One roll serves both the creature and the object, so they are hit for the same amount.
      burn(*victim, Roll(game().random, 2, d6) + power());
    }
    provoke(*victim);
    return complete();
  }

 private:
  void burn(Entity& victim, int damage) const {
    // Read before the damage is dealt, so the object is looked up in the cell that the bolt was
    // aimed at.
    const Point cell = victim.cell();
    shoot_bolt(game(), MissileKind::BoltFire, "fireball", actor().cell(), cell);
    hurt(victim, damage, Effect::Fire);
    batter(game(), entity_at(game(), cell, Layer::Object), &actor(), Damage(damage, Effect::Fire));
  }
};

}  // namespace

void add_fireball(Game& game) {
  add_spell<Fireball>(game, {.ident = "fireball",
                             .name = "fireball",
                             .level = 2,
                             .max_ranks = 3,
                             .ingredients = {{Flavor::Black, 2}, {Flavor::White, 1}, {Flavor::Red, 2}},
                             .sprite = "firebolt",
                             .long_info = help,
                             .range = long_range,
                             .book = Tome{"fireball01", "Tome of Fireball", "common", "magicbook01"}});
}

}  // namespace tarnwick
