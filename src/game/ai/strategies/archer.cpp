/*
 * Fights from a distance with the equipped ranged weapon. Each decision first tries to get out of
 * melee, then chooses one kind of shot and offers it to the wounded foes before the rest. The
 * first foe that allows a shot or a useful move settles it. When none does, the archer heads for a
 * vantage on the nearest foe.
 */
#include "game/action/action_registry.h"
#include "game/ai/queries.h"
#include "game/ai/strategies/strategies.h"
#include "game/ai/tactical_movement.h"
#include "game/base/cells.h"
#include "game/character/attributes.h"
#include "game/character/round.h"
#include "util/dice.h"

namespace tarnwick {
namespace {

/// Keeps its distance, and shoots the wounded first.
class Archer : public Strategy {
 public:
  using Strategy::Strategy;

  bool validate() const override { return actor().character->equip[Slot::Ranged] != nullptr; }

  Decision next_action() override {
    if (!adjacent_enemies(game(), actor()).empty()) {
      // A failed escape is no end: the archer goes on to shoot from where it is.
      if (auto escape = escape_melee(game(), actor())) return *escape;
    }
    const std::vector<EntityRef> foes = enemies(actor());
    if (foes.empty()) return nullptr;

    // The kind of shot is rolled once, and the same object is aimed anew at one foe after another.
    const ActionRef shot = choose_shot();
    const auto aim_at = [&](const EntityRef& foe) { return aim(shot, *foe); };
    if (ActionRef deed = first_action(combined_arrays(vulnerable_enemies(foes), foes), aim_at)) return deed;
    return movement_to_vantage(game(), actor(), *nearest_first(foes, actor().cell()).front(), 2 * speed(actor()));
  }

 private:
  ActionRef choose_shot() {
    std::string_view key = "shoot";
    // With a full action the three kinds are equally likely: 1/3 for the plain shot, and half of
    // the other 2/3 for each special one.
    if (d3.roll(game().random) != 1 && can_act(game(), actor(), Duration::Full)) {
      key = d2.roll(game().random) == 1 ? "rapid_shots" : "snipe";
    }
    return game().actions.make(key, actor().ref());
  }

  /// The shot, or what has to be done before it, or null.
  ActionRef aim(const ActionRef& shot, Entity& foe) {
    constexpr double too_close = 3;
    const auto has_line_from = [&](Point cell) { return has_clear_line(game(), cell, foe.cell()); };
    const double distance = Distance(actor(), foe);
    shot->set_target(foe);
    // The foe must be more than one cell inside the range: with range 10, a distance of 8.9 will
    // do and 9 will not. Null passes the turn to the next foe.
    if (distance >= too_close) return distance < shot->range() - 1 && has_line_from(actor().cell()) ? shot : nullptr;

    // Too close, it prefers a short step to a cell that still has a line to the foe. Failing that
    // it shoots at once, or without a line moves towards the foe.
    if (can_act(game(), actor(), Duration::FiveFoot)) {
      if (ActionRef step = step_to(game(), actor(), safest_step(game(), actor(), has_line_from))) return step;
    }
    return has_line_from(actor().cell()) ? shot : movement_towards(game(), actor(), foe.cell(), speed(actor()));
  }
};

}  // namespace

std::shared_ptr<Strategy> make_archer(Game& game, Entity& actor) { return std::make_shared<Archer>(game, actor); }

}  // namespace tarnwick
