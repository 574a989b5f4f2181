/*
 * Plays through the interface: it finds a visible control or map cell, clicks it as a person
 * would, and judges from the state of the screen what came of it. Most actions chain such presses
 * with && and stop at the first that misses, which can leave a menu, pane or target choice open.
 * Clearing the view closes these again before the next action. A true result often means no more
 * than that the click was made, so callers compare game state where the effect matters.
 */
#include "bot_hands.h"

#include "game/base/env.h"
#include "game/character/party.h"
#include "game/magic/spell.h"
#include "host/panels/panels.h"
#include "host/panels/text_panes.h"
#include "host/view/camera.h"
#include "player.h"
#include "ui/input/input.h"
#include "ui/input/picking.h"
#include "ui/input/targeting.h"
#include "ui/panes/action_pane.h"
#include "ui/panes/party_row.h"
#include "ui/panes/prepared_view.h"
#include "ui/screens/death_screen.h"
#include "ui/screens/dialog_view.h"
#include "ui/widgets/item_grid.h"
#include "ui/widgets/menu.h"
#include "ui/widgets/message_pane.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

// Searches depth first and returns the first match, or null. A hidden control ends the search of
// its branch, so a visible button inside a closed menu is not found.
template <class Kind, class Test>
Kind* find_shown(Control& control, const Test& test) {
  if (!control.visible()) return nullptr;
  if (auto* found = dynamic_cast<Kind*>(&control); found && test(*found)) return found;
  for (const ControlRef& child : control.children()) {
    if (Kind* found = find_shown<Kind>(*child, test)) return found;
  }
  return nullptr;
}

template <class Kind>
Kind* find_shown(Control& control) {
  return find_shown<Kind>(control, [](const Kind&) { return true; });
}

}  // namespace

Hands::Hands(Player& player) : player_{player}, ui_{player.app().ui} {}

// Null gives false, so the result of a search can be passed straight in. A control whose middle
// lies off the screen is not clicked.
bool Hands::press(const Control* control) {
  if (!control) return false;
  const Point middle = control->to_screen(MiddleOfRect(control->bounds()));
  if (!ui_.host.panels.screen_rect().contains(middle)) return false;
  player_.click(middle);
  return true;
}

// An exact caption wins over a longer one. Otherwise the text must be followed by a space: "take"
// can press "take all", but "Level 1" does not press "Level 10".
bool Hands::press(Control& within, std::string_view text) {
  const auto reads = [](auto fits) {
    return [fits](const Button& button) { return button.enabled() && fits(on_one_line(button.text)); };
  };
  const Button* exact = find_shown<Button>(within, reads([=](const std::string& shown) { return shown == text; }));
  const auto goes_on = [=](const std::string& shown) { return shown.starts_with(std::string{text} + " "); };
  return press(exact ? exact : find_shown<Button>(within, reads(goes_on)));
}

bool Hands::tap_cell(Point cell) {
  const Panels& panels = ui_.host.panels;
  const Point point = player_.point_on(cell).value_or(ui_.host.camera.screen_point(cell));
  // An open menu may be what hides the cell, so it is closed and the point tested again below. The
  // click is made only if the point then picks this very cell.
  if (panels.screen_rect().contains(point) && panels.covers(point)) press(*ui_.menu, "x");
  if (!panels.screen_rect().contains(point) || panels.covers(point) || tapped_cell(ui_.game, point) != cell)
    return false;
  player_.click(point);
  return true;
}

bool Hands::walk_to(Point cell) {
  const EntityRef walker = ui_.game.env.actor;
  const Point start = walker->cell();
  // A change of actor counts as movement too, which is why the walker is kept from before the tap.
  const auto has_moved = [&] { return walker->cell() != start || ui_.game.env.actor != walker; };
  if (!tap_cell(cell)) return false;
  if (!has_moved() && ui_.menu->visible()) {
    // Takes the first visible button of the menu.
    press(find_shown<Button>(*ui_.menu));  // The name of a thing walks to it.
  } else if (!has_moved() && ui_.input->should_select_and_confirm()) {
    // Where the input wants a choice confirmed, the first tap only selects and the second sets
    // off.
    tap_cell(cell);
  }
  return has_moved();
}

bool Hands::choose(std::initializer_list<std::string_view> entries) {
  // Entries are tried in the order given and the first that can be pressed ends the search, so
  // callers put the preferred one first.
  return any_of(entries, [&](std::string_view entry) { return press(*ui_.menu, entry); });
}

bool Hands::deal_with(Point cell, std::initializer_list<std::string_view> entries) {
  return tap_cell(cell) && choose(entries);
}

bool Hands::use_shown(const Entity& item, std::string_view entry) {
  const Container* grid = find_shown<Container>(*ui_.menu);
  // The menu may be showing another container; the item's cell means something only in its own
  // holder's grid.
  if (!grid || grid->entity() != item.holder()) return false;
  player_.click(grid->middle_on_screen(item.cell()));
  return press(*ui_.submenu, entry);
}

bool Hands::press_on_bar(std::string_view caption) {
  // With no pane current, the Down key is tried first; any pane other than the bottom one then
  // makes this fail.
  if (!ui_.touch->current()) player_.press_key(Key::Down);
  return ui_.touch->current() == Pane::Bottom && press(*ui_.actpane, caption);
}

bool Hands::open_pane(std::string_view caption, const Entity& member) {
  // No current pane is treated like the bottom one: either way the caption opened nothing.
  if (!press_on_bar(caption) || ui_.touch->current().value_or(Pane::Bottom) == Pane::Bottom) return false;
  if (ui_.game.env.is_actor(member)) return true;
  const PartyRow* row = find_shown<PartyRow>(ui_.touch->pane(*ui_.touch->current()));
  // The number of names that sort before the member's is his index, so this relies on the row
  // being ordered by name. With Cara, Abe and Bo, two names precede Cara, and she is child 2.
  const int place =
      count_where(ui_.game.main_party.members, [&](const EntityRef& each) { return each->name < member.name; });
  return row && press(row->children().at(place).get());
}

void Hands::close_pane() {
  const auto open = ui_.touch->current();
  if (open == Pane::Left) press(ui_.touch->pane(Pane::Left), "<");
  if (open == Pane::Right) press(ui_.touch->pane(Pane::Right), ">");
  if (open == Pane::Top) player_.press_key(Key::Down);
}

bool Hands::use(const Entity& member, const Entity& item, std::string_view entry) {
  const auto point = open_pane("pack", member) ? ui_.game.frontend().screen_point_of(item) : std::nullopt;
  if (point) player_.click(*point);
  const bool used = point && press(*ui_.submenu, entry);
  // An entry may ask for a target, and the member himself is given. If none is asked for, this
  // does nothing.
  confirm_target(member.cell());
  clear_the_view();
  return used;
}

bool Hands::cast(const Spell& spell, Point target) {
  if (!press_on_bar("cast") || !press(*ui_.prepared, spell.name)) return false;
  return confirm_target(target);
}

// Up to two taps, since the first may only select the cell. True if no target is being chosen,
// even when none was ever asked for.
bool Hands::confirm_target(Point cell) {
  for (int taps = 0; taps < 2 && ui_.targeting->selecting(); ++taps) tap_cell(cell);
  return !ui_.targeting->selecting();
}

bool Hands::prepare(const Entity& caster, const Spell& spell) {
  Control& book = ui_.touch->pane(Pane::Left);
  // Each press depends on the one before: the level must be chosen before the spell's name is
  // looked for, and the name is pressed twice. The pane is closed even if a step fails.
  const bool prepared = open_pane("spells", caster) && press(book, fmt::format("Level {}", spell.level)) &&
                        press(book, spell.name) && press(book, spell.name);
  close_pane();
  return prepared;
}

void Hands::reload() {
  // At most two presses, so the loop ends even if the top pane does not come up.
  for (int presses = 0; presses < 2 && ui_.touch->current() != Pane::Top; ++presses) player_.press_key(Key::Up);
  if (press(ui_.touch->pane(Pane::Top), "reload")) ++reloads;
}

void Hands::clear_the_view() {
  const TextPanes& texts = ui_.host.text_panes;
  constexpr int most_pages = 20;
  // The limit keeps a text that will not close from holding the bot here for ever.
  for (int page = 0; page < most_pages && !(texts.text().empty() && texts.book().empty()); ++page) {
    player_.click(MiddleOfRect(ui_.host.panels.screen_rect()));
  }
  press(find_shown<Button>(*ui_.message_pane));
  // Counted only when the button was there to press, as in reload().
  if (press(*ui_.deathscreen, "reload last save")) ++reloads;
  press(*ui_.prepared, "cancel");
  if (ui_.dialog->visible()) player_.tap("skip");
  // The prompt is answered by tapping its own words, stripped of their marks.
  if (!texts.prompt().empty()) player_.tap(without_marks(texts.prompt()));
  press(*ui_.submenu, "x");
  close_pane();
}

}  // namespace tarnwick
