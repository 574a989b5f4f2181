/*
 * Lights up an area for a moment, then goes through its cells one by one: undead are burnt, other
 * creatures outside the caster's party may be blinded, and objects that can burn are set alight.
 * The view moves to the area for the effect and returns to the caster afterwards.
 */
#include "game/action/commands/lights.h"
#include "game/base/cells.h"
#include "game/base/feedback.h"
#include "game/character/health.h"
#include "game/character/party.h"
#include "game/magic/spell_effects.h"
#include "game/magic/spells/spells.h"
#include "util/dice.h"

namespace tarnwick {
namespace {

constexpr int light_per_power = 2;
constexpr int time_to_shine = 1000;
constexpr int most_dice = 7;
constexpr int blinding_dc = 5;

class Flash : public Cast {
 public:
  using Cast::Cast;

  Outcome perform() override {
    TargetRequest request = area_request(attack_cursor());
    // Dividing by 2.0 keeps half steps, so power 3 reaches 1.5; the least reach is 1.
    request.range = std::max(power() / 2.0, 1.0);
    const auto area = ask_area(request);
    if (!area) return cancel;

    look_at(area->cell);
    shine(*area);
    look_at(actor().cell());
    return complete();
  }

 private:
  void shine(const TargetChoice& area) const {
    // The glare is a local object that lives until this method returns, so it outlasts the pause
    // and the effects on every cell.
    const Glare glare{game(), area.cell, 1.0 * power() * light_per_power};
    play_sound(game(), "flash");
    hold(time_to_shine);
    for (const Point cell : area.points) {
      const EntityRef creature = creature_at(game(), cell);
      if (creature && !same_party(*creature, actor())) dazzle(*creature);
      // Done for every cell, so objects beside or beneath the caster's own party catch fire as
      // well.
      kindle(cell);
    }
  }

  void dazzle(Entity& creature) const {
    if (creature.race == "undead") {
      // Power 5 rolls 5 / 2 = 2 dice, and from 14 on the number stays at 7.
      hurt(creature, Roll(game().random, std::min(most_dice, power() / 2), d6), Effect::Light);
      provoke(creature);
      return;
    }
    if (is_immune(creature, Effect::Blind)) return;

    // At power 3 a save of 7 or less blinds. Only a blinded creature is provoked here; one that
    // resists is not.
    if (saving_throw(game(), creature, Stat::Int) < blinding_dc + power()) {
      strike_blind(game(), creature, power(), Shown::IfSeen);
      provoke(creature);
    } else {
      announce_save(game(), creature, Shown::IfSeen);
    }
  }

  void kindle(Point cell) const {
    EntityRef object = entity_at(game(), cell, Layer::WallObject);
    // The object layer is tried only when there is no wall object, so a wall object that can't
    // burn keeps the object in the same cell from being lit.
    if (!object) object = entity_at(game(), cell, Layer::Object);
    if (object && can_ignite(*object)) ignite(game(), *object);
  }
};

}  // namespace

void add_flash(Game& game) {
  add_spell<Flash>(game, {.ident = "flash",
                          .name = "flash",
                          .level = 1,
                          .max_ranks = 3,
                          .ingredients = {{Flavor::White, 1}},
                          .sprite = "light",
                          .long_info = HelpInfo("flash"),
                          .book = Tome{"flash01", "Tome of Flash", "elvish", "magicbook03"}});
}

}  // namespace tarnwick
