#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/queue/fiber.h"
#include "host/queue/timers.h"

namespace tarnwick {

class MapEntity;

enum class TaskResult {
  Error = 0,
  Finish = 1,
  /// Go on once the pending animations and whatever was put ahead are done.
  Pause = 2,
  /// Go on in a later turn, after a frame was drawn and input served.
  Wait = 3,
};

/// Something that the action queue runs, a stretch at a time.
class Task {
 public:
  virtual ~Task() = default;

  virtual TaskResult run() = 0;
  /// The queue drops the task half done: the next run() must start afresh.
  virtual void abandon() {}

  std::string ident;
  bool lock_input = false;
};

/// While one of these is alive, the queue that gave it out does not go on.
using AnimationTicket = std::shared_ptr<const void>;

/// Runs tasks one at a time: those of the main queue, in turn with those of a secondary queue for each party member.
class ActionQueue {
 public:
  explicit ActionQueue(const Timers& timers);
  ActionQueue(const ActionQueue&) = delete;
  ActionQueue& operator=(const ActionQueue&) = delete;
  ~ActionQueue();

  /// These two mean the main queue, whichever queue's task calls them. A task may be queued several times.
  void append(std::shared_ptr<Task> task);
  void push_front(std::shared_ptr<Task> task);

  void create_secondary(const MapEntity& owner);
  /// Its work is dropped, except that a task which destroys its own queue runs to its end.
  void destroy_secondary(const MapEntity& owner);
  /// The main queue serves an owner that has no queue.
  void append(const MapEntity& owner, std::shared_ptr<Task> task);
  void push_front(const MapEntity& owner, std::shared_ptr<Task> task);
  /// After the caller's next pause, the main queue stands still until all secondary queues are empty.
  void await_secondaries() { awaiting_secondaries_ = true; }

  /// Over all queues, running and suspended entries included.
  int count(std::string_view ident) const;
  bool input_locked() const;
  /// Drops all work but the calling task's, and any hold.
  void clear();

  /// A task that can be suspended keeps a fiber made here, and has it resumed here from its run().
  std::unique_ptr<Fiber> new_fiber(std::function<void()> body);
  void resume(Fiber& fiber);
  /// Suspends the fiber that is running. Outside any it is an Error.
  void suspend();
  bool in_fiber() const { return fiber_ != nullptr; }

  /// No task runs for this long. On a fiber it suspends the caller, whose run() then answers Pause; that task goes on
  /// first, whatever was put ahead of it.
  void hold(Milliseconds duration);

  /// For the queue whose task is running, else the main one. Kept by an animation for as long as it plays.
  [[nodiscard]] AnimationTicket join_animation();

  /// Says that the caller's next Wait is for a frame to be drawn, not for the player.
  void request_turn() { stirred_ = true; }

  /// Runs tasks until each queue is empty, waits, or is held up. What a task's run() throws drops that task and is
  /// thrown on from here.
  void run_turn();

  /// Nothing is queued, or all that is queued waits for the player. Input and timers may end that wait, so run a turn
  /// after them before asking.
  bool idle() const;
  bool empty() const;
  /// When run_turn() next has work. Nothing while the queue is idle or waits only for animations.
  std::optional<Milliseconds> next_due() const;

 private:
  struct Entry;
  struct Lane;
  /// An entry that is being run, or is suspended by a hold.
  struct Place {
    std::shared_ptr<Lane> lane;
    std::shared_ptr<Entry> entry;
  };

  std::shared_ptr<Entry> new_entry(std::shared_ptr<Task> task);
  Lane& main_lane() const;
  const std::shared_ptr<Lane>& lane_of(const MapEntity& owner) const;
  bool on_hold() const { return timers_.now() < hold_until_; }
  bool can_run(const Lane& lane) const;
  bool secondaries_empty() const;
  bool serve_lanes();
  void run(Place place);
  void drop(const Place& place);
  void drop_work(const std::shared_ptr<Lane>& lane);

  const Timers& timers_;
  std::shared_ptr<FiberStacks> stacks_;
  /// The main one first.
  std::vector<std::shared_ptr<Lane>> lanes_;
  Place running_;
  Place held_;
  Fiber* fiber_ = nullptr;
  Milliseconds hold_until_ = 0;
  bool awaiting_secondaries_ = false;
  /// Since the last turn began, something has happened other than waiting tasks going on waiting.
  bool stirred_ = false;
};

}  // namespace tarnwick
