#pragma once

#include <memory>

#include "game/base/fwd.h"

namespace tarnwick {

class ActionPane;
class BarterScreen;
class BlackScreen;
class CharState;
class ConsoleScreen;
class DeathScreen;
class Editor;
class HelpScreen;
class Label;
class Dialog;
class FrontScreen;
class Host;
class Input;
class InputKeyboard;
class MainMenu;
class MapScreen;
class Menu;
class MessagePane;
class NewCharScreen;
class OptionSelector;
class OptionsScreen;
class PartyScreen;
class PreparedView;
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

  /// The one that is shown, if any.
  FrontScreen* front_pane = nullptr;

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

  /// Null until build_screens.
  std::shared_ptr<ConsoleScreen> consolescreen;
  /// The page of a world in the making.
  std::shared_ptr<Label> generation_progress;
  std::shared_ptr<NewCharScreen> newcharscreen;
  std::shared_ptr<PartyScreen> partyscreen;
  std::shared_ptr<MainMenu> mainmenuscreen;
  std::shared_ptr<Dialog> dialog;
  std::shared_ptr<HelpScreen> helpscreen;
  std::shared_ptr<DeathScreen> deathscreen;
  /// Built for a choice among more options than the message pane holds; nothing asks one yet.
  std::shared_ptr<OptionSelector> options_selector;
  std::shared_ptr<BarterScreen> tradescreen;
  std::shared_ptr<PreparedView> prepared;
  std::shared_ptr<MapScreen> map;
  std::shared_ptr<BlackScreen> black_screen;

  /// Null until enter_interface.
  std::shared_ptr<OptionsScreen> options;
  std::shared_ptr<CharState> charstate;
  std::shared_ptr<ActionPane> actpane;

  /// Null until enter_editor, and for good on a platform that has no editor.
  std::shared_ptr<Editor> editor;
};

/// Whether the editor is shown.
bool editing(const Ui& ui);

/// Help in the message pane.
void ShowInfo(Ui& ui, const Entity& entity);
void ShowActionInfo(Ui& ui, const Action& action);

}  // namespace tarnwick
