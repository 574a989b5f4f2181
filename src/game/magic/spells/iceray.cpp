/*
 * Sends a ray of ice along a line from the caster, hurting everyone on it. The missile flies in
 * the background while frost spreads cell by cell, leaving puddles on the way. Creatures are hurt
 * only after the whole line has been frosted.
 */
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/base/prototypes.h"
#include "game/magic/spell_effects.h"
#include "game/magic/spells/spells.h"
#include "util/dice.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr double ray_speed = 2;
constexpr int time_per_cell = 100;
constexpr int most_dice = 10;
constexpr int base_dc = 10;

class Iceray : public Cast {
 public:
  using Cast::Cast;

  Outcome perform() override {
    const Point origin = actor().cell();
    const auto cell = choose_target({.message = cancellable("    select path"), .source = origin});
    if (!cell) return cancel;
    // A ray aimed at the caster's own cell has no direction.
    if (*cell == origin) return refuse("cancelled");

    std::vector<Point> path = line_of_fire(game(), origin, *cell);
    // The caster's cell is dropped so that the caster isn't frozen. This may leave the path empty,
    // which must be caught before path.back() is used below.
    remove_item(path, origin);
    if (path.empty()) return by_player() ? refuse("can't target", hide) : hide;

    fire_raw(game(), MissileKind::BoltIce, origin, path.back(), Playback::Background, ray_speed);
    play_sound(game(), "iceray");
    for (const Point each : path) frost(each);
    for (const EntityRef& victim : creatures_on(game(), path)) freeze(*victim);
    hold(afterglow);
    return complete();
  }

 private:
  void frost(Point cell) const {
    play_in_background(game(), cell, "blast_blue");
    // A puddle goes only where no object lies and the ground isn't water already.
    if (!entity_at(game(), cell, Layer::Object) && game().env.get_step_sound(cell) != Footstep::Water) {
      place(game(), game().terrain.make("puddle01"), cell);
    }
    // A path of 5 cells takes 500 in all.
    hold(time_per_cell);
  }

  void freeze(Entity& victim) const {
    // The save has to beat the sum, not just equal it: at power 3 a 13 fails and a 14 succeeds.
    const bool saved = saving_throw(game(), victim, Stat::Dex) > base_dc + power();
    if (saved) announce_save(game(), victim, Shown::Always);
    const int damage = Roll(game().random, std::min(power(), most_dice), d8);
    // A successful save halves the damage rounding down, so 13 becomes 6.
    hurt(victim, saved ? damage / 2 : damage, Effect::Cold);
    provoke(victim);
  }
};

}  // namespace

void add_iceray(Game& game) {
  add_spell<Iceray>(game, {.ident = "iceray",
                           .name = "iceray",
                           .level = 2,
                           .max_ranks = 3,
                           .ingredients = {{Flavor::White, 2}, {Flavor::Blue, 2}},
                           .sprite = "icebolt",
                           .long_info = HelpInfo("iceray"),
                           .book = Tome{"iceray01", "Tome of Iceray", "common", "magicbook07"}});
}

}  // namespace tarnwick
