/*
 * Draws the editor's folding menu and carries out its items. The top item lives as long as the
 * menu, while the others are made at each unfolding and removed at each folding, so the number of
 * children is itself the fold state. A change of the items or of the corner ends in arrange, which
 * lays out the columns and hangs the whole from its top right corner.
 */
#include "ui/editor/editor_menu.h"

#include <algorithm>

#include "game/base/game.h"
#include "game/persistence/save_game.h"
#include "host/host.h"
#include "host/panels/drawing.h"
#include "host/panels/panels.h"
#include "ui/editor/editor.h"
#include "ui/editor/editor_views.h"
#include "ui/editor/map_commands.h"
#include "ui/widgets/message_pane.h"

namespace tarnwick {
namespace {

constexpr Size item_size{84, 30};
constexpr double label_opacity = 0.5;

}  // namespace

void EditorLabel::draw(Drawing& drawing) {
  drawing.fill(frame(), color.faded(label_opacity));
  drawing.text(text, frame(), {.align = Align::Center});
}

bool EditorLabel::click(Point) {
  // Runs a copy, which stays alive even if the action replaces or destroys the label's own. A
  // label without an action still swallows the press.
  if (const auto perform = action) perform();
  return true;
}

EditorMenu::EditorMenu(Ui& ui, Editor& editor)
    : Control{ui}, editor_{editor}, top_{add<EditorLabel>("@m@enu", [this] { toggle(); })} {
  arrange();
}

void EditorMenu::toggle() {
  // Has to be read before the children are removed: the top item alone means folded.
  const bool opening = child_count() == 1;
  remove_all_children();
  insert_child(top_);
  top_->color = opening ? palette::select : palette::label;
  if (opening) {
    add<EditorLabel>("clear all", [this] { confirm_clear_all(); });
    add<EditorLabel>("export", [this] { editor_.save(); });
    add<EditorLabel>("import");
    add<EditorLabel>("save", [this] {
      if (game().IsInGame) SaveGame(game(), true);
    });
    add<EditorLabel>("dungeon", [this] { editor_.attempt([this] { build_test_dungeon(game()); }); });
  }
  arrange();
}

void EditorMenu::hang_from(Point corner) {
  corner_ = corner;
  arrange();
}

/// Where the screen is too low for one column, the items go on in another to its left, under the top item's row so
/// that this stays the heading of them all.
void EditorMenu::arrange() {
  // One row goes to the top item and one stays free. With 150 left below the corner, 150 / 30 - 2
  // gives 3 rows; five items then need (5 + 2) / 3 = 2 columns, three items in the right one and
  // two in the left. The lower bound of 1 keeps the divisions below valid on a low screen.
  const int rows_below_top = std::max(1, (host().panels.screen_size().h - corner_.y) / item_size.h - 2);
  const int columns = std::max(1, (child_count() - 1 + rows_below_top - 1) / rows_below_top);
  top_->set_frame({(columns - 1) * item_size.w, 0, item_size.w, item_size.h});
  int index = 0;
  for (const ControlRef& item : children()) {
    if (item == top_) continue;
    const int column = columns - 1 - index / rows_below_top;
    item->set_frame({column * item_size.w, (1 + index % rows_below_top) * item_size.h, item_size.w, item_size.h});
    ++index;
  }
  // The width has to be known before the origin, which is counted back from the right edge.
  size_to_fit();
  set_origin({corner_.x - frame().w, corner_.y});
}

void EditorMenu::confirm_clear_all() {
  MessagePane& pane = *editor_.views().message_pane;
  const auto delete_everything = [this, &pane] {
    pane.hide();
    // The selection lets go of its entities before the map loses them.
    editor_.clear_selection();
    editor_.attempt([this] { wipe_map(game()); });
    editor_.bench.history.clear();
  };
  pane.show(
      "This action will @delete everything@ from the map and @can't be undone@. Are you sure you want to proceed?",
      {{"delete everything", delete_everything}, {"cancel", [&pane] { pane.hide(); }}});
}

}  // namespace tarnwick
