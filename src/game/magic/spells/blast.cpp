/*
 * Adds the blast spell, a burst of fire over an area. perform lets the player place it, explodes
 * it, and returns to the caster before holding the result for a moment. explode shows the flames
 * first, then collects what they caught and rolls damage for each: whatever can be harmed is hurt
 * and provoked, and other breakable things are battered.
 */
#include "game/base/cells.h"
#include "game/base/feedback.h"
#include "game/character/health.h"
#include "game/character/spellbook.h"
#include "game/magic/spell_effects.h"
#include "game/magic/spells/spells.h"
#include "host/host.h"
#include "util/dice.h"
#include "util/numbers.h"

namespace tarnwick {
namespace {

constexpr int least_radius = 2;
/// Only ranks lift the radius above this.
constexpr int usual_limit = 3;
constexpr int light_per_power = 4;

class Blast : public Cast {
 public:
  using Cast::Cast;

  double effect_radius() const override {
    // A third of the power, rounded up, less 1, is held between 2 and the limit. Power 12 gives 3.
    // Power 15 would give 4, but the limit reaches 4 only at rank 3, so lower ranks stay at 3. A
    // fixed_radius overrides all of this.
    const int limit = std::max(usual_limit, spell_rank(actor(), spell()) + 1);
    return fixed_radius.value_or(std::clamp(ceil_int(power() / 3.0) - 1, least_radius, limit));
  }

  Outcome perform() override {
    TargetRequest request = area_request(CursorColor::Red);
    request.kind = AreaKind::Blast;
    const auto area = choose_area(request);
    if (!area) return cancel;

    follow_choice(area->cell);
    explode(*area);
    follow_choice(actor().cell());
    hold(afterglow);
    return complete();
  }

 private:
  void explode(const TargetChoice& area) const {
    // Read once, since a caster who dies in the fire drops what gave it power.
    const int dice = power();
    const int bonus = magic_power(actor());
    // Lives to the end of the function, so the light lasts through the damage and the pause. Power
    // 5 shines at 20.
    const Glare glare{game(), area.cell, 1.0 * dice * light_per_power};
    for (const Point cell : area.points) game().host.animations.effect("blast_orange", cell);
    play_sound(game(), "blast");

    // The list is complete before the first hit, so somebody who moves to another layer while
    // damage is dealt isn't caught a second time.
    for (const EntityRef& caught : caught_on(area.points)) {
      if (can_be_harmed(*caught)) {
        // Power 5 and magic power 2 roll 5d8 + 2, anew for each one caught.
        hurt(*caught, Roll(game().random, dice, d8) + bonus, Effect::Fire);
        provoke(*caught);
      } else if (is_breakable(caught)) {
        batter(game(), caught, &actor(), Damage(Roll(game().random, dice, d8) + bonus, Effect::Fire));
      }
    }
    pause(hide);
  }

  // Searches three layers of every cell, so a standing creature doesn't shield one that lies
  // beneath it.
  std::vector<EntityRef> caught_on(const std::vector<Point>& cells) const {
    std::vector<EntityRef> caught;
    for (const Point cell : cells) {
      for (const Layer layer : {Layer::Creature, Layer::Lying, Layer::Object}) {
        if (EntityRef entity = entity_at(game(), cell, layer)) caught.push_back(std::move(entity));
      }
    }
    return caught;
  }
};

}  // namespace

void add_blast(Game& game) {
  add_spell<Blast>(game, {.ident = "blast",
                          .name = "blast",
                          .level = 3,
                          .max_ranks = 3,
                          .ingredients = {{Flavor::Black, 4}, {Flavor::Red, 4}},
                          .cast_time = Duration::Full,
                          .sprite = "fireball",
                          .long_info = HelpInfo("blast"),
                          .range = long_range,
                          .book = Tome{"blast01", "Tome of Blast", "dwarvish", "magicbook03"}});
}

}  // namespace tarnwick
