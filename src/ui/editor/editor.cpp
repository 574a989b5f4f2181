/*
 * Runs the map editor: it takes input, moves the cursor and has the chosen brush paint under it.
 * With a free cursor, a press on the map opens an undo stroke, motion with a button held extends
 * it, and the last release closes it. Choosing a tile, a wall or an entity fills the bench and
 * selects the draw tool, which finds its brush from what the bench holds. show() saves the state
 * of the game's interface and hide() gives it back, so the two have to alternate.
 */
#include "ui/editor/editor.h"

#include <utility>

#include "game/base/entity.h"
#include "game/base/game.h"
#include "game/character/party.h"
#include "game/character/pather.h"
#include "game/generators/templates/area_block.h"
#include "game/generators/templates/template_library.h"
#include "host/files/files.h"
#include "host/host.h"
#include "host/light/light.h"
#include "host/map/minimap.h"
#include "host/view/camera.h"
#include "ui/editor/editor_views.h"
#include "ui/editor/resource_view.h"
#include "ui/editor/template_files.h"
#include "ui/editor/tool_view.h"
#include "ui/panes/action_pane.h"
#include "ui/panes/touch_ui.h"
#include "ui/screens/front_screen.h"
#include "ui/ui.h"
#include "ui/widgets/file_dialog.h"
#include "ui/widgets/menu.h"

namespace tarnwick {
namespace {

// How far one press of an arrow key moves the camera.
constexpr int pan_step = 20;

}  // namespace

Editor::Editor(Ui& ui)
    : bench{ui.game},
      cursor{ui.game},
      entity_files{ui.game},
      ui_{ui},
      brushes_{make_brushes(bench)},
      views_{std::make_unique<EditorViews>(ui, *this)} {
  // The draw tool paints from the start. Until a tool is chosen, a press only selects: it changes nothing, and above
  // all does not carry the party off across the live map.
  views_->resources->choose_first();
  select_tool(Tool::Grab);
  entity_files.open_folder();
}

Editor::~Editor() = default;

void Editor::show() {
  active_ = true;
  // A key released while the editor was away would otherwise still count as held.
  keystate_.clear();
  bench.shift_held = false;
  // Kept for hide(). A second show() without a hide() between would store the hidden state here
  // and lose the real one.
  minimap_was_shown_ = std::exchange(ui_.host.minimap.shown, false);
  actpane_was_visible_ = ui_.actpane->visible();
  ui_.actpane->set_visible(false);
  // The game's corner buttons would stand over the location label and act on the game.
  hud_was_shown_ = ui_.touch->hud_shown();
  ui_.touch->hide_hud();
  ui_.menu->hide();
  if (ui_.front_pane) ui_.front_pane->set_visible(false);
  ui_.game.pather.clear_steps();
  ui_.host.light.set_enabled(false);
  views_->show();
  cursor.set_shown(true);
  bench.area.show();
}

void Editor::hide() {
  active_ = false;
  // The release may come after the editor is gone, so the buttons are dropped and the stroke is
  // closed here.
  held_buttons_.clear();
  bench.history.close_stroke();
  bench.area.unset();
  cursor.set_shown(false);
  views_->hide();
  ui_.host.minimap.shown = minimap_was_shown_;
  if (actpane_was_visible_ && !ui_.game.main_party.members.empty()) ui_.actpane->set_visible(true);
  if (hud_was_shown_) ui_.touch->show_hud();
  if (ui_.front_pane) ui_.front_pane->show();
  ui_.host.light.set_enabled(true);
  ui_.host.light.update();
}

bool Editor::take(const InputEvent& event) {
  switch (event.code) {
    case InputCode::PrimaryPress: click(MouseButton::Primary, event.point); break;
    case InputCode::SecondaryPress: click(MouseButton::Secondary, event.point); break;
    case InputCode::PrimaryRelease: click_up(MouseButton::Primary); break;
    case InputCode::SecondaryRelease: click_up(MouseButton::Secondary); break;
    case InputCode::Motion: mouse_motion(event.point); break;
    case InputCode::PressPosition: break;
    // The one event that can answer false: a key that does not pan is left to the caller, though
    // its state is noted first.
    case InputCode::KeyPress: note_key(event.key, true); return pan(event.key);
    case InputCode::KeyRelease: note_key(event.key, false); break;
  }
  close_pane_without_heroes();
  return true;
}

void Editor::click(MouseButton button, Point screen) {
  held_buttons_.insert(button);
  if (cursor.locked()) {
    // Cell by cell and not through apply_rect(), as the locked cells need not form a rectangle.
    for (const Point cell : cursor.cells()) brush().apply(cell, button);
    return;
  }
  // Whether the cursor moved does not matter here: a press on the cell where it already stands
  // paints too.
  move_cursor(screen);
  if (!cursor.bounds()) return;
  brush().reset();
  // A second button may come down in the middle of a stroke, whose changes must stay undoable.
  bench.history.close_stroke();
  bench.history.open_stroke();
  paint(button);
}

void Editor::click_up(MouseButton button) {
  held_buttons_.erase(button);
  // With two buttons down, the first release leaves the stroke open.
  if (held_buttons_.empty()) bench.history.close_stroke();
  // The tile brush's second button takes up the tile under the cursor, and none from a bare cell: the draw tool then
  // shows that it has nothing to draw.
  update_tools();
}

void Editor::mouse_motion(Point screen) {
  if (cursor.locked()) return;
  const Point cell = ui_.host.camera.cell_at(screen);
  ui_.game.log.line("Editor raw {}, {}", screen.x, screen.y);
  ui_.game.log.line("Editor tile {}, {}", cell.x, cell.y);
  // Paints only on entering another cell. Small motions inside one cell would otherwise repeat the
  // brush, and the level brush would raise it each time.
  if (!move_cursor(screen) || held_buttons_.empty()) return;
  // While both buttons are held, the primary one decides.
  paint(held_buttons_.contains(MouseButton::Primary) ? MouseButton::Primary : MouseButton::Secondary);
}

bool Editor::move_cursor(Point screen) {
  const Point cell = ui_.host.camera.cell_at(screen);
  if (cell == cursor.location()) return false;
  cursor.move_to(cell);
  views_->show_location(cell, ui_.game.map.level(cell));
  return true;
}

void Editor::paint(MouseButton button) {
  const auto bounds = cursor.bounds();
  if (!bounds) return;
  brush().apply_rect(*bounds, button);
  // Shown again, because the brush may have changed the level that move_cursor() showed.
  views_->show_location(cursor.location(), ui_.game.map.level(cursor.location()));
}

void Editor::note_key(Key key, bool held) {
  if (held) {
    keystate_.insert(key);
  } else {
    keystate_.erase(key);
  }
  // Worked out from the held keys and not from this event alone: letting go of one shift key while
  // the other is down keeps it true.
  bench.shift_held = keystate_.contains(Key::LeftShift) || keystate_.contains(Key::RightShift);
}

bool Editor::pan(Key key) {
  Camera& camera = ui_.host.camera;
  switch (key) {
    case Key::Left: camera.pan({-pan_step, 0}); return true;
    case Key::Right: camera.pan({pan_step, 0}); return true;
    case Key::Up: camera.pan({0, -pan_step}); return true;
    case Key::Down: camera.pan({0, pan_step}); return true;
    default: return false;
  }
}

void Editor::select_tile(Tile tile) { choose(tile, std::nullopt, nullptr); }

void Editor::select_wall(WallSet wall) { choose(std::nullopt, wall, nullptr); }

void Editor::select_entity(EntityRef prototype) { choose(std::nullopt, std::nullopt, std::move(prototype)); }

// Replaces all three choices together. The callers pass one and leave the others empty, so that
// the draw tool has a single thing to paint.
void Editor::choose(std::optional<Tile> tile, std::optional<WallSet> wall, EntityRef entity) {
  bench.current_tile = tile;
  bench.current_wall = wall;
  bench.current_entity = std::move(entity);
  select_tool(Tool::Draw);
}

void Editor::select_tool(Tool tool) {
  switch (tool) {
    case Tool::Grab: use(tool, BrushKind::Select); break;
    case Tool::Select: use(tool, BrushKind::SelectArea); break;
    case Tool::Draw: select_draw(); break;
    case Tool::Erase: use(tool, BrushKind::Erase); break;
    case Tool::Level: use(tool, BrushKind::Level); break;
  }
  update_tools();
}

// With nothing chosen, the brush and the tool stay as they were. An entity is also handed on as
// the cursor's look, so that the marker shows what would be placed.
void Editor::select_draw() {
  if (bench.current_tile) return use(Tool::Draw, BrushKind::Tile);
  if (bench.current_wall) return use(Tool::Draw, BrushKind::Wall);
  if (const EntityRef& entity = bench.current_entity) {
    use(Tool::Draw, is_wall_piece(*entity) ? BrushKind::Building : BrushKind::Entity, entity.get());
  }
}

void Editor::use(Tool tool, BrushKind kind, const Entity* look) {
  select_brush(kind);
  views_->tools->select(tool);
  cursor.set_look(look);
}

/// The area selection belongs to its own brush while that is in use. Leaving the brush, or choosing it again, hands the
/// selection to the cursor, which then paints exactly those cells wherever the press is.
void Editor::select_brush(BrushKind kind) {
  if (kind == BrushKind::SelectArea && cursor.locked()) {
    // The area gets back the locked cells, less those off the map, before unlock() replaces the
    // cursor's shape with a single cell.
    bench.area.shape = cursor.cells();
    bench.area.show();
    cursor.unlock();
    views_->redraw();
  }
  // brush_ is still the brush being left, so it must not be set before this test. The exchange
  // empties the area's shape, and the cells then belong to the cursor alone.
  if (brush_ == BrushKind::SelectArea && !bench.area.shape.empty()) {
    bench.area.unset();
    cursor.lock(std::exchange(bench.area.shape, {}));
  }
  brush_ = kind;
  views_->show_help(brush().help.empty() ? "[NO HELP]" : brush().help);
}

void Editor::update_tools() {
  views_->tools->set_draw_enabled(bench.current_tile || bench.current_wall || bench.current_entity);
}

void Editor::set_cursor_size(Size size) {
  cursor.set_size(size);
  views_->redraw();
}

// Forgets the area whether it is still with its brush or already locked into the cursor, which
// goes back to one cell.
void Editor::clear_selection() {
  bench.selection.clear();
  bench.area.unset();
  bench.area.shape.clear();
  cursor.unlock();
  views_->redraw();
}

void Editor::attempt(FunctionRef<void()> command, std::string_view prefix) {
  try {
    command();
  } catch (const std::exception& error) {
    const std::string message = fmt::format("{}{}", prefix, error.what());
    ui_.game.log.line("{}", message);
    views_->tell(message);
  }
  close_pane_without_heroes();
  // Done after a failure too, since a command may have changed the map before it threw.
  cursor.refresh();
  bench.area.show();
}

void Editor::close_pane_without_heroes() {
  // The heroes may have left with the map, and a pane that showed one of them has nobody to show.
  if (ui_.game.main_party.members.empty()) ui_.touch->hide(false);
}

void Editor::save() {
  attempt([&] {
    export_template(ui_.game, templates_folder(ui_.game) + "custom/");
    // Reached only when the export did not throw.
    views_->tell("The template has been successfully exported and installed to @data/templates/custom@");
  });
}

void Editor::choose_template() {
  views_->file_dialog->open(ui_.host.files.resource_folder(), [this](const std::string& path) {
    // An empty path opens nothing. attempt() runs the command before it returns, so the reference
    // to the path still holds.
    if (!path.empty()) attempt([&] { open_template(bench, path); }, "Error opening template: ");
  });
}

}  // namespace tarnwick
