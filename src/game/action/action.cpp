/*
 * Runs a deed's body on a fiber and turns each stop of that fiber into a result for the queue. A
 * body that returns, pauses or waits leaves its Outcome in game.suspension, and run() takes it
 * from there to the frontend. A returned body goes on to finish(), a suspended one keeps its fiber
 * for the next run(), and a failed one loses it. The free functions let code outside the class
 * suspend the running action, queue others and judge the creature on a cell.
 */
#include "game/action/action.h"

#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/frontend.h"
#include "game/character/party.h"
#include "host/queue/fiber.h"
#include "util/text.h"

namespace tarnwick {
namespace {

// A body that throws is not started again, as retry() keeps its default here.
class PlainTask : public Action {
 public:
  PlainTask(Game& game, ActionInfo info, std::function<Outcome()> body)
      : Action{game, std::move(info)}, body_{std::move(body)} {}

  Outcome perform() override { return body_(); }

 private:
  std::function<Outcome()> body_;
};

// The view borrows the entity's own name, so use it before that name changes or goes away.
std::string_view name_in_log(const EntityRef& entity) {
  return entity && !entity->name.empty() ? std::string_view{entity->name} : "?";
}

void suspend(Game& game, const Outcome& directive, TaskResult reason) {
  require(in_action(game), "only a running action can be suspended");
  // Stored before the switch, because run() reads it once the fiber has given up control.
  game.suspension = {reason == TaskResult::Wait, directive};
  game.queue.suspend();
}

}  // namespace

Outcome show(Entity& entity) { return {Directive::Show, entity.ref()}; }

Outcome showmain(Entity& entity) { return {Directive::ShowMain, entity.ref()}; }

Action::Action(Game& game, ActionInfo info)
    : name{std::move(info.name)},
      item_action{info.item_action},
      combo{info.combo},
      no_cost{info.no_cost},
      game_{game},
      dur_{info.dur},
      range_{info.range},
      help_topic_{std::move(info.help_topic)},
      help_text_{std::move(info.help_text)} {
  // These two are members of the base class, so the initializer list cannot set them.
  ident = std::move(info.ident);
  lock_input = info.lock_input;
}

Action::~Action() = default;

HelpText Action::long_info() const {
  if (!help_topic_.empty()) return HelpInfo(help_topic_);
  if (!help_text_.empty()) return help_text_;
  return {};
}

Entity& Action::actor() const {
  if (!actor_) fail(ident + " has no actor");
  return *actor_;
}

Entity& Action::target() const {
  if (!target_.entity) fail(ident + " has no target");
  return *target_.entity;
}

// A chosen cell wins. Without one the entity's cell is read afresh at each call, so the result
// follows an entity that moves.
Point Action::target_cell() const { return target_.cell ? *target_.cell : target().cell(); }

TaskResult Action::run() {
  // Each retry runs the body from its start, since resume() has dropped the failed fiber. Giving
  // up skips finish(), so neither did_action() nor action_finished() is called.
  while (!resume()) {
    if (!retry()) return TaskResult::Error;
    game_.log.line("Retrying...");
  }

  // Taking it out leaves an empty suspension behind, so a later stop cannot apply this directive
  // again.
  const Suspension suspension = std::exchange(game_.suspension, {});
  if (fiber_->finished()) {
    fiber_.reset();
    finish(suspension.directive);
    return TaskResult::Finish;
  }
  game_.frontend().apply_directive(suspension.directive);
  return suspension.waits ? TaskResult::Wait : TaskResult::Pause;
}

bool Action::resume() {
  // The fiber outlives a single run(), so a paused body continues after its pause instead of
  // starting over.
  if (!fiber_) fiber_ = game_.queue.new_fiber([this] { game_.suspension = {false, perform()}; });
  if (game_.running_action_name != ident) {
    game_.running_action_name = ident;
    game_.log.line("* Running action {}", ident);
  }
  try {
    game_.queue.resume(*fiber_);
    return true;
  } catch (const std::exception& error) {
    fiber_.reset();
    report(fmt::format("Action.run failed with result '{}' while running action {}", error.what(), ident));
    return false;
  }
}

void Action::report(const std::string& failure) const { game_.log.fault("{}", failure); }

void Action::finish(const Outcome& outcome) {
  game_.frontend().apply_directive(outcome);
  // Whatever the deed did to the fields of these two, the next save must write it.
  if (actor_) actor_->changed();
  if (target_.entity) target_.entity->changed();
  // A cancelled deed is not reported to env, though the frontend still hears that it ended.
  if (outcome != cancel) game_.env.did_action(*this);
  game_.frontend().action_finished(is_spell());
}

void Action::abandon() { fiber_.reset(); }

void Action::pause(const Outcome& directive) const { tarnwick::pause(game_, directive); }

void Action::wait(const Outcome& directive) const { tarnwick::wait(game_, directive); }

void Action::hold(int milliseconds) const { tarnwick::hold(game_, milliseconds); }

ActionRef make_task(Game& game, ActionInfo info, std::function<Outcome()> body) {
  return std::make_shared<PlainTask>(game, std::move(info), std::move(body));
}

void queue_first(Game& game, ActionRef action) { game.queue.push_front(std::move(action)); }

void queue_last(Game& game, ActionRef action) { game.queue.append(std::move(action)); }

void pause(Game& game, const Outcome& directive) { suspend(game, directive, TaskResult::Pause); }

void wait(Game& game, const Outcome& directive) { suspend(game, directive, TaskResult::Wait); }

void wait_for_frame(Game& game) {
  // Must come before wait(), since what follows a wait runs only after the fiber is resumed.
  game.queue.request_turn();
  wait(game);
}

void hold(Game& game, int milliseconds) { game.queue.hold(milliseconds); }

bool in_action(const Game& game) { return game.queue.in_fiber(); }

CreatureType creature_type(Game& game, const Entity& actor, Point cell) {
  const EntityRef creature = creature_at(game, cell);
  // Hostility is a matter between parties, so a creature or actor without one gives None. Ally
  // means no more than not hostile.
  if (!creature || !creature->party() || !actor.party()) return CreatureType::None;
  return actor.party()->is_hostile(*creature->party()) ? CreatureType::Enemy : CreatureType::Ally;
}

CursorColor attack_cursor_for_type(Game& game, const Entity& actor, Point cell) {
  return creature_type(game, actor, cell) == CreatureType::Enemy ? CursorColor::Red : CursorColor::Gray;
}

CursorColor defend_cursor_for_type(Game& game, const Entity& actor, Point cell) {
  return creature_type(game, actor, cell) == CreatureType::Ally ? CursorColor::Green : CursorColor::Gray;
}

// An action with no actor, or one aimed at a bare cell, prints "?" in that place.
void DieLog(const Action& action, double rolled, std::string_view note) {
  action.game().log.line("\t -{} {} > {} : {} {}", name_in_log(action.actor_ref()), action.name,
                         name_in_log(action.aim().entity), number_text(rolled), note);
}

}  // namespace tarnwick
