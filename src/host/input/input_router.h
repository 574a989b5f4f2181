#pragma once

#include "host/input/entry_points.h"

namespace tarnwick {

class Host;

enum class SwipeDirection { Left, Right, Up, Down };

/// Decides whether the panels, the camera or the game get each piece of input. Points are in interface units.
class InputRouter {
 public:
  explicit InputRouter(Host& host) : host_{host} {}

  void connect(EntryPoints* game) { game_ = game; }

  void announce_press(Point point);
  void press(Point point);
  void release(Point point);
  void secondary_press(Point point);
  void secondary_release(Point point);
  /// False when nobody cares where the pointer is.
  bool move(Point point);

  void zoom(double factor, Point point);
  void swipe(SwipeDirection direction);

  void key_down(Key key);
  void key_up(Key key);

 private:
  enum class Holder { Nobody, Panels, Game };

  void send(InputCode code, Key key = Key::None);
  bool editing() const { return game_ && game_->editing(); }
  bool run_shortcut(Key key);

  Host& host_;
  EntryPoints* game_ = nullptr;
  Point pointer_;
  Holder primary_ = Holder::Nobody;
  bool secondary_held_ = false;
};

}  // namespace tarnwick
