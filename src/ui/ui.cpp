/*
 * Builds the controls that the interface needs from the start and offers short calls that put the
 * help text of an entity or action into the message pane.
 */
#include "ui/ui.h"

#include "game/base/game.h"
#include "game/entities/item_info.h"
#include "ui/editor/editor.h"
#include "ui/input/input.h"
#include "ui/input/keyboard.h"
#include "ui/input/targeting.h"
#include "ui/panes/touch_ui.h"
#include "ui/widgets/menu.h"
#include "ui/widgets/message_pane.h"

namespace tarnwick {
namespace {

std::shared_ptr<Menu> make_popup(Ui& ui) {
  auto menu = make_bound<Menu>(ui);
  menu->show_close = true;
  menu->hide();
  return menu;
}

}  // namespace

Ui::Ui(Game& shown) : game{shown}, host{shown.host} {
  // Each constructor gets this Ui while the fields assigned further down are still null, so it can
  // use only what stands above it.
  message_pane = std::make_shared<MessagePane>(*this);
  menu = make_popup(*this);
  submenu = make_popup(*this);
  menu->submenu = submenu;
  touch = std::make_unique<TouchUI>(*this);
  keyboard = std::make_unique<InputKeyboard>();
  targeting = std::make_unique<Targeting>(*this);
  input = std::make_unique<Input>(*this);
}

// Defined here because the unique_ptr fields need the complete types, which ui.h only declares.
Ui::~Ui() = default;

bool editing(const Ui& ui) { return ui.editor && ui.editor->is_showing(); }

void ShowInfo(Ui& ui, const Entity& entity) { ui.message_pane->show_info(GetInfo(ui.game, entity)); }

void ShowActionInfo(Ui& ui, const Action& action) { ui.message_pane->show_info(GetInfo(action)); }

}  // namespace tarnwick
