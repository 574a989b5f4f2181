#pragma once

#include <string>
#include <vector>

#include "game/base/fwd.h"

namespace tarnwick {

/// The lines that the player reads while a world is made. Each call suspends the running action until it is drawn.
class Progress {
 public:
  explicit Progress(Game& game) : game_{game} {}

  bool empty() const { return lines_.empty(); }

  /// Adds a line, and leaves time to read it.
  void update_progress(std::string line);
  void update_last_progress(std::string line);
  /// Tells the player that the attempt whose lines these are has failed, and forgets them.
  void show_regeneration_notice();

  void clear() { lines_.clear(); }

 private:
  void show_lines() const;

  Game& game_;
  std::vector<std::string> lines_;
};

}  // namespace tarnwick
