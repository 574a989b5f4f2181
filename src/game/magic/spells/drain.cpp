/*
 * Hurts one creature and hands the rolled amount, plus a fixed yield for each plant in the area,
 * to the caster's party members there as temporary hit points. The player picks the victim first
 * and then confirms the area around it; until both are done nothing is rolled or hurt. The damage
 * and the plants are then summed before the total is shared out.
 */
#include "game/base/cells.h"
#include "game/base/feedback.h"
#include "game/character/party.h"
#include "game/magic/restoring.h"
#include "game/magic/spell_effects.h"
#include "game/magic/spells/spells.h"
#include "util/dice.h"
#include "util/lists.h"
#include "util/numbers.h"

namespace tarnwick {
namespace {

constexpr auto help =
    "Level 2, a full action. Tears d8 for every two points of power, plus power, out of one creature and shares it as "
    "temporary hit points among the allies who stand near the victim. Every plant nearby yields 15 more.";

constexpr double largest_radius = 3;
constexpr int yield_of_a_plant = 15;

// Null both for an empty cell and for an object that is no plant, so callers need a single test.
EntityRef plant_at(const Game& game, Point cell) {
  const EntityRef object = entity_at(game, cell, Layer::Object);
  return object && object->is_plant ? object : nullptr;
}

class Drain : public Cast {
 public:
  using Cast::Cast;

  // The radius is not rounded: power 1 is raised to 1, power 4 gives about 1.67, and from power 8
  // on it stays at 3.
  double effect_radius() const override { return std::clamp((power() + 1) / 3.0, 1.0, largest_radius); }

  Outcome perform() override {
    HealthDisplay display{game()};
    const auto cell = choose_target({.message = cancellable("  select an enemy")});
    const EntityRef victim = cell ? creature_at(game(), *cell) : nullptr;
    if (!victim) return cancel;
    // The area is centred on the victim and not on the caster, so a caster who stands too far off
    // gets no share.
    const auto area = confirm_area(*cell, cursor_around(*cell));
    if (!area) return cancel;

    const PartyRef party = party_of(actor()).ref();
    const int drained = tear_from(*victim);
    const int withered = wither_plants(*area);
    // Membership of the caster's own party decides who shares, so a friendly creature of another
    // party gets nothing.
    share(drained + withered,
          filtered(creatures_on(game(), *area), [&](const EntityRef& each) { return party->is_member(*each); }));
    display.linger();
    return complete();
  }

 private:
  CursorChoice cursor_around(Point centre) const {
    return [this, centre](Point cell) {
      // The victim and the plants are marked red as sources; the other cells get the cursor used
      // for defensive spells.
      if (cell == centre || plant_at(game(), cell)) return CursorColor::Red;
      return defend_cursor_for_type(game(), actor(), cell);
    };
  }

  /// Answers what was rolled, however little of it the victim lost.
  int tear_from(Entity& victim) const {
    play_sound(game(), "drain", soft_volume);
    show_effect(victim, "sparkle_red");
    // The floor at zero keeps the damage, and so the pool to be shared, from turning negative.
    const int amount = std::max(Roll(game().random, restoring_dice(power()), d8) + power(), 0);
    hurt(victim, amount, Effect::Psychic);
    return amount;
  }

  int wither_plants(const std::vector<Point>& cells) const {
    int total = 0;
    for (const Point cell : cells) {
      if (const EntityRef plant = plant_at(game(), cell)) {
        float_if_seen(game(), *plant, "drain");
        // Two plants in the area add 30 to the pool, whatever the power.
        total += yield_of_a_plant;
      }
    }
    return total;
  }

  void share(int amount, const std::vector<EntityRef>& allies) const {
    for (const EntityRef& ally : allies) {
      // Rounded up, so the shares may sum to more than the pool: 20 among 3 allies is 7 each. The
      // factor 1.0 forces a fractional division, without which 20 / 3 would already be cut to 6.
      // With no allies the loop doesn't run, so nothing is divided by zero.
      const int portion = ceil_int(1.0 * amount / length(allies));
      show_effect(*ally, "sparkle_yellow");
      add_temp_hp(*ally, portion);
      if (in_main_party(*ally)) announce_temp_hp(game(), *ally, portion);
    }
  }
};

}  // namespace

void add_drain(Game& game) {
  add_spell<Drain>(game, {.ident = "drain",
                          .name = "drain",
                          .level = 2,
                          .max_ranks = 3,
                          .ingredients = {{Flavor::Black, 2}, {Flavor::White, 2}},
                          .cast_time = Duration::Full,
                          .sprite = "drain",
                          .long_info = help,
                          .book = Tome{"drain01", "Tome of Drain", "common", "magicbook02"}});
}

}  // namespace tarnwick
