/*
 * Works the map editor through keys, mouse strokes and taps, then checks the map, the undo
 * history, the parties, the panels and the console. Events mostly enter as device events and pass
 * through the panels, so that choosing a tool, pressing a cell and changing the map are tested
 * together. Backquote switches between editor and game, and the fixtures press it once, so a test
 * starts with the editor shown and must press it again to act in the game. A few tests address the
 * undo history, the flood fill or the editor directly.
 */
#include "ui/editor/editor.h"

#include <algorithm>

#include "game/base/prototypes.h"
#include "game/character/map_checks.h"
#include "game/character/npc.h"
#include "game/persistence/archiver.h"
#include "game/persistence/save_game.h"
#include "host/files/disk.h"
#include "host/files/files.h"
#include "host/map/minimap.h"
#include "host/panels/panel.h"
#include "host/view/camera.h"
#include "ui/editor/brush_shape_editor.h"
#include "ui/editor/editor_menu.h"
#include "ui/editor/editor_views.h"
#include "ui/editor/map_commands.h"
#include "ui/editor/resource_view.h"
#include "ui/editor/template_files.h"
#include "ui/editor/tool_view.h"
#include "ui/panes/action_pane.h"
#include "ui/panes/pane_rig.h"
#include "ui/screens/dialog_view.h"
#include "util/lists.h"
#include "util/text.h"

namespace tarnwick {
namespace {

struct Editing : testing::Test, PaneRig {
  Editing() {
    // The sink is set before the editor is entered, so that console also holds what the editor
    // logs as it starts, such as the name of its folder of temporaries.
    host.log.set_sink([this](std::string_view line) { console.emplace_back(line); });
    enter_editor(ui);
    key(Key::Backquote);
  }

  Editor& editor() { return *ui.editor; }

  /// As the mouse does it, through the panels.
  void stroke(const std::vector<Point>& cells, std::int64_t button = DeviceEvent::left_button) {
    // Cells go through the camera to screen points and through the viewport to display points, the
    // form in which a mouse event arrives. The list must hold at least one cell, as its first and
    // last are read. The first cell is both pressed and moved over.
    const auto at = [&](Point cell) { return host.viewport().to_display(host.camera.screen_point(cell)); };
    send({Kind::ButtonDown, at(cells.front()), button});
    for (const Point cell : cells) send({Kind::MouseMove, at(cell), button});
    send({Kind::ButtonUp, at(cells.back()), button});
  }
  // The key stays down over any number of strokes until let_go is called for the same key.
  void hold(Key held) { send({.kind = Kind::KeyDown, .key = held}); }
  void let_go(Key held) { send({.kind = Kind::KeyUp, .key = held}); }

  // Searches everything logged since the fixture was built, so a line from an earlier step counts
  // as well.
  bool logged(std::string_view part) const {
    return std::any_of(console.begin(), console.end(), [&](const std::string& line) { return contains(line, part); });
  }

  /// Walls at (6, 7) on level 2 and (8, 7) on level 3, then one between them drawn with Shift, which levels all three.
  void wall_between_two_on_other_levels() {
    game.map.set_level({6, 7}, 2);
    game.map.set_level({8, 7}, 3);
    draw(game.objects, "wall1brickEW", {{6, 7}});
    draw(game.objects, "wall1brickEW", {{8, 7}});
    hold(Key::LeftShift);
    draw(game.objects, "wall1brickEW", {{7, 7}});
    // Shift is released here, so that later keys and strokes in the test are plain ones.
    let_go(Key::LeftShift);
  }

  void draw(const Registry& registry, std::string_view ident, const std::vector<Point>& cells) {
    editor().select_entity(registry.find(ident));
    stroke(cells);
  }

  // A cell without a wall gives an empty string, which lets a test join several cells into one
  // comparison.
  std::string wall_at(Point cell) {
    const EntityRef wall = entity_at(game, cell, Layer::Wall);
    return wall ? wall->ident : "";
  }

  std::vector<std::string> console;
};

TEST_F(Editing, WallsJoinAndAStrokeIsUndoneWhole) {
  // The same wall is drawn in each cell, and its neighbours decide the final shape: (6, 5) touches
  // both others and becomes a corner, while the two ends each touch one wall.
  draw(game.objects, "wall1brickEW", {{5, 5}, {6, 5}, {6, 6}});
  EXPECT_EQ(wall_at({5, 5}), "wall1brickN");
  EXPECT_EQ(wall_at({6, 5}), "wall1brickNW");
  EXPECT_EQ(wall_at({6, 6}), "wall1brickW");

  key(Key::U);
  EXPECT_EQ(wall_at({5, 5}) + wall_at({6, 5}) + wall_at({6, 6}), "");
}

TEST_F(Editing, WallsJoinAcrossLevelsUpToFour) {
  // A wall too far below neither joins the new one nor changes: it would join the high ground as S.
  draw(game.objects, "wall1brickEW", {{6, 2}});
  game.map.set_level({5, 2}, 5);
  draw(game.objects, "wall1brickEW", {{5, 2}});
  EXPECT_EQ(wall_at({5, 2}), "wall1brickEW");
  EXPECT_EQ(wall_at({6, 2}), "wall1brickEW");

  // A difference of 4 still joins: (2, 4) at level 4 counts for the wall on level 0 beside it,
  // where the 5 levels between (5, 2) and (6, 2) did not.
  game.map.set_level({2, 4}, 4);
  draw(game.objects, "wall1brickEW", {{2, 3}});
  EXPECT_EQ(wall_at({2, 3}), "wall1brickE");  // High ground serves as a wall.

  // With Shift, a wall between two others levels all three to the mean of theirs.
  wall_between_two_on_other_levels();
  EXPECT_EQ(wall_at({7, 7}), "wall1brickNS");
  // The mean is (2 + 3) / 2 = 2.5. The middle cell's own level of 0 is left out, or the result
  // would be 5 / 3.
  for (const Point cell : {Point{6, 7}, Point{7, 7}, Point{8, 7}}) EXPECT_EQ(game.map.level(cell), 2.5);
}

TEST_F(Editing, UndoingAWallGivesItsNeighboursBackTheirShapeAndLevel) {
  wall_between_two_on_other_levels();

  key(Key::U);
  // The middle cell adds nothing to the joined text, so the two outer walls are back in the shape
  // they were drawn in. The same single undo restores the levels 2, 0 and 3.
  EXPECT_EQ(wall_at({6, 7}) + wall_at({7, 7}) + wall_at({8, 7}), "wall1brickEWwall1brickEW");
  EXPECT_EQ(game.map.level({6, 7}), 2);
  EXPECT_EQ(game.map.level({7, 7}), 0);
  EXPECT_EQ(game.map.level({8, 7}), 3);
}

TEST_F(Editing, ASecondButtonInTheMiddleOfAStrokeLeavesBothPartsUndoable) {
  key(Key::H);
  editor().take({InputCode::PrimaryPress, host.camera.screen_point({2, 2})});
  // The second press comes before the first release, so it has to end the first button's part and
  // begin its own. Each part then has its own undo, the later one first: (3, 3) returns to 0 while
  // (2, 2) is still raised.
  editor().take({InputCode::SecondaryPress, host.camera.screen_point({3, 3})});
  editor().take({InputCode::SecondaryRelease, {}});
  editor().take({InputCode::PrimaryRelease, {}});
  EXPECT_EQ(game.map.level({2, 2}), 1);
  EXPECT_EQ(game.map.level({3, 3}), -1);

  key(Key::U);
  EXPECT_EQ(game.map.level({3, 3}), 0);
  EXPECT_EQ(game.map.level({2, 2}), 1);
  key(Key::U);
  EXPECT_EQ(game.map.level({2, 2}), 0);
}

TEST_F(Editing, ALockedAreaIsPaintedWhereverThePressIs) {
  key(Key::A);
  stroke({{5, 5}, {7, 7}});
  // Leaving the area tool with cells selected locks the cursor to them. The stroke at (2, 2)
  // therefore raises (5, 5) and (7, 7), and not the cell pressed.
  key(Key::H);
  stroke({{2, 2}});
  EXPECT_EQ(game.map.level({5, 5}), 1);
  EXPECT_EQ(game.map.level({7, 7}), 1);
  EXPECT_EQ(game.map.level({2, 2}), 0);

  // The area tool takes its selection back, and locks it again when it is chosen once more.
  key(Key::A);
  // The cursor is back to one cell, but the bench keeps the selected shape, which is what the next
  // press of A locks again.
  EXPECT_FALSE(editor().cursor.locked());
  EXPECT_EQ(editor().cursor.size(), (Size{1, 1}));
  EXPECT_EQ(editor().bench.area.shape, (std::vector<Point>{{5, 5}, {7, 7}}));
  key(Key::A);
  EXPECT_TRUE(editor().cursor.locked());
  EXPECT_EQ(editor().cursor.cells(), (std::vector<Point>{{5, 5}, {7, 7}}));
}

TEST_F(Editing, ShiftFillsAndTheRightButtonTakesAway) {
  key(Key::A);
  hold(Key::LeftShift);
  stroke({{4, 4}});
  EXPECT_EQ(editor().bench.area.shape.size(), 64);  // The whole patch of grass, and nothing beyond.
  stroke({{2, 2}}, DeviceEvent::right_button);
  EXPECT_TRUE(editor().bench.area.shape.empty());
  let_go(Key::LeftShift);

  stroke({{2, 2}, {3, 2}});
  stroke({{3, 2}, {4, 2}}, DeviceEvent::right_button);
  // The left stroke adds (2, 2) and (3, 2). The right stroke takes (3, 2) away and passes over (4,
  // 2), which was not selected, without effect.
  EXPECT_EQ(editor().bench.area.shape, (std::vector<Point>{{2, 2}}));

  // Shift levels to the highest height, never below 0, or to the lowest with the right button.
  game.map.set_level({2, 5}, -2);
  game.map.set_level({3, 5}, -1);
  // The selection has to go first, or the height tool would work on the locked area. Digit2 then
  // widens the brush to the 2 by 2 cells that levels reads.
  key(Key::C);
  key(Key::H);
  key(Key::Digit2);
  hold(Key::RightShift);
  const auto levels = [&] {
    std::vector<double> found;
    for (const Point cell : Rect{2, 5, 2, 2}) found.push_back(game.map.level(cell));
    return found;
  };
  stroke({{2, 5}});
  // The four cells stood at -2, -1, 0 and 0, so the highest is 0.
  EXPECT_EQ(levels(), (std::vector<double>{0, 0, 0, 0}));
  game.map.set_level({3, 6}, -3);
  stroke({{2, 5}}, DeviceEvent::right_button);
  // With (3, 6) sunk to -3 and the others at 0, the right button takes the lowest and brings the
  // whole brush down to it.
  EXPECT_EQ(levels(), (std::vector<double>{-3, -3, -3, -3}));
  let_go(Key::RightShift);

  // Without Shift the right button lowers by one level, here from 0 to -1.
  stroke({{6, 6}}, DeviceEvent::right_button);
  EXPECT_EQ(game.map.level({6, 6}), -1);
}

TEST(UndoHistory, KeepsTheNewestAndSplitsAStrokeThatIsUndoneMidway) {
  std::vector<int> undone;
  UndoHistory history;
  // Pushes one record more than fits, numbered from 0 to the capacity, so the oldest, 0, has to
  // drop out.
  for (int record = 0; record <= static_cast<int>(UndoHistory::capacity); ++record) {
    history.push_undo([&undone, record] { undone.push_back(record); });
  }
  // Undoes once more than there are records; the last call meets an empty history and must do
  // nothing. The final record undone is then 1, the oldest one kept.
  for (std::size_t times = 0; times <= UndoHistory::capacity; ++times) history.undo();
  EXPECT_EQ(undone.size(), UndoHistory::capacity);
  EXPECT_EQ(undone.back(), 1);

  undone.clear();
  history.open_stroke();
  history.push_undo([&undone] { undone.push_back(1); });
  history.push_undo([&undone] { undone.push_back(2); });
  // An undo inside an open stroke runs what the stroke holds so far, in the order it was pushed:
  // 1, then 2. What is pushed afterwards forms a part of its own, so the undo after closing runs 3
  // alone.
  history.undo();
  history.push_undo([&undone] { undone.push_back(3); });
  history.close_stroke();
  EXPECT_EQ(undone, (std::vector<int>{1, 2}));
  history.undo();
  EXPECT_EQ(undone, (std::vector<int>{1, 2, 3}));
}

TEST(FloodSelect, StopsAtTheFirstCellBeyondItsReach) {
  const Rect room{0, 0, 40, 40};
  const Point middle{20, 20};
  const auto everywhere = [](Point) { return true; };
  // Without a reach the fill takes the whole room, 40 by 40 cells.
  EXPECT_EQ(flood_select(room, middle, everywhere).size(), 1600);

  const std::vector<Point> near = flood_select(room, middle, everywhere, 9);
  EXPECT_TRUE(std::all_of(near.begin(), near.end(), [&](Point cell) { return Distance(middle, cell) <= 9; }));
  // A fill by sides reaches the corners of the circle late, and the first cell beyond it ends the search.
  std::size_t within_reach = 0;
  for (const Point cell : room) within_reach += Distance(middle, cell) <= 9 ? 1 : 0;
  EXPECT_LT(near.size(), within_reach);

  // A start cell that does not match gives an empty result, not a selection of that one cell.
  EXPECT_TRUE(flood_select(room, middle, [](Point) { return false; }).empty());
}

TEST_F(Editing, TakingUpNoTileFromABareCellGreysTheDrawTool) {
  editor().select_tile(game.tiles.at("grass01"));
  stroke({{2, 2}}, DeviceEvent::right_button);
  EXPECT_TRUE(editor().views().tools->draw_enabled());
  // Taking the tiles away leaves nothing to pick up, so the right button empties the current tile
  // instead of keeping the last one. Without a tile the draw tool is disabled until one is
  // selected again.
  for (const Point cell : Rect{1, 1, 8, 8}) game.map.set_tile(cell, std::nullopt);
  stroke({{5, 5}}, DeviceEvent::right_button);
  EXPECT_FALSE(editor().bench.current_tile);
  EXPECT_FALSE(editor().views().tools->draw_enabled());
  editor().select_tile(game.tiles.at("grass01"));
  EXPECT_TRUE(editor().views().tools->draw_enabled());
}

TEST_F(Editing, CreaturesLeaveAndRejoinTheirPartyWithTheMap) {
  draw(game.creatures, "kobold01", {{6, 6}, {7, 6}});
  const EntityRef kobold = standing_creature_at(game, {6, 6});
  // Both kobolds come from one stroke and share a party.
  ASSERT_EQ(party_of(*kobold).size(), 2);

  key(Key::S);
  stroke({{6, 6}, {7, 6}});
  key(Key::Delete);
  EXPECT_TRUE(game.npc.parties.empty());

  key(Key::U);
  EXPECT_TRUE(kobold->on_map());
  // The party is looked up by its ident in the game's own list, so undo must put it back there and
  // not merely on the creature.
  EXPECT_EQ(game.npc.get(party_of(*kobold).ident)->size(), 2);

  // The deletion was a step of its own; this second undo takes back the drawing, and the party
  // goes with its last creatures.
  key(Key::U);
  EXPECT_TRUE(game.npc.parties.empty());
}

TEST_F(Editing, NoUndoBringsBackACreatureOfTheMapThatATemplateReplaced) {
  // Exported before the kobold is drawn, so the template does not hold it, and a kobold found
  // later could come only from the undo.
  const std::string exported = export_template(game, path() + "custom/");
  draw(game.creatures, "kobold01", {{6, 6}});
  const EntityRef kobold = standing_creature_at(game, {6, 6});
  key(Key::S);
  stroke({{6, 6}});
  key(Key::Delete);

  open_template(editor().bench, exported);
  // The deletion was recorded on the map that the template has replaced. Running it now would put
  // a creature, with its party, on a map it was never part of.
  key(Key::U);
  EXPECT_FALSE(kobold->party());
  EXPECT_FALSE(kobold->on_map());
}

TEST_F(Editing, ACreatureThatATemplateBringsJoinsAPartyOfItsRace) {
  draw(game.creatures, "kobold01", {{6, 6}, {7, 6}});
  const std::string exported = export_template(game, path() + "custom/");

  open_template(editor().bench, exported);
  // A template opens one cell up and to the left of where it was exported: (6, 6) becomes (5, 5),
  // and (7, 6) becomes (6, 5).
  const EntityRef one = standing_creature_at(game, {5, 5});
  const EntityRef other = standing_creature_at(game, {6, 5});
  ASSERT_TRUE(one && other);
  ASSERT_TRUE(one->party());
  EXPECT_EQ(one->party(), other->party());
  EXPECT_TRUE(game.npc.get(one->party()->ident));
}

TEST_F(Editing, KeysLeaveTheMapAloneWhileItIsHidden) {
  draw(game.objects, "wall1brickEW", {{5, 5}});
  key(Key::Backquote);
  // U would undo the wall if it still reached the editor.
  for (const Key stray : {Key::U, Key::N, Key::B, Key::Delete}) key(stray);
  EXPECT_EQ(wall_at({5, 5}), "wall1brickEW");
}

TEST_F(Editing, WipingTheMapLeavesNoPartyAndAsksForNoSave) {
  wipe_map(game);
  // Lets whatever the wipe has queued run before the game's folder is looked for.
  host.run_until_idle();
  EXPECT_TRUE(game.main_party.members.empty());
  EXPECT_FALSE(folder_exists(game_folder(game)));
}

TEST_F(Editing, TheGamesButtonsMakeWayAndComeBackAsTheyWere) {
  key(Key::Backquote);
  // One part is shown and the other hidden, so that showing everything or hiding everything on the
  // way back would fail the test.
  ui.touch->show_hud();
  ui.actpane->set_visible(false);
  key(Key::Backquote);
  EXPECT_FALSE(ui.touch->hud_shown());
  key(Key::Backquote);
  EXPECT_TRUE(ui.touch->hud_shown());
  EXPECT_FALSE(ui.actpane->visible());
}

TEST_F(Editing, TheCommandHelpStaysClearOfTheToolsAndOfTheBrushHelp) {
  host.draw();
  const auto shown_at = [&](std::string_view start) {
    const auto& shown = host.visible_texts();
    const auto found =
        std::find_if(shown.begin(), shown.end(), [&](const VisibleText& text) { return text.text.starts_with(start); });
    // A text that is not on screen gives an empty rect, which overlaps nothing. The help's rect is
    // therefore checked to be non-empty before it is compared.
    return found == shown.end() ? Rect{} : found->rect;
  };
  const Rect commands = shown_at("c: clear selection");
  ASSERT_FALSE(commands.empty());
  for (const Panel* tool : {editor().views().brushshape->view(), editor().views().tools->view()}) {
    EXPECT_TRUE(overlap(commands, tool->rect()).empty());
  }
  EXPECT_TRUE(overlap(commands, shown_at("L click")).empty());
}

TEST(EditorStart, ThePencilAndItsKeyDrawAtOnceAndNoPressCarriesThePartyOff) {
  // Each way of choosing the tool gets a fresh rig, so that neither finds the tool already chosen
  // or the tile already drawn.
  for (const bool by_key : {false, true}) {
    PaneRig rig;
    enter_editor(rig.ui);
    rig.key(Key::Backquote);
    const auto press = [&](Point cell, std::int64_t button) {
      const Point at = rig.host.viewport().to_display(rig.host.camera.screen_point(cell));
      rig.send({TestRig::Kind::ButtonDown, at, button});
      rig.send({TestRig::Kind::ButtonUp, at, button});
    };
    const std::vector<Point> party_cells{rig.ada->cell(), rig.bram->cell()};
    // Dirt is laid first so that a drawn grass tile shows as a change.
    rig.game.map.set_tile({7, 6}, rig.game.tiles.at("dirt01"));
    // Both buttons are pressed before any tool is chosen; neither may send the heroes walking.
    for (const std::int64_t button : {DeviceEvent::left_button, DeviceEvent::right_button}) press({6, 6}, button);
    EXPECT_EQ((std::vector<Point>{rig.ada->cell(), rig.bram->cell()}), party_cells);

    if (by_key) {
      rig.key(Key::D);
    } else {
      const Rect tools = rig.ui.editor->views().tools->view()->rect();
      // Half a button across and two and a half down is the centre of the third button in the
      // first column.
      rig.tap_on({tools.x + ToolView::button_size / 2, tools.y + 5 * ToolView::button_size / 2});
    }
    press({7, 6}, DeviceEvent::left_button);
    // The test selects no tile, so the tool must start with one to draw.
    EXPECT_EQ(rig.game.map.tile({7, 6}), rig.game.tiles.at("grass01")) << (by_key ? "d" : "the pencil");
    EXPECT_EQ((std::vector<Point>{rig.ada->cell(), rig.bram->cell()}), party_cells);
  }
}

/// A window too low for the editor's menu in one column.
struct LowEditing : testing::Test, PaneRig {
  LowEditing() : PaneRig{{}, {800, 500}} {
    enter_editor(ui);
    key(Key::Backquote);
  }
};

TEST_F(LowEditing, TheMenuGoesOnInAnotherColumnWhereTheScreenEnds) {
  key(Key::M);
  host.draw();
  const Rect menu = ui.editor->views().menu->view()->rect();
  // The menu has to end within the window's 500 rows and still show its entries.
  EXPECT_LE(menu.bottom(), 500);
  EXPECT_THAT(texts(), testing::Contains("dungeon"));
}

/// A window tall enough for the command help above the brush shape.
struct TallEditing : testing::Test, PaneRig {
  TallEditing() : PaneRig{{}, {420, 800}} {
    enter_editor(ui);
    key(Key::Backquote);
  }
};

TEST_F(TallEditing, TheCommandHelpStandsAtTheTopRightAboveTheTools) {
  host.draw();
  const auto& shown = host.visible_texts();
  const auto commands = std::find_if(
      shown.begin(), shown.end(), [](const VisibleText& text) { return text.text.starts_with("c: clear selection"); });
  ASSERT_NE(commands, shown.end());
  const Rect brushshape = ui.editor->views().brushshape->view()->rect();
  // The help reaches over the brush shape's columns, so it stays clear of that panel by ending
  // above it, as the next check asks.
  EXPECT_GT(commands->rect.right(), brushshape.x);
  EXPECT_LE(commands->rect.bottom(), brushshape.y);
}

TEST_F(Editing, TheMinimapComesBackOnlyWhereItWasShown) {
  for (const bool shown : {false, true}) {
    // Each pass presses Backquote four times, out and in twice, and so leaves the editor shown for
    // the next pass. The minimap's state is set in the game, where the editor must find it and
    // later restore it.
    key(Key::Backquote);
    host.minimap.shown = shown;
    key(Key::Backquote);
    EXPECT_FALSE(host.minimap.shown);
    key(Key::Backquote);
    EXPECT_EQ(host.minimap.shown, shown);
    key(Key::Backquote);
  }
}

TEST_F(Editing, TheTestConversationWaitsForAHeroToListen) {
  // With the heroes gone there is nobody to talk to, so F leaves its line in the console and opens
  // no dialog.
  wipe_map(game);
  host.run_until_idle();
  key(Key::F);
  EXPECT_TRUE(logged("Testing!"));
  EXPECT_FALSE(ui.dialog->visible());
}

TEST_F(Editing, ASaveBringsTheGamesButtonsBackOnlyOnceTheEditorIsHidden) {
  key(Key::Backquote);
  ui.touch->hide_hud();
  key(Key::Backquote);
  // As a save from the editor's menu does.
  frontend->hide_hud();
  frontend->show_hud();
  // The buttons were hidden when the editor opened. Showing them meanwhile has no visible effect,
  // but it is remembered and replaces the state to return to.
  EXPECT_FALSE(ui.touch->hud_shown());
  key(Key::Backquote);
  EXPECT_TRUE(ui.touch->hud_shown());
}

TEST_F(Editing, APaneClosesOnceTheHeroesAreGone) {
  ui.touch->swipe(Direction::Left);
  host.run_until_idle();
  ASSERT_TRUE(ui.touch->current());
  editor().attempt([&] { wipe_map(game); });
  EXPECT_FALSE(ui.touch->current());

  // Nor does a pane or the quick-action bar come back to show one of them.
  key(Key::Backquote);
  ui.actpane->set_visible(true);
  // Goes into the editor and out again, after the bar was made visible with no hero left; coming
  // back must not restore it.
  key(Key::Backquote);
  key(Key::Backquote);
  EXPECT_FALSE(ui.actpane->visible());
  for (const Direction direction : {Direction::Left, Direction::Right, Direction::Up}) {
    ui.touch->swipe(direction);
    host.run_until_idle();
    EXPECT_FALSE(ui.touch->current());
  }
}

TEST_F(Editing, AnExportOpensAgainAndAnotherFileChangesNothing) {
  draw(game.objects, "wall1brickEW", {{5, 5}});
  // Clears the marks left by drawing the wall, so that the sword's block is the one touched and
  // the export can be seen to leave that mark alone.
  game.archiver.init_blocks(Touched::No);
  draw(game.items, "longsword01", {{6, 6}});
  const std::string exported = export_template(game, path() + "custom/");
  // The next save of the game still writes the block where the sword was put.
  EXPECT_EQ(game.archiver.get_touched(), (std::vector<Point>{{0, 0}}));
  // A plain file stands where the export needs a folder, so the export has to fail.
  write_file(path() + "taken", "");
  EXPECT_THROW(export_template(game, path() + "taken/"), Error);

  write_file(path() + "notes", "no template");
  EXPECT_THROW(open_template(editor().bench, path() + "notes"), Error);
  EXPECT_EQ(wall_at({5, 5}), "wall1brickEW");

  open_template(editor().bench, exported);
  // The wall exported at (5, 5) stands one cell up and to the left, and its old place is bare, as
  // opening replaces the map.
  EXPECT_EQ(wall_at({4, 4}), "wall1brickEW");
  EXPECT_EQ(wall_at({5, 5}), "");
}

TEST_F(Editing, LoadStampsATemplateOneCellInAndThreeLevelsUp) {
  draw(game.objects, "wall1brickEW", {{5, 5}});
  const std::string exported = export_template(game, path() + "custom/");
  // Erases the wall, so that one found after loading must come from the template.
  key(Key::E);
  stroke({{5, 5}});
  ASSERT_EQ(wall_at({5, 5}), "");

  load(game, exported);
  EXPECT_TRUE(logged("Loading " + exported));
  // Loading puts the wall back at (5, 5), one cell further in than opening the same template
  // would, and adds to the map without removing the heroes.
  EXPECT_EQ(wall_at({5, 5}), "wall1brickEW");
  EXPECT_EQ(game.map.level({1, 1}), 3);
  EXPECT_TRUE(ada->on_map());
}

TEST_F(Editing, AnEntityFollowsItsTextFileUnlessThatIsBroken) {
  // The folder is watched from the start, and a file of nobody's is only reported.
  const std::string_view opened = "Editing temporaries in ";
  const auto line =
      std::find_if(console.begin(), console.end(), [&](const std::string& each) { return each.starts_with(opened); });
  ASSERT_NE(line, console.end());
  // The folder's path is taken from the rest of the logged line.
  const std::string folder = line->substr(opened.size());
  write_file(folder + "notes.lua", "return {}");
  host.files.poll_watches();
  EXPECT_TRUE(logged("WARNING! No entity found for file " + folder + "notes.lua"));

  const EntityRef sword = game.items.make("longsword01");
  const std::string file = editor().entity_files.temp_file(sword).value();
  EXPECT_EQ(file, folder + "table0000.lua");
  // Asking again for the same entity gives the same file, not a second one with the next number.
  EXPECT_EQ(editor().entity_files.temp_file(sword), file);

  draw(game.creatures, "kobold01", {{6, 6}});
  const std::string kobold = read_file(editor().entity_files.temp_file(standing_creature_at(game, {6, 6})).value());
  EXPECT_THAT(kobold, testing::HasSubstr("ident = \"kobold01\""));
  for (const char* left_out : {"party", "space", "record", "temp", "holder", "long_info"}) {
    EXPECT_THAT(kobold, testing::Not(testing::HasSubstr(fmt::format("\t{} = ", left_out)))) << left_out;
  }
  // A creature's file that makes it stop sight shows at once, as any other entity's does, though a creature's changes
  // are noted on its party.
  const auto sees_past_kobold = [&] { return has_item(cells_of(cells_in_sight(game, {4, 6}, 6)), Point{8, 6}); };
  // The kobold at (6, 6) stands between the viewer at (4, 6) and (8, 6). Sight must pass it first,
  // so that losing sight later can be put down to the edited file.
  ASSERT_TRUE(sees_past_kobold());
  const std::string kobold_file = editor().entity_files.temp_file(standing_creature_at(game, {6, 6})).value();
  write_file(kobold_file, replaced(kobold, "ident = \"kobold01\",", "ident = \"kobold01\",\n\topacity = 100,"));
  host.files.poll_watches();
  EXPECT_EQ(standing_creature_at(game, {6, 6})->opacity, 100);
  EXPECT_FALSE(sees_past_kobold());
  const std::string text = read_file(file);

  write_file(file, replaced(text, '"' + sword->name + '"', "\"a blade of legend\""));
  host.files.poll_watches();
  EXPECT_EQ(sword->name, "a blade of legend");

  // Half a table does not run as Lua. The sword keeps the name from the last good file, and the
  // failure is logged.
  write_file(file, text.substr(0, text.size() / 2));
  host.files.poll_watches();
  EXPECT_EQ(sword->name, "a blade of legend");
  EXPECT_TRUE(logged("Unarchiver.load_table unable to run file '" + file + "'."));
}

TEST_F(Editing, TheOpenCategoryFoldsOnlyByTab) {
  const ResourceView& palette = *editor().views().resources;
  constexpr int side = ResourceView::button_size;
  // Gives the centre of a button: columns are a button and 4 pixels apart, rows exactly one
  // button.
  const auto button = [&](int column, int row) {
    return Point{5 + column * (side + 4) + side / 2, 90 + row * side + side / 2};
  };
  const int categories = palette.child_count();

  tap(button(0, 0));  // The ground, which is open but folded away.
  EXPECT_EQ(palette.child_count(), categories);
  key(Key::Tab);
  const int groups = palette.child_count();
  EXPECT_GT(groups, categories);
  // A tap on the category that is already open must not fold it, so the count stays.
  tap(button(0, 0));
  EXPECT_EQ(palette.child_count(), groups);

  // The last group of the ground is the tile walls, which are chosen by their number.
  tap(button(1, groups - categories - 1));
  tap(button(2, 2));
  EXPECT_EQ(editor().bench.current_wall, WallSet::Brick);
  EXPECT_EQ(palette.child_count(), groups);
}

}  // namespace
}  // namespace tarnwick
