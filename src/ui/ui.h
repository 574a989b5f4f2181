#pragma once

#include <memory>

#include "game/base/fwd.h"

namespace tarnwick {

class Host;
class Input;
class InputKeyboard;
class Menu;
class MessagePane;
class Targeting;
class TouchUI;

/// What all of the interface shares: the game that it shows, and the controls of which there is only one.
class Ui {
 public:
  explicit Ui(Game& game);
  ~Ui();
  Ui(const Ui&) = delete;
  Ui& operator=(const Ui&) = delete;

  Game& game;
  Host& host;

  /// While this is set, a tap explains a thing instead of using it.
  bool help_enabled = false;

  std::shared_ptr<MessagePane> message_pane;
  /// The context menu and the item menu.
  std::shared_ptr<Menu> menu;
  std::shared_ptr<Menu> submenu;
  /// The menu whose action entry was pressed last.
  std::weak_ptr<Menu> clicked;

  std::unique_ptr<TouchUI> touch;
  std::unique_ptr<InputKeyboard> keyboard;
  std::unique_ptr<Targeting> targeting;
  std::unique_ptr<Input> input;
};

/// Help in the message pane.
void ShowInfo(Ui& ui, const Entity& entity);
void ShowActionInfo(Ui& ui, const Action& action);

}  // namespace tarnwick
