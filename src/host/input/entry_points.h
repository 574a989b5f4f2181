#pragma once

#include "host/input/key.h"
#include "util/geometry.h"

namespace tarnwick {

enum class InputCode {
  PrimaryPress,
  PrimaryRelease,
  /// The second mouse button, or a second finger.
  SecondaryPress,
  SecondaryRelease,
  Motion,
  /// Sent the moment a finger lands. Its PrimaryPress follows once it is known not to begin a gesture.
  PressPosition,
  KeyPress,
  KeyRelease,
};

struct InputEvent {
  InputCode code = InputCode::Motion;
  /// In interface units. For a key, where the pointer last was.
  Point point;
  Key key = Key::None;

  friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

/// Where the host delivers the input that no panel took.
class EntryPoints {
 public:
  virtual ~EntryPoints() = default;

  virtual void InputEnter(const InputEvent& event) = 0;

  virtual void SwipeLeft() = 0;
  virtual void SwipeRight() = 0;
  virtual void SwipeUp() = 0;
  virtual void SwipeDown() = 0;

  virtual void cycle_char() = 0;
  virtual void end_turn() = 0;
  virtual void show_spells() = 0;

  /// While the editor is shown, hover motion and the shortcut keys go to InputEnter as well.
  virtual bool editing() const = 0;
  /// While a world is made, saved or loaded, its progress screen keeps keys and swipes away from the game.
  virtual bool shows_progress() const = 0;
};

}  // namespace tarnwick
