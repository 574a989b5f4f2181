#pragma once

#include <memory>

namespace tarnwick {

class Game;
class Host;
class MessagePane;

/// What all of the interface shares: the game that it shows, and the controls of which there is only one.
class Ui {
 public:
  explicit Ui(Game& game);
  Ui(const Ui&) = delete;
  Ui& operator=(const Ui&) = delete;

  Game& game;
  Host& host;

  /// While this is set, a tap explains a thing instead of using it.
  bool help_enabled = false;

  std::shared_ptr<MessagePane> message_pane;
};

}  // namespace tarnwick
