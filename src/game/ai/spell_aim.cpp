/*
 * Turns a chosen spell or other action into one with a target. A clear line to the target comes
 * first, and without it the answer is a movement instead. An ordinary action then gets the
 * target's cell, while an area spell is centred on the caster's enemies and dropped unless it
 * would hit more foes than friends. Aiming changes the action that was passed in, and that same
 * object is answered.
 */
#include "game/ai/spell_aim.h"

#include <cmath>

#include "game/ai/affinity.h"
#include "game/ai/ai.h"
#include "game/ai/queries.h"
#include "game/ai/tactical_movement.h"
#include "game/base/cells.h"
#include "game/character/map_checks.h"
#include "game/character/missile.h"
#include "host/map/map.h"
#include "util/numbers.h"

namespace tarnwick {
namespace {

/// The middle of the enemies, stragglers left out.
std::optional<Point> midst_of_enemies(const Game& game, Entity& caster) {
  constexpr double straggling = 8;
  const std::vector<EntityRef> foes = enemies(caster);
  if (foes.empty()) return std::nullopt;

  // Two passes: the mean of all foes, then the mean of those less than 8 from it. For foes at x 2,
  // 4, 6 and 20 in one row the first mean is 8, the one at 20 drops out, and the second is 4. Two
  // foes 20 apart are both 10 from their mean, which leaves no group.
  const Centre centre = centre_of(foes);
  const auto group = filtered(foes, [&](const EntityRef& foe) { return centre.distance_to(foe->cell()) < straggling; });
  if (!group.empty()) return centre_of(group).cell();
  game.ai.log("Can't find a good target for area-effect spell.");
  return std::nullopt;
}

// The cast must already have its points, as `centred_on` gives them.
bool is_worth_casting(const Game& game, const Cast& cast) {
  Entity& caster = cast.actor();
  int balance = 0;
  for (const Point cell : *cast.aim().points) {
    const EntityRef victim = creature_at(game, cell);
    if (victim.get() == &caster) {
      game.ai.log("Won't blow self up with area affect spell!");
      return false;
    }
    // Neutral creatures count as foes. Two foes and one friend balance at 1 and the spell goes
    // ahead; one of each gives 0 and cancels it.
    if (victim) balance += affinity(caster, *victim) <= 0 ? 1 : -1;
  }

  if (balance > 0) {
    game.ai.log("{} will {}", caster.name, cast.name);
  } else {
    game.ai.log("Cancelled action {}", cast.name);
  }
  return balance > 0;
}

ActionRef aim_at_group(const Game& game, const CastRef& cast) {
  const std::optional<Point> centre = midst_of_enemies(game, cast->actor());
  // `centred_on` works on the shared cast, so `cast` itself is aimed by the time it is answered.
  return centre && is_worth_casting(game, *centred_on(cast, *centre)) ? cast : nullptr;
}

}  // namespace

// Rounding waits until here, so that distances are measured from the exact mean.
Point Centre::cell() const { return {round_int(x), round_int(y)}; }

double Centre::distance_to(Point cell) const { return std::hypot(cell.x - x, cell.y - y); }

Centre centre_of(const std::vector<EntityRef>& creatures) {
  require(!creatures.empty(), "a centre needs somebody to be the centre of");
  Point sum;
  for (const EntityRef& creature : creatures) sum = sum + creature->cell();
  // A double keeps the fraction: a sum of 7 over 2 creatures gives 3.5.
  const double count = length(creatures);
  return {sum.x / count, sum.y / count};
}

CastRef as_area_spell(const ActionRef& action) {
  CastRef cast = std::dynamic_pointer_cast<Cast>(action);
  return cast && cast->effect_radius() > 1 ? cast : nullptr;
}

CastRef centred_on(CastRef cast, Point cell) {
  cast->set_target({cell, cells_of(cells_in_range(cast->game(), cell, cast->effect_radius()))});
  return cast;
}

ActionRef target_spell(Game& game, Entity& caster, const Entity& target, const ActionRef& action) {
  constexpr double vantage_range = 10;
  // Passing this test also guarantees that the path has a penalty, which the log below
  // dereferences.
  if (!has_clear_line(game, caster.cell(), target.cell())) {
    return movement_to_vantage(game, caster, target, vantage_range);
  }
  game.ai.log("AI performing action {} at distance {:g} with penalty {}", action->name, Distance(caster, target),
              *path_penalty(game, caster.cell(), target.cell()));

  // For an area spell the target has served for the line test alone; the centre may lie elsewhere.
  if (const CastRef cast = as_area_spell(action)) return aim_at_group(game, cast);
  action->set_target(target.cell());
  return action;
}

}  // namespace tarnwick
