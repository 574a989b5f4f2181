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
  if (const auto perform = action) perform();
  return true;
}

EditorMenu::EditorMenu(Ui& ui, Editor& editor)
    : Control{ui}, editor_{editor}, top_{add<EditorLabel>("@m@enu", [this] { toggle(); })} {
  arrange();
}

void EditorMenu::toggle() {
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

/// One column, the top item first, each item sharing its upper pixel row with the one above.
void EditorMenu::arrange() {
  int top = 0;
  for (const ControlRef& item : children()) {
    if (item == top_) continue;
    top += item_size.h - 1;
    item->set_frame({0, top, item_size.w, item_size.h});
  }
  top_->set_frame({0, 0, item_size.w, item_size.h});
  size_to_fit();
  set_origin({corner_.x - frame().w, corner_.y});
}

void EditorMenu::confirm_clear_all() {
  MessagePane& pane = *editor_.views().message_pane;
  const auto delete_everything = [this, &pane] {
    pane.hide();
    editor_.clear_selection();
    editor_.attempt([this] { wipe_map(game()); });
    editor_.bench.history.clear();
  };
  pane.show(
      "This action will @delete everything@ from the map and @can't be undone@. Are you sure you want to proceed?",
      {{"delete everything", delete_everything}, {"cancel", [&pane] { pane.hide(); }}});
}

}  // namespace tarnwick
