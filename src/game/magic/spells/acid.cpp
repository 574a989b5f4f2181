/*
 * Adds the acid spell, a beam that burns creatures and eats away at breakable objects. perform
 * shows the spray over the whole beam first and then deals with it cell by cell: the creature, the
 * wall object, the object. A burnt creature may also be blinded, unless it makes its saving throw.
 */
#include "game/base/cells.h"
#include "game/base/feedback.h"
#include "game/character/health.h"
#include "game/magic/spell_effects.h"
#include "game/magic/spells/spells.h"
#include "host/host.h"
#include "host/map/map.h"
#include "util/dice.h"

namespace tarnwick {
namespace {

constexpr int most_dice = 12;
constexpr int blinding_dc = 10;

class Acid : public Cast {
 public:
  using Cast::Cast;

  Outcome perform() override {
    // The range is the power less 2 and at least 1: power 5 reaches 3, power 2 still reaches 1.
    const auto beam = ask_area({.message = cancellable("     select area"),
                                .source = actor().cell(),
                                .range = std::max(1, power() - 2),
                                .kind = AreaKind::Beam,
                                .color = CursorColor::Red});
    // Aiming at the caster's own cell gives no direction and counts as cancelling.
    if (!beam || beam->cell == actor().cell()) return cancel;

    spray(beam->points);
    for (const Point cell : beam->points) {
      if (const EntityRef victim = creature_at(game(), cell)) burn(*victim);
      corrode(entity_at(game(), cell, Layer::WallObject));
      corrode(entity_at(game(), cell, Layer::Object));
    }
    look_at(actor().cell());
    return complete();
  }

 private:
  // Power 5 rolls 5d4, and from power 12 on it stays at 12d4. Each victim and object gets a roll
  // of its own.
  int roll_damage() const { return Roll(game().random, std::min(most_dice, power()), d4); }

  void spray(const std::vector<Point>& cells) const {
    for (const Point cell : cells) {
      // Limits only the picture to cells with ground and no wall; the damage in perform doesn't
      // depend on it.
      const bool is_open = game().map.has_ground(cell) && !entity_at(game(), cell, Layer::Wall);
      if (is_open) game().host.animations.effect("rain_green", cell);
    }
    play_sound(game(), "acid");
    pause(hide);
  }

  void burn(Entity& victim) const {
    hurt(victim, roll_damage(), Effect::Acid);
    provoke(victim);
    // Asked after the damage, so a victim that the acid has put beyond harm makes no saving throw.
    if (!can_be_harmed(victim) || is_immune(victim, Effect::Blind)) return;

    // At power 5 the throw must reach 15, and a failure blinds for 5 rounds.
    if (saving_throw(game(), victim, Stat::Dex) < blinding_dc + power()) {
      strike_blind(game(), victim, power(), Shown::Always);
      provoke(victim);
    } else {
      announce_save(game(), victim, Shown::Always);
    }
  }

  void corrode(const EntityRef& object) const {
    if (is_breakable(object)) batter(game(), object, &actor(), Damage(roll_damage(), Effect::Acid));
  }
};

}  // namespace

void add_acid(Game& game) {
  add_spell<Acid>(game, {.ident = "acid",
                         .name = "acid",
                         .level = 2,
                         .max_ranks = 3,
                         .ingredients = {{Flavor::Green, 3}, {Flavor::Red, 1}},
                         .sprite = "acid",
                         .long_info = HelpInfo("acid"),
                         .book = Tome{"acid01", "Tome of Acid", "dwarvish", "magicbook02"}});
}

}  // namespace tarnwick
