/*
 * Strikes the enemies around the caster with psychic damage and may knock them down. perform() has
 * the area confirmed around the caster's own cell, keeps the cells that hold an enemy and hands
 * the creatures there to strike() one by one. strike() deals the main damage first, and whoever
 * can still be harmed then throws for balance and is provoked.
 */
#include "game/base/feedback.h"
#include "game/character/attributes.h"
#include "game/character/health.h"
#include "game/magic/spell_effects.h"
#include "game/magic/spells/spells.h"
#include "util/dice.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr double largest_radius = 3;
constexpr int base_dc = 10;
constexpr int time_after_last_victim = 100;

class Psybomb : public Cast {
 public:
  using Cast::Cast;

  // Grows by one cell for four points of power, between 1 and 3: power 3 gives 1, power 7 gives 2,
  // and power 11 or more gives 3.
  double effect_radius() const override { return std::clamp((power() + 1) / 4.0, 1.0, largest_radius); }

  Outcome perform() override {
    if (by_player()) look_at(actor().cell());
    const auto area = confirm_area(actor().cell(), attack_cursor());
    if (!area) return cancel;

    const auto holds_enemy = [&](Point cell) { return creature_type(game(), actor(), cell) == CreatureType::Enemy; };
    play_sound(game(), "push", soft_volume);
    for (const EntityRef& enemy : creatures_on(game(), filtered(*area, holds_enemy))) strike(*enemy);
    hold(time_after_last_victim);
    pause(hide);
    hold(afterglow);
    return complete();
  }

 private:
  void strike(Entity& enemy) const {
    play_effect(game(), enemy, "blast_purple");
    // Power 7 rolls 2d6 + 7; below power 3 the division gives 0, so max() keeps one die.
    hurt(enemy, Roll(game().random, std::max(1, power() / 3), d6) + power(), Effect::Psychic);
    // Whoever the first damage leaves beyond harm is neither tripped nor provoked.
    if (!can_be_harmed(enemy)) return;

    // A tie stands: at power 5 a throw of 15 is enough.
    if (balance_throw(game(), enemy, athletic_bonus(enemy)) >= base_dc + power()) {
      announce_save(game(), enemy, Shown::IfSeen);
    } else if (trip(game(), enemy, Shown::IfSeen)) {
      hurt(enemy, d4.roll(game().random), Effect::Psychic);
    }
    provoke(enemy);
  }
};

}  // namespace

void add_psybomb(Game& game) {
  add_spell<Psybomb>(game, {.ident = "psybomb",
                            .name = "psybomb",
                            .level = 1,
                            .max_ranks = 3,
                            .ingredients = {{Flavor::White, 1}, {Flavor::Blue, 1}},
                            .sprite = "psybomb",
                            .long_info = HelpInfo("psybomb"),
                            .book = Tome{"psybomb01", "Tome of Psybomb", "dwarvish", "magicbook03"}});
}

}  // namespace tarnwick
