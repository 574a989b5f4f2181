/*
 * Plans paths and carries out steps, with all that a step sets off. set_destination stores a path
 * on the character, start_journey queues a Walk, and Walk pops one cell after another and gives it
 * to step_actor. Outside a fight a Trail is queued for a follower that is not told to wait; it
 * moves into the vacated cell and hands its own cell down the chain. step_actor does the moving
 * for all three actions: it settles swaps, animates what the player sees, then fires triggers.
 * Those may move or fell the walker, so Walk looks at its state afresh after a step.
 */
#include "game/character/movement.h"

#include "game/action/action_registry.h"
#include "game/base/audio_util.h"
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/character/health.h"
#include "game/character/map_checks.h"
#include "game/character/party.h"
#include "game/character/pather.h"
#include "game/character/round.h"
#include "host/host.h"
#include "host/light/light.h"
#include "host/map/map.h"
#include "host/queue/timers.h"
#include "host/view/animations.h"

namespace tarnwick {
namespace {

constexpr double walking_speed = 4;
constexpr double sneaking_speed = 3;
constexpr int longest_plan = 18;
constexpr int footsteps_linger = 250;

bool is_leader(const Game& game, const Entity& entity) { return game.main_party.leader().get() == &entity; }

bool is_steered(const Game& game, const Entity& entity) { return game.env.is_actor(entity) && in_main_party(entity); }

void let_footsteps_fade(Game& game) {
  // The callback keeps a reference to the game, which has to outlive the timer.
  game.host.timers.after(footsteps_linger, [&game] { game.audio.stop_step_sounds(); });
}

void make_way(Game& game, Entity& other, Point step, bool seen) {
  // The one being passed changes layer for the swap, so that the two do not share the creature
  // layer of a cell. step_actor puts it back on Layer::Creature afterwards, unless it is prone.
  other.set_layer(Layer::Lying);
  other.changed();
  if (!seen) return other.set_cell(other.cell() + step);
  game.host.animations.step(other.ref(), step, {.speed = walking_speed});
  pause(game);
}

void stride(Game& game, Entity& walker, Point step) {
  const bool creeps = walker.character->is_sneaking && (game.env.combat || is_leader(game, walker));
  StepStyle style{.speed = creeps ? sneaking_speed : walking_speed, .camera_follows = is_steered(game, walker)};
  if (game.env.is_actor(walker)) {
    game.audio.update_step_sound(game.env.get_step_sound(walker.cell()));
    if (Cursor* cursor = game.env.actor_cursor) {
      style.companions.assign(cursor->entities().begin(), cursor->entities().end());
    }
  }
  game.host.animations.step(walker.ref(), step, style);
  if (walker.light_source) game.host.light.update();
  pause(game);
}

enum class Contact { On, Beside };

// On the cell itself an item fires before an object, beside it the object comes first, and a
// portal is last either way. Each layer is looked up in its turn, so an earlier trigger may
// already have changed what lies there. From a neighbouring cell a trigger fires only if it is
// marked adjacent.
void fire_triggers(Game& game, Entity& stepper, Point from, Point cell, Contact contact) {
  const bool beside = contact == Contact::Beside;
  for (const Layer layer :
       {beside ? Layer::Object : Layer::Item, beside ? Layer::Item : Layer::Object, Layer::Portal}) {
    const EntityRef trigger = entity_at(game, cell, layer);
    if (!trigger || !trigger->behaviour().step_trigger) continue;
    if (!beside || trigger->trigger.view().adjacent) trigger->behaviour().step_trigger(game, *trigger, stepper, from);
  }
}

void actor_did_step(Game& game, Entity& walker, Point from, Point to) {
  walker.changed();
  game.env.touch(to);
  fire_triggers(game, walker, from, to, Contact::On);
  if (game.env.is_actor(walker)) {
    for (const Point beside : AdjacentSpaces(to, game.map.bounds())) {
      fire_triggers(game, walker, from, beside, Contact::Beside);
    }
    game.audio.update_step_sound(game.env.get_step_sound(to));
  }
  did_step(game, walker);
  if (!game.env.combat && is_leader(game, walker)) game.pather.leader_step_taken(walker);
}

void follow_with_senses(Game& game, Point cell) {
  game.host.light.set_view_point(cell);
  game.env.do_env_sfx(cell);
  game.env.update_minimap(cell);
}

// The same cell passes too, at distance 0; step_actor refuses that case itself.
bool is_one_step(Point from, Point to) { return Distance(from, to) < 2; }

/// A follower's step into the cell that the member ahead of it has left.
class Trail : public Action {
 public:
  explicit Trail(Game& game) : Action{game, {.name = "trail", .ident = "trail"}} {}

  Validity validate() override { return is_one_step(actor().cell(), target_cell()); }
  Outcome perform() override;
};

void pass_trail_on(Game& game, const Entity& walker, Point left) {
  const EntityRef follower = walker.character->follower.lock();
  if (game.env.combat || !follower || follower->character->wait_here) return;
  game.queue.append(*follower, make_action<Trail>(game, follower, left));
}

Outcome Trail::perform() {
  const Point from = actor().cell();
  const EntityRef occupant = creature_at(game(), target_cell());
  // A cell taken by anybody but the actor's own follower ends the trail here: no step is made, and
  // nothing is queued for those behind.
  if (!occupant || occupant == actor().character->follower.lock()) {
    step_actor(game(), actor(), target_cell() - from);
    pass_trail_on(game(), actor(), from);
  }
  return hide;
}

}  // namespace

bool set_destination(Game& game, Entity& character, Point cell) {
  const std::vector<Point> path = find_path(game, character.cell(), cell, &character, longest_plan);
  // A failed plan clears the old path as well, since set_path gets an empty list.
  set_path(character, std::make_shared<Steps>(path.begin(), path.end()));
  return !path.empty();
}

void set_path(Entity& character, std::shared_ptr<Steps> steps) {
  // The list is shared, not copied, and next_step pops from it. It can run empty after it was set,
  // which is why readers test for null and for empty.
  character.character->path = steps && !steps->empty() ? std::move(steps) : nullptr;
}

std::optional<Point> next_step(Entity& character) {
  const auto& path = character.character->path;
  if (!path || path->empty()) return std::nullopt;
  const Point step = path->front();
  path->pop_front();
  return step;
}

std::optional<Point> get_destination(const Entity& character) {
  const auto& path = character.character->path;
  return path && !path->empty() ? std::optional{path->back()} : std::nullopt;
}

void start_journey(Game& game, Entity& character) {
  if (!get_destination(character)) return;
  game.pather.walker = character.ref();
  queue_first(game, make_action<Walk>(game, character.ref()));
}

void stop_journey(Game& game, Entity& character) {
  set_path(character, nullptr);
  game.pather.clear_steps();
  game.audio.stop_step_sounds();
}

bool step_actor(Game& game, Entity& entity, Point step) {
  // Holds the entity for the whole call, as a trigger may drop the last other reference to it.
  const EntityRef kept = entity.ref();
  const Point from = entity.cell();
  const Point to = from + step;
  if (!game.map.contains(to)) {
    game.log.line("Can't step out of bounds!");
    return false;
  }
  if (!is_conscious(entity) || from == to) return false;
  const bool seen = player_sees(game, from) || player_sees(game, to);
  // One lying under another creature stands up once it is out from under it, and a member who stands cannot take
  // its place there.
  const bool under = !has_room_to_stand(game, entity);
  set_prone(game, entity, false);

  EntityRef other = creature_at(game, to);
  // A standing creature of another party is no partner for a swap, so that cell is left to
  // CheckMoveCost below. A swap itself skips that call, and height and obstacles are not asked.
  if (other && !same_party(*other, entity) && other->layer() != Layer::Lying) other = nullptr;
  if (other && under && other->layer() != Layer::Lying) return false;
  if (other) {
    make_way(game, *other, from - to, seen);
  } else if (CheckMoveCost(game, from, to, &entity) == 0) {
    return false;
  }

  if (seen) {
    // make_way may have paused, so the offset is measured from where the entity is now and the
    // stride still ends at to.
    stride(game, entity, to - entity.cell());
  } else {
    entity.set_cell(to);
  }
  if (under) set_prone(game, entity, false);
  if (other && !other->character->prone) other->set_layer(Layer::Creature);
  if (is_steered(game, entity)) follow_with_senses(game, to);
  actor_did_step(game, entity, from, to);
  // stride updates the light only for a walker that is seen and carries a light. This covers
  // unseen moves and a light carried by the one swapped past.
  if (entity.light_source || (other && other->light_source)) game.host.light.update();
  return true;
}

Walk::Walk(Game& game) : Action{game, {.name = "move", .ident = "move", .lock_input = true}} {}

Outcome Walk::perform() {
  Entity& walker = actor();
  PatherUtil& pather = game().pather;
  pather.walker = actor_ref();

  // next_step reads the path anew each time, so a stop_journey in the middle of a step ends the
  // walk. A refused step ends it too, and the cells left over are thrown away below.
  for (auto cell = next_step(walker); cell && !walker.character->prone; cell = next_step(walker)) {
    const Point from = walker.cell();
    if (*cell == from) continue;
    // A trigger may have carried the walker off its path.
    if (!is_one_step(from, *cell) || !step_actor(game(), walker, *cell - from)) break;
    pather.pop_step();
    game().env.take_step(walker);
    pass_trail_on(game(), walker, from);
    // The step that felled the walker counts like any other, but it is its last.
    if (!is_conscious(walker)) break;
  }
  pather.clear_steps();
  set_path(walker, nullptr);
  let_footsteps_fade(game());
  return done;
}

FiveFootStep::FiveFootStep(Game& game)
    : Action{game, {.name = "5 foot step", .ident = "five_foot_step", .dur = Duration::FiveFoot, .lock_input = true}} {}

Validity FiveFootStep::validate() { return is_one_step(actor().cell(), target_cell()); }

Outcome FiveFootStep::perform() {
  step_actor(game(), actor(), target_cell() - actor().cell());
  pause(hide);
  let_footsteps_fade(game());
  return hide;
}

// Walk has no entry here; start_journey makes it by its type.
void add_path_actions(Game& game) {
  game.actions.add<FiveFootStep>("five_foot_step");
  game.actions.add<Trail>("trail");
}

}  // namespace tarnwick
