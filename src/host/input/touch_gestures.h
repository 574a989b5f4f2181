#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "host/input/input_router.h"

namespace tarnwick {

/// Turns fingers into presses, swipes from the edges, pinches and two-finger drags. Points are in interface units.
class TouchGestures {
 public:
  TouchGestures(Host& host, InputRouter& router) : host_{host}, router_{router} {}

  void finger_down(std::int64_t id, Point point);
  void finger_move(std::int64_t id, Point point);
  void finger_up(std::int64_t id, Point point);
  /// Whether two fingers are on the map, and may pinch it at any moment.
  bool two_fingers() const { return phase_ == Phase::TwoFingers; }
  /// Whether any finger is on the screen, and may move at any moment.
  bool touching() const { return !fingers_.empty(); }

 private:
  enum class Phase {
    /// One finger is down, and may yet turn out to begin a gesture.
    Undecided,
    Pressing,
    TwoFingers,
    /// Nothing more happens until every finger has lifted.
    Spent,
  };
  struct Finger {
    std::int64_t id;
    Point point;
  };

  Finger* find(std::int64_t id);
  void begin(Point point);
  void decide(Point point);
  void commit_press();
  void begin_two_fingers();
  void move_two_fingers();
  std::optional<SwipeDirection> swipe_from(Point point) const;
  Point midpoint() const;
  double spread() const;

  Host& host_;
  InputRouter& router_;
  std::vector<Finger> fingers_;
  Phase phase_ = Phase::Spent;
  Point start_;
  std::optional<SwipeDirection> possible_swipe_;
  bool pressed_ = false;
  double spread_ = 1;
  /// Lets the delayed press recognise its own touch.
  int touches_ = 0;
};

}  // namespace tarnwick
