#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/action/outcome.h"
#include "game/base/cursor.h"
#include "game/base/entity.h"
#include "game/base/game.h"
#include "host/queue/action_queue.h"

namespace tarnwick {

class Fiber;

/// Whether a menu offers an action: false hides it, true offers it, a text is shown as a disabled entry.
class Validity {
 public:
  Validity(bool offered) : offered_{offered} {}
  Validity(std::string reason) : reason_{std::move(reason)} {}
  Validity(const char* reason) : reason_{reason} {}

  bool offered() const { return offered_; }
  bool hidden() const { return !offered_ && !reason_; }
  const std::optional<std::string>& reason() const { return reason_; }

 private:
  bool offered_ = false;
  std::optional<std::string> reason_;
};

/// The number beside a menu entry, where 0 is neutral, and a second one shown in grey.
struct Chance {
  double value = 0;
  std::optional<double> second;
};

/// An entity, a cell, or nothing. A cell may bring the cells of an area already chosen around it.
struct Target {
  EntityRef entity;
  std::optional<Point> cell;
  std::optional<std::vector<Point>> points;

  Target() = default;
  Target(EntityRef who) : entity{std::move(who)} {}
  Target(Entity& who) : entity{who.ref()} {}
  Target(Point where) : cell{where} {}
  Target(Point where, std::vector<Point> area) : cell{where}, points{std::move(area)} {}

  explicit operator bool() const { return entity || cell; }
};

struct ActionInfo {
  /// The text of its menu entry.
  std::string name;
  std::string ident;
  Duration dur = Duration::Instant;
  double range = 1.75;
  bool lock_input = false;
  bool item_action = false;
  bool combo = false;
  bool no_cost = false;
  /// A key of HelpInfo, or else a help text of its own.
  std::string help_topic;
  std::string help_text;
};

/// One deed, turn or long task. Its perform() runs on a fiber, so it may pause() and wait() at any depth.
/// To run a deed inside another, free of charge, call its perform().
class Action : public Task {
 public:
  Action(Game& game, ActionInfo info);
  ~Action() override;

  std::string name;
  bool item_action;
  bool combo;
  bool no_cost;
  /// What the wait order and recruiting end with, in place of their usual directive.
  std::optional<Directive> result;

  virtual Duration duration() const { return dur_; }
  /// The greatest distance from the actor at which a target may be chosen.
  virtual double range() const { return range_; }
  /// May leave on the action what perform() will need, but perform() is also run without it.
  virtual Validity validate() { return true; }
  virtual std::optional<Chance> mod() const { return std::nullopt; }
  virtual HelpText long_info() const;
  virtual bool is_spell() const { return false; }
  virtual Outcome perform() = 0;

  void set_actor(EntityRef actor) { actor_ = std::move(actor); }
  void set_target(Target target) { target_ = std::move(target); }

  Game& game() const { return game_; }
  /// Null for an action that nobody takes.
  const EntityRef& actor_ref() const { return actor_; }
  const Target& aim() const { return target_; }
  /// These three are an Error when there is none.
  Entity& actor() const;
  Entity& target() const;
  Point target_cell() const;

  TaskResult run() final;
  void abandon() final;

 protected:
  void pause(const Outcome& directive = done) const;
  void wait(const Outcome& directive = done) const;
  void hold(int milliseconds) const;

  /// Logs that perform() failed: as a fault, unless the action expects to fail now and then.
  virtual void report(const std::string& failure) const;
  /// Called after perform() failed. True starts it again from the beginning.
  virtual bool retry() { return false; }

 private:
  /// False when perform() failed.
  bool resume();
  void finish(const Outcome& outcome);

  Game& game_;
  Duration dur_;
  double range_;
  std::string help_topic_;
  std::string help_text_;
  EntityRef actor_;
  Target target_;
  std::unique_ptr<Fiber> fiber_;
};

template <class Deed, class... Args>
std::shared_ptr<Deed> make_action(Game& game, EntityRef actor, Target target = {}, Args&&... args) {
  auto action = std::make_shared<Deed>(game, std::forward<Args>(args)...);
  action->set_actor(std::move(actor));
  action->set_target(std::move(target));
  return action;
}

/// An action that is no more than its body.
ActionRef make_task(Game& game, ActionInfo info, std::function<Outcome()> body);

/// The action runs as soon as the running one suspends or ends. Of two put at the head, the later runs first.
void queue_first(Game& game, ActionRef action);
void queue_last(Game& game, ActionRef action);

/// These suspend whichever action is running; pause and wait are an Error outside one.
/// A pause lasts until what was put at the head of the queue has run and pending animations have played.
void pause(Game& game, const Outcome& directive = done);
/// A wait lasts until a frame was drawn and input served.
void wait(Game& game, const Outcome& directive = done);
/// A wait that is for the frame alone, and not for the player.
void wait_for_frame(Game& game);
/// Outside an action, a hold delays the queue's next turn.
void hold(Game& game, int milliseconds);
bool in_action(const Game& game);

enum class CreatureType { None, Ally, Enemy };

/// What the creature standing or lying on the cell is to `actor`.
CreatureType creature_type(Game& game, const Entity& actor, Point cell);
/// Red over an enemy, otherwise gray.
CursorColor attack_cursor_for_type(Game& game, const Entity& actor, Point cell);
/// Green over an ally, otherwise gray.
CursorColor defend_cursor_for_type(Game& game, const Entity& actor, Point cell);

/// The console line of one attack or damage roll.
void DieLog(const Action& action, double rolled, std::string_view note = {});

}  // namespace tarnwick
