/*
 * Lets a sneaking combatant roll against each entity outside its party whose ai has an entry for
 * it. perform walks env.order, eludes decides every contest with fresh dice, and shake_off then
 * erases the entry, so an enemy once shaken off is skipped by a later attempt until it has an
 * entry again.
 */
#include "game/action/action_registry.h"
#include "game/action/commands/commands.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/character/attributes.h"
#include "game/character/map_checks.h"
#include "game/character/party.h"
#include "game/character/perception.h"
#include "host/host.h"
#include "host/light/light.h"
#include "util/dice.h"
#include "util/lists.h"
#include "util/numbers.h"

namespace tarnwick {
namespace {

constexpr double cover_per_light_level = 20;
constexpr int light_of_a_good_guess = 5;

/// A sneaking character tries to shake off each enemy that is aware of it.
class Hide : public Action {
 public:
  explicit Hide(Game& game) : Action{game, {.name = "hide", .ident = "hide", .range = 100, .help_topic = "hide"}} {}

  Duration duration() const override {
    // The actor may be absent here, so it is checked before its knacks are read; without one the
    // answer is Partial. With both knacks, hyper_hide wins.
    const auto has = [&](std::string_view knack) { return actor_ref() && tarnwick::mod(actor(), knack) > 0; };
    return has("hyper_hide") ? Duration::Free : has("fast_hide") ? Duration::Move : Duration::Partial;
  }

  Validity validate() override {
    return game().env.combat && aim().entity == actor_ref() && actor().character->is_sneaking;
  }

  Outcome perform() override {
    float_text(game(), target(), "hiding");
    const std::vector<Point> in_sight = cells_of(cells_in_sight(game(), actor().cell(), sight_radius));
    for (const EntityRef& other : game().env.order) {
      if (same_party(*other, actor()) || !other->ai.view().entry_for(actor())) continue;
      if (eludes(*other, has_item(in_sight, other->cell()))) {
        shake_off(*other);
      } else {
        game().log.line("{} still sees {}", other->name, actor().name);
      }
    }
    return hide;
  }

 private:
  // One sneak roll serves two contests: a tie in the guess goes to the enemy, a tie in the final
  // comparison to the hider.
  bool eludes(const Entity& enemy, bool in_sight) {
    Random& random = game().random;
    const Point cell = actor().cell();
    // Cover is rounded up before it is taken off: at light 4, cover 50 gives 2.5, hence 3, and
    // leaves 1. Out of sight the light counts as 0, so the result can be negative.
    int light =
        (in_sight ? game().host.light.level(cell) : 0) - ceil_int(CheckCover(game(), cell) / cover_per_light_level);
    const int sneak = skill(actor(), Skill::Sneak) + d20.roll(random);
    if (d20.roll(random) + stat_bonus(enemy, Stat::Int) >= sneak) light += light_of_a_good_guess;
    return sneak >= skill(enemy, Skill::Spot) + spot_mod(game(), enemy, cell, light) + d20.roll(random);
  }

  void shake_off(Entity& enemy) {
    enemy.ai->forget(actor());
    enemy.changed();
    game().log.line("{} hid from {}", actor().name, enemy.name);
    if (player_sees(game(), enemy.cell())) enemy.outline = Outline::Neutral;
  }
};

}  // namespace

void add_hide(Game& game) { game.actions.add<Hide>("hide"); }

}  // namespace tarnwick
