/*
 * Carries requests from the rules and the host to the screens and panes that the shared Ui object
 * owns, keeping no state of its own beyond a reference to it. Most calls pass straight on to one
 * pane. The rest make a decision first: which menu an outcome closes or reopens, whether the spell
 * command cancels, casts or refuses, and whether the editor or the touch panes should answer for
 * the hud. Opening the panes goes through the touch UI, whose current pane open_pane() reports and
 * several of the methods test.
 */
#include "ui/interface.h"

#include "game/action/action_registry.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/character/round.h"
#include "game/character/spellbook.h"
#include "host/host.h"
#include "host/panels/panels.h"
#include "ui/editor/editor.h"
#include "ui/input/context_menu.h"
#include "ui/input/input.h"
#include "ui/input/keyboard.h"
#include "ui/input/targeting.h"
#include "ui/panes/action_pane.h"
#include "ui/panes/char_state.h"
#include "ui/panes/inventory_panel.h"
#include "ui/panes/options_screen.h"
#include "ui/panes/prepared_view.h"
#include "ui/panes/touch_ui.h"
#include "ui/screens/black_screen.h"
#include "ui/screens/console_screen.h"
#include "ui/screens/death_screen.h"
#include "ui/screens/dialog_view.h"
#include "ui/screens/generation_page.h"
#include "ui/screens/main_menu.h"
#include "ui/screens/map_screen.h"
#include "ui/ui.h"
#include "ui/widgets/label.h"
#include "ui/widgets/menu.h"
#include "ui/widgets/message_pane.h"

namespace tarnwick {
namespace {

// Fills the menu for the entity and shows it only if that gave it children, so a menu with nothing
// left to offer disappears instead of standing empty.
void reopen(Ui& ui, Menu& menu, Entity& entity) {
  generate(ui, menu, entity);
  if (menu.child_count() > 0) {
    menu.show();
  } else {
    menu.hide();
  }
}

}  // namespace

// Registers with the game and then with the host. The reference to ui is kept and the destructor
// goes through it to disconnect from the host, so ui has to outlive this object.
Interface::Interface(Ui& ui) : ui_{ui} {
  ui.game.attach(*this);
  ui.host.connect(this);
}

Interface::~Interface() { ui_.host.connect(nullptr); }

void Interface::InputEnter(const InputEvent& event) { ui_.input->InputEnter(event); }

// The namespace has to be spelled out, because inside the class the member of the same name hides
// the free function.
void Interface::cycle_char() { tarnwick::cycle_char(ui_); }

void Interface::end_turn() { tarnwick::end_turn(ui_); }

// Works as a toggle: while the prepared spells are visible, a second call cancels them. Otherwise
// it queues the casting deed, or floats the reason why it can't.
void Interface::show_spells() {
  Game& game = ui_.game;
  // No open pane counts as Bottom here, so the command is dropped only when some other pane is
  // open or the queue has locked input.
  if (game.queue.input_locked() || open_pane().value_or(Pane::Bottom) != Pane::Bottom) return;
  if (ui_.prepared->visible()) return ui_.prepared->cancel();
  const EntityRef& actor = game.env.actor;
  if (!actor) return;
  if (num_spells_known(*actor) == 0) return float_refusal(game, "knows no spells");
  const ActionRef casting = game.actions.make("cast_spell", actor, actor);
  if (casting->validate().offered()) return queue_first(game, casting);
  // The deed was refused by now. Having nothing prepared is told as its own reason, and any other
  // refusal is put down to time.
  if (count_prepared_spells(game, *actor) == 0) return float_refusal(game, "no spells prepared");
  float_refusal(game, "no time left this round");
}

bool Interface::editing() const { return tarnwick::editing(ui_); }

bool Interface::shows_progress() const { return ui_.consolescreen->visible() || ui_.generation_progress->visible(); }

// Show and ShowMain dereference the outcome's entity, so whoever returns them has to set it. The
// hide directives need none.
void Interface::apply_directive(const Outcome& outcome) {
  // The clicked menu is held weakly and may be gone, so each use of last_used tests it first.
  const auto last_used = ui_.clicked.lock();
  if (outcome == Directive::Show) {
    if (last_used) reopen(ui_, *last_used, *outcome.entity);
  } else if (outcome == hide || outcome == hidemain || outcome == Directive::ShowMain) {
    // ShowMain also closes the clicked menu before it refills the main one. If both are the same
    // menu, it is hidden and then reopened with new content.
    if (last_used && last_used->visible()) last_used->hide();
    if (outcome == hidemain && ui_.menu->visible()) ui_.menu->hide();
    if (outcome == Directive::ShowMain) reopen(ui_, *ui_.menu, *outcome.entity);
  }
}

void Interface::action_finished(bool was_spell) {
  const Game& game = ui_.game;
  ui_.host.panels.redraw();
  refresh_action_bar();
  // After a spell, an actor who can still take a Move gets an upward swipe. With no pane open,
  // open_pane() also differs from Bottom, so the swipe happens then too, unlike in show_spells().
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

void Interface::refresh_inventory() { ui_.charstate->inventory().refresh(); }

void Interface::refresh_character_pane() { ui_.charstate->update(); }

void Interface::refresh_action_bar() { ui_.actpane->update(); }

void Interface::show_prepared(Entity& caster) { ui_.prepared->open_for(caster); }

void Interface::hide_prepared() { ui_.prepared->hide(); }

// An item has a place on the screen only while the character pane is visible. Callers have to
// handle nullopt, which also comes back when neither grid shows the item.
std::optional<Point> Interface::screen_point_of(const Entity& item) const {
  return ui_.charstate->visible() ? ui_.charstate->inventory().screen_point_of(item) : std::nullopt;
}

void Interface::show_world_map(Rect cells) { ui_.map->open(cells); }

// Borrows the main menu for the victim's pockets. Unlike reopen(), it shows the menu without
// looking at how many children it got.
void Interface::show_pockets(Entity& victim) {
  generate_pockets(ui_, *ui_.menu, victim);
  ui_.menu->show();
}

void Interface::fade_in() { ui_.black_screen->fade_in(); }

void Interface::fade_out() { ui_.black_screen->fade_out(); }

void Interface::set_death_screen(Entity* killer) { ui_.deathscreen->set(killer); }

void Interface::show_death_screen() { ui_.deathscreen->show(); }

void Interface::show_progress(std::string_view text) {
  ui_.consolescreen->set_text(text);
  ui_.consolescreen->show();
}

void Interface::hide_progress() { ui_.consolescreen->hide(); }

void Interface::show_generation_progress(std::string_view text) { show_generation_page(ui_, text); }

void Interface::hide_generation_progress() { ui_.generation_progress->hide(); }

void Interface::show_hud() { set_hud_shown(true); }

void Interface::hide_hud() { set_hud_shown(false); }

// While the editor is showing, the wish is handed to it and the touch panes stay untouched. The
// editor may not exist, hence the null test first.
void Interface::set_hud_shown(bool shown) {
  if (ui_.editor && ui_.editor->is_showing()) return ui_.editor->set_hud_after_hiding(shown);
  shown ? ui_.touch->show_hud() : ui_.touch->hide_hud();
}

void Interface::show_error(std::string_view text) {
  // The button's callback holds this object, so it has to live for as long as the message can be
  // answered.
  ui_.message_pane->show(text, {{"ok", [this] { ui_.message_pane->hide(); }}});
}

Counts Interface::archive_options() const { return ui_.options->archive(); }

void Interface::load_options() { ui_.options->load(); }

void Interface::show_main_menu() {
  hide_hud();
  ui_.mainmenuscreen->show();
  // After the menu is up, so that what finishing the last save has to tell is shown over it.
  ui_.mainmenuscreen->update_buttons();
}

// Returns false and shows nothing when the dialog does not take the conversation. on_end has been
// moved into the call by then, so it can't be used again here.
bool Interface::show_conversation(const Conversation& talk, std::optional<bool> modal, std::function<void()> on_end) {
  Dialog& view = *ui_.dialog;
  if (!view.set_conversation(talk, std::move(on_end))) return false;
  // An unset modal keeps the mode the dialog has at the moment, rather than falling back to a
  // fixed default.
  view.modal = modal.value_or(view.modal);
  view.show();
  return true;
}

}  // namespace tarnwick
