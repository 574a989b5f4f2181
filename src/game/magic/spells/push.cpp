/*
 * Pushes a creature away from its cell, or closes doors and puts out lights when no creature
 * stands on the target. perform() sets the force of the push against a strength throw: a creature
 * that loses goes to hurl(), one that holds goes to buffet(). hurl() moves its victim cell by cell
 * and picks slide(), fall() or crash() for the next one, with the momentum left as the limit.
 * Damage can end the flight early, so the creature's state is tested again between steps.
 */
#include "game/action/commands/doors.h"
#include "game/action/commands/lights.h"
#include "game/action/targeting.h"
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/character/attributes.h"
#include "game/character/health.h"
#include "game/character/map_checks.h"
#include "game/character/party.h"
#include "game/magic/spell_effects.h"
#include "game/magic/spells/spells.h"
#include "host/host.h"
#include "host/light/light.h"
#include "host/map/map.h"
#include "util/dice.h"

namespace tarnwick {
namespace {

constexpr int base_force = 12;
/// How much harder it is to stay up when somebody is thrown at one.
constexpr int collision_edge = 9;
constexpr int most_dice_when_withstood = 10;
constexpr double highest_ledge_that_stops = 2;
constexpr double slide_speed = 5;
constexpr double fall_speed = 10;

/// Towards its nearest mate, or else any way.
Point aim_at_mate(Random& random, Entity& creature) {
  // With mates about, the first in the list gives the cell to aim at, however far off it is.
  const std::vector<EntityRef> mates = mates_by_distance(creature);
  if (!mates.empty()) return mates.front()->cell();
  // Both axes are drawn separately, which can give (0, 0). That names no direction, so it becomes
  // one step left or right.
  Point step{random.between(-1, 1), 0};
  step.y = random.between(-1, 1);
  if (step == Point{}) step.x = random.roll(2) == 1 ? 1 : -1;
  return creature.cell() + step;
}

/// Deep water and the edges of the world take a push's momentum without harm.
bool is_brink(const Map& map, Point cell) {
  // The ground's kind is asked for only once has_ground() has said there is some, so the order of
  // these tests matters.
  return cell.x < 1 || cell.y < 1 || !map.has_ground(cell) || map.ground_kind(cell) == GroundKind::DeepWater;
}

class Push : public Cast {
 public:
  using Cast::Cast;

  Outcome perform() override {
    const auto cell = choose_target({.message = cancellable("  select a target")});
    if (!cell) return cancel;
    const EntityRef creature = creature_at(game(), *cell);
    if (!creature) return push_things(*cell);
    const auto step = choose_step(*creature);
    if (!step) return give_up();

    play_sound(game(), "push", soft_volume);
    show_effect(*creature, "sonicwave");
    // The force must beat the throw, so a tie holds: at power 3 the force is 15, and a throw of 15
    // withstands it.
    if (force() > balance_throw(game(), *creature, stat_bonus(*creature, Stat::Str))) {
      hurl(*creature, *step);
    } else {
      buffet(*creature);
    }
    provoke(*creature);
    return complete();
  }

 private:
  int force() const { return base_force + power(); }

  // Only a player is told of the refusal; a cast by anybody else ends with hide.
  Outcome give_up() const { return by_player() ? refuse("cancelled") : hide; }

  std::optional<Point> choose_step(Entity& creature) const {
    const TargetRequest request{
        .message = cancellable(" select a direction"), .source = creature.cell(), .type = Aiming::Direction};
    // A cast that came with its aim has nobody to ask for a direction, so the creature is sent
    // towards a mate.
    const auto choice = aim() ? choose_cell(game(), request, aim_at_mate(game().random, creature)) : ask(request);
    // An empty path has no last cell, and back() may not be called on it.
    if (!choice || choice->missile_path.empty()) return std::nullopt;
    // An offset, not a cell: hurl() adds it again and again to wherever the creature has got to.
    return choice->missile_path.back() - creature.cell();
  }

  Outcome push_things(Point cell) const {
    const std::vector<EntityRef> things = entities_at(game(), cell);
    if (things.empty()) {
      if (by_player()) float_text(game(), actor(), "target an entity");
      return give_up();
    }
    // One cast works on everything in the cell. A thing that can be put out is not also closed.
    for (const EntityRef& thing : things) {
      if (can_extinguish(*thing)) {
        extinguish(game(), *thing);
      } else if (can_close(*thing)) {
        close_door(game(), *thing);
      }
    }
    return complete();
  }

  void buffet(Entity& creature) const {
    announce_save(game(), creature, Shown::Always);
    play_in_background(game(), creature.cell(), "strike_clear");
    // One die less than the power, up to ten: power 1 rolls none, power 6 rolls 5d4, power 11 and
    // above 10d4.
    hurt(creature, Roll(game().random, std::min(most_dice_when_withstood, power() - 1), d4));
    if (!can_be_harmed(creature)) return;

    // A second throw against the same force, this time with the athletic bonus in place of
    // strength.
    if (force() > balance_throw(game(), creature, athletic_bonus(creature))) {
      trip(game(), creature, Shown::Always);
    } else if (!creature.character->prone) {
      float_text(game(), creature, "stable", palette::green);
    }
  }

  void hurl(Entity& creature, Point step) const {
    set_prone(game(), creature, true);
    // Power 5 gives at most four steps. At power 1 the creature falls prone where it stands and
    // does not move.
    for (int momentum = power() - 1; momentum > 0 && is_conscious(creature); --momentum) {
      const Point from = creature.cell();
      const Point to = from + step;
      // Positive when the next cell lies lower, negative when it lies higher.
      const double drop = game().map.level(from) - game().map.level(to);
      // Tested before the step, so the creature stays on the last cell before the brink and takes
      // no damage for stopping.
      if (is_brink(game().map, to)) return;

      // A cell that costs 1 to enter is slid across, at 1d6 damage a step.
      if (CheckMoveCost(game(), from, to, &creature) == 1) {
        slide(creature, step, false);
        hurt(creature, d6.roll(game().random));
      } else if (standing_creature_at(game(), to) || drop <= highest_ledge_that_stops) {
        crash(creature, step, momentum);
        return;
      } else if (CheckPassable(game(), to)) {
        fall(creature, step, drop);
      }
    }
  }

  void slide(Entity& creature, Point step, bool over_a_ledge) const {
    Env& env = game().env;
    const bool leads = !env.combat && game().main_party.leader().get() == &creature;
    game().host.animations.step(creature.ref(), step,
                                {.speed = slide_speed, .camera_follows = leads, .keeps_height = over_a_ledge});
    creature.changed();
    // The push moves the creature outside its own turn's movement, so the view point and the
    // cursor are brought along by hand, before the light is worked out anew.
    if (env.is_actor(creature) && in_main_party(creature)) {
      game().host.light.set_view_point(creature.cell());
      if (env.actor_cursor) env.actor_cursor->show_at(creature.cell());
    }
    game().host.light.update();
    pause(hide);
  }

  void fall(Entity& creature, Point step, double drop) const {
    // The creature first glides out at its old height and only then drops. hurl() calls this for
    // drops above 2; a drop of 6 costs 3d4.
    slide(creature, step, true);
    game().host.animations.drop(creature.ref(), fall_speed);
    pause(hide);
    hurt(creature, Roll(game().random, drop / 2, d4));
  }

  void crash(Entity& creature, Point step, int momentum) const {
    // Null when a wall or a ledge, not a creature, stopped the flight.
    const EntityRef blocker = standing_creature_at(game(), creature.cell() + step);
    // At power 3 the blocker throws against 15 + 9 = 24 and keeps its feet from 24 up.
    const bool topples =
        blocker && force() + collision_edge > balance_throw(game(), *blocker, stat_bonus(*blocker, Stat::Dex));
    if (topples) trip(game(), *blocker, Shown::IfSeen);
    game().host.animations.bounce(creature.ref(), step, slide_speed);
    if (blocker) hurt(creature, d6.roll(game().random));
    pause(hide);

    // The 1d6 for hitting somebody may already have put the creature beyond harm. Then both
    // momentum rolls are left out, the blocker's too.
    if (!can_be_harmed(creature)) return;
    hurt(creature, Roll(game().random, momentum, d6));
    // The blocker can be used unchecked because topples is true only when there is one.
    if (topples) hurt(*blocker, Roll(game().random, momentum, d6));
  }
};

}  // namespace

void add_push(Game& game) {
  add_spell<Push>(game, {.ident = "push",
                         .name = "push",
                         .level = 2,
                         .max_ranks = 3,
                         .ingredients = {{Flavor::Black, 2}, {Flavor::Blue, 2}},
                         .sprite = "push",
                         .long_info = HelpInfo("push"),
                         .range = long_range,
                         .book = Tome{"push01", "Tome of Push", "common", "magicbook06"}});
}

}  // namespace tarnwick
