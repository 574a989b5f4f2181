/*
 * Runs queued tasks in lanes: a main lane, which stays first in the list, and secondary ones that
 * belong to map entities. run_turn() makes rounds in which each lane that can run serves its front
 * task, until nothing is served, a hold begins or the round limit is reached. Tasks may pause in a
 * fiber, queue more work or clear the queue while they run, so lanes and entries are shared
 * pointers, copied before use. stirred_ records that something changed; idle() and next_due() read
 * it to tell whether another turn is worthwhile.
 */
#include "host/queue/action_queue.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "util/error.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

/// So that a task which pauses without end cannot freeze the screen.
constexpr int most_rounds_in_a_turn = 10000;

/// Sets a variable until the end of the scope.
template <class T>
class Setting {
 public:
  Setting(T& variable, T value) : variable_{variable}, before_{std::exchange(variable, std::move(value))} {}
  Setting(const Setting&) = delete;
  Setting& operator=(const Setting&) = delete;
  // Runs also when an exception leaves the scope, so nested settings unwind in order.
  ~Setting() { variable_ = std::move(before_); }

 private:
  T& variable_;
  T before_;
};

}  // namespace

struct ActionQueue::Entry {
  std::shared_ptr<Task> task;
  bool started = false;
  /// Its last answer was Wait.
  bool waits = false;
};

struct ActionQueue::Lane {
  /// Null for the main queue, and for a destroyed one whose last task still runs.
  const MapEntity* owner = nullptr;
  std::deque<std::shared_ptr<Entry>> entries;
  // Expires with the last ticket from join_animation(); until then the lane's front task is not
  // served.
  std::weak_ptr<const void> animations;
  bool done_for_this_turn = false;

  bool animating() const { return !animations.expired(); }
  void remove(const std::shared_ptr<Entry>& entry) { std::erase(entries, entry); }
};

ActionQueue::ActionQueue(const Timers& timers)
    : timers_{timers}, stacks_{make_fiber_stacks()}, lanes_{std::make_shared<Lane>()} {}

ActionQueue::~ActionQueue() { clear(); }

void ActionQueue::append(std::shared_ptr<Task> task) { main_lane().entries.push_back(new_entry(std::move(task))); }

void ActionQueue::push_front(std::shared_ptr<Task> task) { main_lane().entries.push_front(new_entry(std::move(task))); }

void ActionQueue::create_secondary(const MapEntity& owner) {
  // lane_of() falls back to the main lane, whose owner is null, when the entity has none of its
  // own.
  if (!lane_of(owner)->owner) lanes_.push_back(std::make_shared<Lane>(Lane{.owner = &owner}));
}

void ActionQueue::destroy_secondary(const MapEntity& owner) {
  const std::shared_ptr<Lane> lane = lane_of(owner);
  if (!lane->owner) return;
  // Cleared first, so work queued for this owner from an abandon() goes to the main lane.
  // run_turn() removes the lane once it is empty.
  lane->owner = nullptr;
  drop_work(lane);
}

void ActionQueue::append(const MapEntity& owner, std::shared_ptr<Task> task) {
  lane_of(owner)->entries.push_back(new_entry(std::move(task)));
}

void ActionQueue::push_front(const MapEntity& owner, std::shared_ptr<Task> task) {
  lane_of(owner)->entries.push_front(new_entry(std::move(task)));
}

int ActionQueue::count(std::string_view ident) const {
  int total = 0;
  for (const auto& lane : lanes_) {
    total += count_where(lane->entries, [ident](const auto& entry) { return entry->task->ident == ident; });
  }
  return total;
}

bool ActionQueue::input_locked() const {
  // Not necessarily the front entry: push_front() can put an unstarted one before it.
  const auto* under_way = first(main_lane().entries, [](const auto& entry) { return entry->started; });
  return under_way && (*under_way)->task->lock_input;
}

void ActionQueue::clear() {
  for (const auto& lane : std::vector(lanes_)) drop_work(lane);
  hold_until_ = 0;
  awaiting_secondaries_ = false;
}

std::unique_ptr<Fiber> ActionQueue::new_fiber(std::function<void()> body) {
  return std::make_unique<Fiber>(stacks_, std::move(body));
}

void ActionQueue::resume(Fiber& fiber) {
  const Setting current{fiber_, &fiber};
  fiber.resume();
}

void ActionQueue::suspend() {
  require(in_fiber(), "only a running action can pause");
  fiber_->suspend();
}

void ActionQueue::hold(Milliseconds duration) {
  // The later end wins: 500 ms asked at 1000 and 200 ms asked at 1100 still end at 1500.
  hold_until_ = std::max(hold_until_, timers_.now() + duration);
  stirred_ = true;
  if (!in_fiber()) return;
  // Remembered by entry, so that serve_lanes() resumes this task first even if others have been
  // pushed in front of it.
  held_ = running_;
  suspend();
}

AnimationTicket ActionQueue::join_animation() {
  Lane& lane = running_.lane ? *running_.lane : main_lane();
  AnimationTicket ticket = lane.animating() ? lane.animations.lock() : std::make_shared<char>();
  lane.animations = ticket;
  stirred_ = true;
  return ticket;
}

void ActionQueue::run_turn() {
  require(!running_.entry, "a task cannot run the queue");
  if (on_hold()) return;
  // Cleared before the rounds, so that a change made during this turn still calls for another one.
  stirred_ = false;
  for (const auto& lane : lanes_) lane->done_for_this_turn = false;
  for (int round = 0; round < most_rounds_in_a_turn; ++round) {
    if (!serve_lanes()) break;
  }
  // Left until the rounds are over, as serve_lanes() goes by index. The main lane has no owner
  // either, hence the begin() + 1.
  const auto destroyed = [](const auto& lane) { return !lane->owner && lane->entries.empty(); };
  lanes_.erase(std::remove_if(lanes_.begin() + 1, lanes_.end(), destroyed), lanes_.end());
}

bool ActionQueue::idle() const {
  if (empty()) return true;
  const auto at_rest = [](const auto& lane) {
    return lane->entries.empty() || (lane->entries.front()->waits && !lane->animating());
  };
  return !stirred_ && !on_hold() && all_of(lanes_, at_rest);
}

bool ActionQueue::empty() const { return main_lane().entries.empty() && secondaries_empty(); }

std::optional<Milliseconds> ActionQueue::next_due() const {
  if (idle()) return std::nullopt;
  if (on_hold()) return hold_until_;
  const auto has_work = [this](const auto& lane) {
    // A waiting task is worth another try only after a stir, since that change may be what it
    // waits for. A lane held up by an animation gives no due time.
    return can_run(*lane) && (stirred_ || !lane->entries.front()->waits);
  };
  if (held_.entry || any_of(lanes_, has_work)) return timers_.now();
  return std::nullopt;
}

std::shared_ptr<ActionQueue::Entry> ActionQueue::new_entry(std::shared_ptr<Task> task) {
  require(task, "no action to queue");
  stirred_ = true;
  return std::make_shared<Entry>(Entry{std::move(task)});
}

ActionQueue::Lane& ActionQueue::main_lane() const { return *lanes_.front(); }

const std::shared_ptr<ActionQueue::Lane>& ActionQueue::lane_of(const MapEntity& owner) const {
  const auto* own = first(lanes_, [&owner](const auto& lane) { return lane->owner == &owner; });
  return own ? *own : lanes_.front();
}

bool ActionQueue::can_run(const Lane& lane) const {
  if (lane.entries.empty() || lane.animating()) return false;
  // Only the main lane is held back by awaiting_secondaries_, and serve_lanes() resets the flag
  // when that lane next runs.
  return &lane != &main_lane() || !awaiting_secondaries_ || secondaries_empty();
}

bool ActionQueue::secondaries_empty() const {
  return std::all_of(lanes_.begin() + 1, lanes_.end(), [](const auto& lane) { return lane->entries.empty(); });
}

// Tasks may add lanes, hence the index.
bool ActionQueue::serve_lanes() {
  bool served = false;
  for (std::size_t index = 0; index < lanes_.size(); ++index) {
    while (held_.entry && !on_hold()) {
      run(std::exchange(held_, {}));
      served = true;
    }
    if (on_hold()) return false;
    // A copy, as a task that adds a lane may reallocate lanes_.
    const std::shared_ptr<Lane> lane = lanes_[index];
    if (lane->done_for_this_turn || !can_run(*lane)) continue;
    if (index == 0) awaiting_secondaries_ = false;
    run({lane, lane->entries.front()});
    served = true;
  }
  return served;
}

// Taken by value: the lane and the entry must outlive the call even if the task empties the queue.
void ActionQueue::run(Place place) {
  const Setting current{running_, place};
  Entry& entry = *place.entry;
  entry.started = true;
  TaskResult result = TaskResult::Error;
  try {
    result = entry.task->run();
  } catch (const std::exception&) {
    drop(place);
    throw;
  }
  const bool waited_before = std::exchange(entry.waits, result == TaskResult::Wait);
  // A first Wait stirs, a repeated one does not, which lets a queue whose front tasks all wait
  // come to rest.
  if (!waited_before || !entry.waits) stirred_ = true;
  if (entry.waits) place.lane->done_for_this_turn = true;
  if (result == TaskResult::Finish || result == TaskResult::Error) place.lane->remove(place.entry);
}

void ActionQueue::drop(const Place& place) {
  if (held_.entry == place.entry) held_ = {};
  place.lane->remove(place.entry);
  stirred_ = true;
  if (place.entry->started) place.entry->task->abandon();
}

void ActionQueue::drop_work(const std::shared_ptr<Lane>& lane) {
  // Walks a copy, as abandon() may queue or drop work. The running entry is left for run() to
  // remove once its task returns.
  for (const auto& entry : std::deque(lane->entries)) {
    if (entry == running_.entry) continue;
    // Another entry of the running task shares its fiber, which must not be pulled from under it.
    if (running_.entry && entry->task == running_.entry->task) entry->started = false;
    drop({lane, entry});
  }
}

}  // namespace tarnwick
