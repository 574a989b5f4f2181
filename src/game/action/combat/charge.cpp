/*
 * Runs the actor along a straight choice of path and strikes the first enemy in the way. perform
 * asks the frontend for a path, which lets_through judges cell by cell, and then hands the cells
 * to rush_into until one of them ends the run. The path is only a plan: rush_into looks at each
 * cell afresh, since the actor may be halted or knocked down on the way.
 */
#include "game/action/action_registry.h"
#include "game/action/combat/manoeuvre.h"
#include "game/base/audio_util.h"
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/base/frontend.h"
#include "game/character/attributes.h"
#include "game/character/combat_numbers.h"
#include "game/character/health.h"
#include "game/character/map_checks.h"
#include "game/character/movement.h"
#include "game/character/party.h"
#include "host/host.h"
#include "host/view/animations.h"

namespace tarnwick {
namespace {

class Charge : public Manoeuvre {
 public:
  explicit Charge(Game& game) : Manoeuvre{game, "charge", "charge", Duration::Full, "charge"} {}

  double range() const override { return 1; }
  Validity validate() override { return game().env.combat && &target() == &actor() && !actor().character->is_sneaking; }
  std::optional<Chance> mod() const override { return Chance{1.0 * attack_bonus(actor()) + momentum()}; }

  Outcome perform() override {
    constexpr std::size_t shortest_run = 3;
    constexpr int time_to_recover = 500;
    // The callbacks capture this and share met_enemy_, which a click resets so that the next line
    // is judged from the start.
    const auto choice = game().frontend().get_target({.message = "    select path\n@(tap here to cancel)@",
                                                      .source = actor().cell(),
                                                      .type = Aiming::Charge,
                                                      .passable = [this](Point cell) { return lets_through(cell); },
                                                      .on_click = [this](Point) { met_enemy_ = false; }});
    if (!choice || choice->missile_path.empty()) return cancel;
    const std::vector<Point>& path = choice->missile_path;
    // The path counts the actor's own cell, so three cells mean one step of run-up and then the
    // enemy's cell.
    if (path.size() < shortest_run) {
      const EntityRef creature = creature_at(game(), path.back());
      float_if_seen(game(), actor(), creature && !in_main_party(*creature) ? "too close" : "blocked", palette::red);
      return cancel;
    }

    game().host.animations.center_on(actor().cell());
    pause(hide);
    // Starts at the second cell, as the actor already stands on the first.
    for (auto cell = path.begin() + 1; cell != path.end() && rush_into(*cell);) ++cell;
    // movement is what has been used up, so setting it to the full speed leaves none for the rest
    // of the turn.
    actor().character->movement = speed(actor());
    hold(time_to_recover);
    return hide;
  }

 private:
  // Serves as both attack and damage bonus: a charge attribute of 1 gives 3 to each.
  int momentum() const { return actor_mod("charge") + 2; }

  /// Asked of each cell of the line in turn: it runs over open ground and ends on the first enemy.
  bool lets_through(Point cell) {
    constexpr int open_ground = 60;
    if (cell == actor().cell()) return true;
    if (met_enemy_) return false;
    const EntityRef creature = creature_at(game(), cell);
    if (!creature) return CheckPassableVal(game(), cell, open_ground);
    // Sets the flag and answers at once: an enemy's cell is let through as the last one, while a
    // party mate's cell is refused and leaves the flag down.
    return met_enemy_ = !same_party(*creature, actor());
  }

  /// False when the charge ends here.
  bool rush_into(Point cell) {
    const EntityRef creature = creature_at(game(), cell);
    const bool stepped = !creature && step_actor(game(), actor(), cell - actor().cell());
    if (creature && !in_main_party(*creature)) {
      // Until now the target was the actor itself, as validate demands, and strike hits whatever
      // target() names.
      set_target(creature);
      strike({.attack_bonus = momentum(), .damage_bonus = momentum()});
    }
    game().audio.stop_step_sounds();
    pause(hide);
    // A step can succeed and still end the run, if something on the cell moved the actor elsewhere
    // or threw it prone.
    return stepped && actor().cell() == cell && !actor().character->prone;
  }

  bool met_enemy_ = false;
};

}  // namespace

void add_charge(Game& game) { game.actions.add<Charge>("charge"); }

}  // namespace tarnwick
