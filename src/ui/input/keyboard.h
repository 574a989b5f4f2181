#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/input/key.h"

namespace tarnwick {

class Ui;

struct KeyHandler {
  Key code = Key::None;
  std::function<void()> perform;
  /// Absent, the handler always takes its key.
  std::function<bool()> validate;
  /// For the editor's list of commands: a line of its own, or else a short item.
  std::string long_info;
  std::string short_info;
};

class InputKeyboard {
 public:
  void insert_handler(KeyHandler handler) { handlers_.push_back(std::move(handler)); }
  /// The first handler of the key that takes it performs.
  void handle_key_code(Key code) const;
  const std::vector<KeyHandler>& handlers() const { return handlers_; }

 private:
  std::vector<KeyHandler> handlers_;
};

/// After the editor's, which get the first chance at a key.
void add_game_keys(Ui& ui);

// The shortcut commands, which the quick-action bar offers too.
void cycle_char(Ui& ui);
void end_turn(Ui& ui);

}  // namespace tarnwick
