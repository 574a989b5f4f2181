/*
 * Mends every ally in an area centred on the caster. There is no target to pick, only the area to
 * confirm. Each ally gets its own roll, so the amounts differ within one casting.
 */
#include "game/character/attributes.h"
#include "game/magic/restoring.h"
#include "game/magic/spell_effects.h"
#include "game/magic/spells/spells.h"
#include "util/dice.h"
#include "util/numbers.h"

namespace tarnwick {
namespace {

class HealAll : public Cast {
 public:
  using Cast::Cast;

  // Asks for the power under the ident of the single heal, so the radius and the dice below both
  // follow that spell.
  int power() const override { return power_with("heal"); }
  // Power 3 gives ceil(4 / 2.0) + 1 = 3, and power 4 gives ceil(2.5) + 1 = 4.
  double effect_radius() const override { return ceil_int((power() + 1) / 2.0) + 1; }

  Outcome perform() override {
    look_at(actor().cell());
    const auto area =
        confirm_area(actor().cell(), [this](Point cell) { return defend_cursor_for_type(game(), actor(), cell); });
    if (!area) return cancel;

    for (const EntityRef& creature : creatures_on(game(), *area)) {
      // The area may hold foes and neutrals, so each creature is sorted by how it stands to the
      // caster before it is treated.
      if (creature_type(game(), actor(), creature->cell()) == CreatureType::Ally) treat(*creature);
    }
    return complete();
  }

 private:
  void treat(Entity& ally) const {
    game().log.line("Casting heal_all on ally {}", ally.name);
    show_effect(ally, "sparkle_yellow");
    mend(game(), ally, Roll(game().random, restoring_dice(power()), d4) + power() + stat_bonus(actor(), Stat::Int));
  }
};

}  // namespace

void add_heal_all(Game& game) {
  add_spell<HealAll>(game,
                     {.ident = "heal_all",
                      .name = "heal all",
                      .level = 3,
                      .max_ranks = 3,
                      .ingredients = {{Flavor::White, 4}, {Flavor::Green, 2}, {Flavor::Blue, 2}, {Flavor::Red, 2}},
                      .cast_time = Duration::Full,
                      .sprite = "heal",
                      .long_info = HelpInfo("heal_all"),
                      .book = Tome{"heal_all01", "Tome of Heal All", "common", "magicbook06"}});
}

}  // namespace tarnwick
