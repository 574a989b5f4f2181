#include "ui/interface.h"

#include "game/base/env.h"
#include "game/character/round.h"
#include "host/host.h"
#include "host/panels/panels.h"
#include "ui/input/context_menu.h"
#include "ui/input/input.h"
#include "ui/input/keyboard.h"
#include "ui/input/targeting.h"
#include "ui/panes/touch_ui.h"
#include "ui/ui.h"
#include "ui/widgets/menu.h"
#include "ui/widgets/message_pane.h"

namespace tarnwick {
namespace {

void reopen(Ui& ui, Menu& menu, Entity& entity) {
  generate(ui, menu, entity);
  if (menu.child_count() > 0) {
    menu.show();
  } else {
    menu.hide();
  }
}

}  // namespace

Interface::Interface(Ui& ui) : ui_{ui} {
  ui.game.attach(*this);
  ui.host.connect(this);
}

Interface::~Interface() { ui_.host.connect(nullptr); }

void Interface::InputEnter(const InputEvent& event) { ui_.input->InputEnter(event); }

void Interface::cycle_char() { tarnwick::cycle_char(ui_); }

void Interface::end_turn() { tarnwick::end_turn(ui_); }

bool Interface::editing() const { return false; }

void Interface::apply_directive(const Outcome& outcome) {
  const auto last_used = ui_.clicked.lock();
  if (outcome == Directive::Show) {
    if (last_used) reopen(ui_, *last_used, *outcome.entity);
  } else if (outcome == hide || outcome == hidemain || outcome == Directive::ShowMain) {
    if (last_used && last_used->visible()) last_used->hide();
    if (outcome == hidemain && ui_.menu->visible()) ui_.menu->hide();
    if (outcome == Directive::ShowMain) reopen(ui_, *ui_.menu, *outcome.entity);
  }
}

void Interface::action_finished(bool was_spell) {
  const Game& game = ui_.game;
  ui_.host.panels.redraw();
  if (was_spell && game.env.actor && can_act(game, *game.env.actor, Duration::Move) && open_pane() != Pane::Bottom) {
    ui_.touch->Swipe(Direction::Up);
  }
}

std::optional<TargetChoice> Interface::get_target(const TargetRequest& request) {
  return ui_.targeting->get_target(request);
}

std::optional<TargetChoice> Interface::confirm_fixed_target(const TargetRequest& request) {
  return ui_.targeting->confirm_fixed_target(request);
}

std::optional<ScreenTarget> Interface::get_screen_target(std::string_view message) {
  return ui_.targeting->get_screen_target(message);
}

void Interface::cancel_targetting() { ui_.targeting->cancel_targetting(); }

std::optional<Pane> Interface::open_pane() const { return ui_.touch->current(); }

void Interface::swipe(Direction direction, bool unlocked) { ui_.touch->swipe(direction, unlocked); }

void Interface::HideMeek() { ui_.touch->HideMeek(); }

void Interface::ShowMeek() { ui_.touch->ShowMeek(); }

void Interface::show_in_open_pane(Entity& character) {
  if (const auto edge = open_pane()) ui_.touch->pane(*edge).set_character(character);
}

void Interface::show_hud() { ui_.touch->show_hud(); }

void Interface::hide_hud() { ui_.touch->hide_hud(); }

void Interface::show_error(std::string_view text) {
  ui_.message_pane->show(text, {{"ok", [this] { ui_.message_pane->hide(); }}});
}

}  // namespace tarnwick
