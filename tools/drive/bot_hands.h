#pragma once

#include <initializer_list>
#include <string_view>

#include "game/base/fwd.h"
#include "util/geometry.h"

namespace tarnwick {

class Control;
class Player;
class Ui;
struct Spell;

/// The bot's gestures. They find their way by the controls, without drawing, and act only through the pointer.
/// Each answers false when what it would press is not there.
class Hands {
 public:
  explicit Hands(Player& player);

  /// Games brought back from the last save, from the options pane or the death screen.
  int reloads = 0;

  bool tap_cell(Point cell);
  /// True if the current actor has moved.
  bool walk_to(Point cell);
  /// Presses the first of these entries that the open context menu has. An entry may go on after the given text.
  bool choose(std::initializer_list<std::string_view> entries);
  bool deal_with(Point cell, std::initializer_list<std::string_view> entries);
  /// Does that with an item of the grid that the context menu shows.
  bool use_shown(const Entity& item, std::string_view entry);
  /// In the character pane, on an item of the member's pack.
  bool use(const Entity& member, const Entity& item, std::string_view entry);
  bool press_on_bar(std::string_view caption);
  bool cast(const Spell& spell, Point target);
  bool prepare(const Entity& caster, const Spell& spell);
  /// From the options pane.
  void reload();
  /// Closes whatever stands between the bot and the map, and reloads after a defeat.
  void clear_the_view();

 private:
  bool press(const Control* control);
  bool press(Control& within, std::string_view text);
  bool open_pane(std::string_view caption, const Entity& member);
  void close_pane();
  bool confirm_target(Point cell);

  Player& player_;
  Ui& ui_;
};

}  // namespace tarnwick
