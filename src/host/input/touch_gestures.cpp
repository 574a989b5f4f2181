/*
 * Turns touches into calls on the router, with phase_ deciding what a finger event means. The
 * first finger starts undecided: a timer, a drag, an early lift or a panel under it makes it a
 * press, while a long enough move in from an edge makes it a swipe. A second finger switches to a
 * secondary press that moves and zooms. pressed_ outlives the phase, so a press that was sent gets
 * its release when the last finger lifts.
 */
#include "host/input/touch_gestures.h"

#include <algorithm>
#include <utility>

#include "host/device.h"
#include "host/host.h"
#include "host/panels/panels.h"
#include "host/queue/timers.h"

namespace tarnwick {
namespace {

/// How long a second finger has to land before the first counts as a press.
constexpr int press_delay_ms = 90;
constexpr double least_drag = 8;
/// For each level of sensitivity, a swipe may start so much further from its edge and be so much shorter.
constexpr int edge_per_level = 10;
constexpr int longest_swipe = 90;
constexpr int shortening_per_level = 15;

// Negative when the finger moves the opposite way.
int progress(Point moved, SwipeDirection direction) {
  switch (direction) {
    case SwipeDirection::Left: return -moved.x;
    case SwipeDirection::Right: return moved.x;
    case SwipeDirection::Up: return -moved.y;
    case SwipeDirection::Down: return moved.y;
  }
  return 0;
}

}  // namespace

void TouchGestures::finger_down(std::int64_t id, Point point) {
  // A finger turned away here is not stored, so its later moves and its lift are ignored too.
  if (fingers_.size() == 2 || find(id) || host_.panels.pointer_held()) return;
  fingers_.push_back({id, point});
  if (fingers_.size() == 1) return begin(point);
  begin_two_fingers();
}

void TouchGestures::finger_move(std::int64_t id, Point point) {
  Finger* const finger = find(id);
  if (!finger) return;
  finger->point = point;
  // These tests run in sequence because decide() may change the phase: the move that settles a
  // press then also moves the pointer from start_ to the present point.
  if (phase_ == Phase::Undecided) decide(point);
  if (phase_ == Phase::Pressing) router_.move(point);
  if (phase_ == Phase::TwoFingers) move_two_fingers();
}

void TouchGestures::finger_up(std::int64_t id, Point point) {
  if (!find(id)) return;
  // Taken before the finger is erased, while both ends of the pair are still known.
  const Point middle = midpoint();
  std::erase_if(fingers_, [id](const Finger& finger) { return finger.id == id; });
  // A quick tap, or an edge touch that ends too short for a swipe, still becomes a press, released
  // just below.
  if (phase_ == Phase::Undecided) commit_press();
  if (std::exchange(phase_, Phase::Spent) == Phase::TwoFingers) router_.secondary_release(middle);
  if (fingers_.empty() && std::exchange(pressed_, false)) router_.release(point);
}

TouchGestures::Finger* TouchGestures::find(std::int64_t id) {
  const auto found = std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& one) { return one.id == id; });
  return found == fingers_.end() ? nullptr : &*found;
}

void TouchGestures::begin(Point point) {
  const int touch = ++touches_;
  phase_ = Phase::Undecided;
  start_ = point;
  possible_swipe_ = swipe_from(point);
  // No timer is set here, so a finger resting at an edge stays undecided until it moves or lifts.
  if (possible_swipe_) return;
  if (host_.panels.covers(point)) return commit_press();
  router_.announce_press(point);
  // The number is captured by value, so a timer left over from an earlier touch no longer matches
  // touches_ and does nothing.
  host_.timers.after(press_delay_ms, [this, touch] {
    if (touch == touches_ && phase_ == Phase::Undecided) commit_press();
  });
}

void TouchGestures::decide(Point point) {
  const double distance = Distance(start_, point);
  if (distance < least_drag) return;
  const int inward = possible_swipe_ ? progress(point - start_, *possible_swipe_) : 0;
  // At least half of the distance must lead inward: 20 of 50 is a press, 30 of 50 may still be a
  // swipe. Without a possible swipe inward is 0, so any real drag is a press.
  if (inward < distance / 2) return commit_press();
  if (inward < longest_swipe - shortening_per_level * host_.device.swipe_sensitivity) return;
  phase_ = Phase::Spent;
  router_.swipe(*possible_swipe_);
}

void TouchGestures::commit_press() {
  phase_ = Phase::Pressing;
  pressed_ = true;
  router_.press(start_);
}

void TouchGestures::begin_two_fingers() {
  phase_ = Phase::TwoFingers;
  spread_ = spread();
  router_.secondary_press(midpoint());
}

void TouchGestures::move_two_fingers() {
  router_.move(midpoint());
  // Fingers going from 100 to 150 apart zoom by 1.5. spread() is never below least_drag, so the
  // division cannot be by zero.
  const double before = std::exchange(spread_, spread());
  router_.zoom(spread_ / before, midpoint());
}

std::optional<SwipeDirection> TouchGestures::swipe_from(Point point) const {
  if (!host_.device.swipes_enabled()) return std::nullopt;
  // Sensitivity 2 gives 20 units, and a swipe of 90 - 30 = 60. In a corner the side edges win,
  // being tested first.
  const int edge = edge_per_level * host_.device.swipe_sensitivity;
  const Size screen = host_.panels.screen_size();
  if (point.x < edge) return SwipeDirection::Right;
  if (point.x >= screen.w - edge) return SwipeDirection::Left;
  if (point.y < edge) return SwipeDirection::Down;
  if (point.y >= screen.h - host_.panels.bottom_inset() - edge) return SwipeDirection::Up;
  return std::nullopt;
}

Point TouchGestures::midpoint() const {
  const Point sum = fingers_.front().point + fingers_.back().point;
  return {sum.x / 2, sum.y / 2};
}

double TouchGestures::spread() const {
  return std::max(least_drag, Distance(fingers_.front().point, fingers_.back().point));
}

}  // namespace tarnwick
