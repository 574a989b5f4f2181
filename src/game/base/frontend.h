#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/action/outcome.h"
#include "game/base/cursor.h"
#include "game/base/fwd.h"
#include "game/base/mods.h"
#include "util/geometry.h"

namespace tarnwick {

struct Conversation;

/// The cells that a selection covers around the chosen one.
enum class AreaKind { Sight, Path, Beam, Blast };

/// How the way from the source is shown.
enum class Aiming { Missile, Direction, Charge };

using CursorChoice = std::variant<CursorColor, std::function<CursorColor(Point)>>;

struct TargetRequest {
  std::string message = "select a target";
  std::optional<Point> source;
  /// Absent for a single cell.
  std::optional<double> range;
  AreaKind kind = AreaKind::Sight;
  CursorChoice color = CursorColor::Green;
  Aiming type = Aiming::Missile;
  /// For the missile's line; CheckPassable when absent.
  std::function<bool(Point)> passable;
  std::function<void(Point)> on_click;
};

struct TargetChoice {
  Point cell;
  std::vector<Point> points;
  /// Starts with the source; empty when there is no line.
  std::vector<Point> missile_path;
};

/// Where an item was dropped in the character pane: on a cell of the pack, on a member's button, or on neither.
struct ScreenTarget {
  /// The middle of that cell or button, or else the point tapped.
  Point point;
  std::optional<Point> inventory_cell;
  EntityRef member;
};

enum class Direction { Left, Right, Up, Down };

/// The sliding panes, by their edge: the spellbook, the character pane, the options and the quick-action bar.
enum class Pane { Left, Right, Top, Bottom };

/// The rules' only way to the interface. This base stands for nobody watching.
class Frontend {
 public:
  virtual ~Frontend() = default;

  /// Each time an action suspends or ends.
  virtual void apply_directive(const Outcome&) {}
  virtual void action_finished(bool /*was_spell*/) {}

  /// These three wait inside the running action, and answer nothing when the player cancels.
  virtual std::optional<TargetChoice> get_target(const TargetRequest&) { return std::nullopt; }
  /// The fixed cell is the request's `source`; an empty message asks for the usual one.
  virtual std::optional<TargetChoice> confirm_fixed_target(const TargetRequest&) { return std::nullopt; }
  virtual std::optional<ScreenTarget> get_screen_target(std::string_view /*message*/) { return std::nullopt; }
  virtual void cancel_targetting() {}

  virtual std::optional<Pane> open_pane() const { return std::nullopt; }
  /// Queues the slide and, inside an action, pauses until it has run. Refused while input is locked, unless `unlocked`.
  virtual void swipe(Direction, bool /*unlocked*/) {}
  /// These put the quick-action bar away and bring it in, and pause likewise.
  virtual void HideMeek() {}
  virtual void ShowMeek() {}
  virtual void show_in_open_pane(Entity& /*character*/) {}
  virtual void refresh_inventory() {}
  virtual void refresh_character_pane() {}
  virtual void refresh_action_bar() {}
  /// Shows the picker of prepared spells, filled for the caster, in the middle of the screen.
  virtual void show_prepared(Entity& /*caster*/) {}
  /// Leaves the quick-action bar to the caller, who is about to hand the turn on.
  virtual void hide_prepared() {}
  /// The middle of the cell in which the character pane shows an item of the pack or of the equipment.
  virtual std::optional<Point> screen_point_of(const Entity& /*item*/) const { return std::nullopt; }
  /// Opens the large view of the minimap on these cells.
  virtual void show_world_map(Rect /*cells*/) {}
  /// Opens the context menu with nothing but the name and the pack of a creature that is being robbed.
  virtual void show_pockets(Entity& /*victim*/) {}

  /// False when no conversation opens. Without `modal`, the view is as modal as it was last time.
  virtual bool show_conversation(const Conversation&, std::optional<bool> /*modal*/, std::function<void()> /*on_end*/) {
    return false;
  }

  virtual void fade_in() {}
  virtual void fade_out() {}
  virtual void set_death_screen(Entity* /*killer*/) {}
  virtual void show_death_screen() {}

  /// The full-screen text of a long task. Whoever changes it waits afterwards, so that it is drawn.
  virtual void show_progress(std::string_view /*text*/) {}
  virtual void hide_progress() {}
  /// The page on which a world in the making tells how far it has come. It keeps input from the game, too.
  virtual void show_generation_progress(std::string_view /*text*/) {}
  virtual void hide_generation_progress() {}
  virtual void show_hud() {}
  virtual void hide_hud() {}
  /// Stays until the player dismisses it.
  virtual void show_error(std::string_view /*text*/) {}
  /// After a load that failed.
  virtual void show_main_menu() {}

  /// The selected button of each setting, by the setting's name.
  virtual Counts archive_options() const { return {}; }
  /// Reads the options file again and applies it.
  virtual void load_options() {}
};

}  // namespace tarnwick
