#pragma once

#include <memory>
#include <set>

#include "host/input/entry_points.h"
#include "ui/editor/brush_cursor.h"
#include "ui/editor/brushes/brush.h"
#include "ui/editor/entity_files.h"
#include "ui/editor/tool.h"
#include "util/function_ref.h"

namespace tarnwick {

class EditorViews;
class Ui;

/// The level editor: a mode of the running game in which the live map is the canvas.
class Editor {
 public:
  explicit Editor(Ui& ui);
  ~Editor();

  Workbench bench;
  BrushCursor cursor;
  EntityFiles entity_files;

  EditorViews& views() const { return *views_; }

  bool is_showing() const { return active_; }
  /// While the editor is shown, the game's corner buttons stay hidden, and come back as the game last wanted them.
  void set_hud_after_hiding(bool shown) { hud_was_shown_ = shown; }
  void show();
  void hide();

  /// While it is shown. False for a key that should go on to the key handlers.
  bool take(const InputEvent& event);

  void select_tile(Tile tile);
  void select_wall(WallSet wall);
  void select_entity(EntityRef prototype);
  /// The draw tool does nothing until the palette has chosen something.
  void select_tool(Tool tool);

  void set_cursor_size(Size size);
  /// Both the entities and the area.
  void clear_selection();

  /// Runs a command that changes the map. Its failure is logged and shown, after `prefix`.
  void attempt(FunctionRef<void()> command, std::string_view prefix = {});
  /// Once the map or the brushes have taken every hero away.
  void close_pane_without_heroes();
  /// Exports the map as a template.
  void save();
  void choose_template();

 private:
  void click(MouseButton button, Point screen);
  void click_up(MouseButton button);
  void mouse_motion(Point screen);
  bool move_cursor(Point screen);
  void paint(MouseButton button);
  void note_key(Key key, bool held);
  bool pan(Key key);

  void choose(std::optional<Tile> tile, std::optional<WallSet> wall, EntityRef entity);
  void select_draw();
  void use(Tool tool, BrushKind kind, const Entity* look = nullptr);
  void select_brush(BrushKind kind);
  void update_tools();
  Brush& brush() const { return *brushes_.at(brush_); }

  Ui& ui_;
  Brushes brushes_;
  BrushKind brush_ = BrushKind::Select;
  std::unique_ptr<EditorViews> views_;
  std::set<MouseButton> held_buttons_;
  std::set<Key> keystate_;
  bool active_ = false;
  bool actpane_was_visible_ = false;
  bool hud_was_shown_ = false;
  bool minimap_was_shown_ = false;
};

}  // namespace tarnwick
