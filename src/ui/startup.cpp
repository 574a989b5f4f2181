/*
 * Fills in the fields of Ui that its constructor leaves null, in three separate steps: the
 * screens, the sliding panes with the keys, and the editor. The panes are handed to ui.touch,
 * which the constructor of Ui has made by then. Code that runs before a step finds that step's
 * fields null.
 */
#include "ui/startup.h"

#include "host/host.h"
#include "ui/editor/editor.h"
#include "ui/editor/editor_keys.h"
#include "ui/input/keyboard.h"
#include "ui/panes/action_pane.h"
#include "ui/panes/char_state.h"
#include "ui/panes/options_screen.h"
#include "ui/panes/prepared_view.h"
#include "ui/panes/spellbook_pane.h"
#include "ui/screens/barter_screen.h"
#include "ui/screens/black_screen.h"
#include "ui/screens/console_screen.h"
#include "ui/screens/death_screen.h"
#include "ui/screens/dialog_view.h"
#include "ui/screens/generation_page.h"
#include "ui/screens/help_screen.h"
#include "ui/screens/main_menu.h"
#include "ui/screens/map_screen.h"
#include "ui/screens/new_char_screen.h"
#include "ui/screens/party_screen.h"
#include "ui/ui.h"
#include "ui/widgets/option_selector.h"

namespace tarnwick {
namespace {

// The screen is first built in full and then hidden, so whatever its constructor does happens here
// and not at the first showing.
template <class Screen>
std::shared_ptr<Screen> make_hidden(Ui& ui) {
  auto screen = make_bound<Screen>(ui);
  screen->set_visible(false);
  return screen;
}

template <class Kind>
std::shared_ptr<Kind> install(Ui& ui, Pane edge) {
  auto pane = std::make_shared<Kind>(ui);
  ui.touch->install(edge, pane);
  return pane;
}

}  // namespace

void build_screens(Ui& ui) {
  ui.consolescreen = make_hidden<ConsoleScreen>(ui);
  ui.consolescreen->view()->stay_on_top();
  ui.generation_progress = make_generation_page(ui);
  ui.newcharscreen = make_hidden<NewCharScreen>(ui);
  // The constructor of PartyScreen already loads the pool and creates the epic characters, so the
  // game must be able to make characters by now.
  ui.partyscreen = make_hidden<PartyScreen>(ui);
  ui.mainmenuscreen = make_hidden<MainMenu>(ui);
  ui.dialog = make_hidden<Dialog>(ui);
  ui.helpscreen = make_hidden<HelpScreen>(ui);
  ui.deathscreen = make_hidden<DeathScreen>(ui);
  ui.options_selector = std::make_shared<OptionSelector>(ui);
  ui.tradescreen = make_hidden<BarterScreen>(ui);
  ui.prepared = make_hidden<PreparedView>(ui);
  ui.map = make_hidden<MapScreen>(ui);
  ui.black_screen = make_hidden<BlackScreen>(ui);
}

void enter_interface(Ui& ui) {
  // Ui has no field for the spellbook, so the returned pointer is dropped.
  install<Spellbook>(ui, Pane::Left);
  ui.charstate = install<CharState>(ui, Pane::Right);
  ui.options = install<OptionsScreen>(ui, Pane::Top);
  ui.actpane = install<ActionPane>(ui, Pane::Bottom);
  ui.options->load();
  if (ui.host.platform.editor_enabled()) add_editor_keys(ui);
  add_game_keys(ui);
}

void enter_editor(Ui& ui) {
  if (ui.host.platform.editor_enabled()) ui.editor = std::make_shared<Editor>(ui);
}

}  // namespace tarnwick
