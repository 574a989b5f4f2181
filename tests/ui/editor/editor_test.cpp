#include "ui/editor/editor.h"

#include "game/base/prototypes.h"
#include "game/character/npc.h"
#include "game/persistence/save_game.h"
#include "host/files/disk.h"
#include "host/files/files.h"
#include "host/view/camera.h"
#include "ui/editor/map_commands.h"
#include "ui/editor/template_files.h"
#include "ui/panes/pane_rig.h"
#include "util/text.h"

namespace tarnwick {
namespace {

struct Editing : testing::Test, PaneRig {
  Editing() {
    enter_editor(ui);
    key(Key::Backquote);
  }

  Editor& editor() { return *ui.editor; }

  void stroke(const std::vector<Point>& cells) {
    for (const Point cell : cells) {
      const InputCode code = cell == cells.front() ? InputCode::PrimaryPress : InputCode::Motion;
      editor().take({code, host.camera.screen_point(cell)});
    }
    editor().take({InputCode::PrimaryRelease, {}});
  }

  void draw(const Registry& registry, std::string_view ident, const std::vector<Point>& cells) {
    editor().select_entity(registry.find(ident));
    stroke(cells);
  }

  std::string wall_at(Point cell) {
    const EntityRef wall = entity_at(game, cell, Layer::Wall);
    return wall ? wall->ident : "";
  }
};

TEST_F(Editing, WallsJoinAndAStrokeIsUndoneWhole) {
  draw(game.objects, "wall1brickEW", {{5, 5}, {6, 5}, {6, 6}});
  EXPECT_EQ(wall_at({5, 5}), "wall1brickN");
  EXPECT_EQ(wall_at({6, 5}), "wall1brickNW");
  EXPECT_EQ(wall_at({6, 6}), "wall1brickW");

  key(Key::U);
  EXPECT_EQ(wall_at({5, 5}) + wall_at({6, 5}) + wall_at({6, 6}), "");
}

TEST_F(Editing, ALockedAreaIsPaintedWhereverThePressIs) {
  key(Key::A);
  stroke({{5, 5}, {7, 7}});
  key(Key::H);
  stroke({{2, 2}});
  EXPECT_EQ(game.map.level({5, 5}), 1);
  EXPECT_EQ(game.map.level({7, 7}), 1);
  EXPECT_EQ(game.map.level({2, 2}), 0);
}

TEST_F(Editing, CreaturesLeaveAndRejoinTheirPartyWithTheMap) {
  draw(game.creatures, "kobold01", {{6, 6}, {7, 6}});
  const EntityRef kobold = standing_creature_at(game, {6, 6});
  ASSERT_EQ(party_of(*kobold).size(), 2);

  key(Key::S);
  stroke({{6, 6}, {7, 6}});
  key(Key::Delete);
  EXPECT_TRUE(game.npc.parties.empty());

  key(Key::U);
  EXPECT_TRUE(kobold->on_map());
  EXPECT_EQ(game.npc.get(party_of(*kobold).ident)->size(), 2);

  key(Key::U);
  EXPECT_TRUE(game.npc.parties.empty());
}

TEST_F(Editing, KeysLeaveTheMapAloneWhileItIsHidden) {
  draw(game.objects, "wall1brickEW", {{5, 5}});
  key(Key::Backquote);
  for (const Key stray : {Key::U, Key::N, Key::B, Key::Delete}) key(stray);
  EXPECT_EQ(wall_at({5, 5}), "wall1brickEW");
}

TEST_F(Editing, WipingTheMapLeavesNoPartyAndAsksForNoSave) {
  wipe_map(game);
  host.run_until_idle();
  EXPECT_TRUE(game.main_party.members.empty());
  EXPECT_FALSE(folder_exists(game_folder(game)));
}

TEST_F(Editing, APaneClosesOnceTheHeroesAreGone) {
  ui.touch->swipe(Direction::Left);
  host.run_until_idle();
  ASSERT_TRUE(ui.touch->current());
  editor().attempt([&] { wipe_map(game); });
  EXPECT_FALSE(ui.touch->current());
}

TEST_F(Editing, AnExportOpensAgainAndAnotherFileChangesNothing) {
  draw(game.objects, "wall1brickEW", {{5, 5}});
  const std::string exported = export_template(game, path() + "custom/");

  write_file(path() + "notes", "no template");
  EXPECT_THROW(open_template(game, path() + "notes"), Error);
  EXPECT_EQ(wall_at({5, 5}), "wall1brickEW");

  open_template(game, exported);
  EXPECT_EQ(wall_at({4, 4}), "wall1brickEW");
  EXPECT_EQ(wall_at({5, 5}), "");
}

TEST_F(Editing, AnEntityFollowsItsTextFileUnlessThatIsBroken) {
  const EntityRef sword = game.items.make("longsword01");
  const std::string file = editor().entity_files.temp_file(sword).value();
  const std::string text = read_file(file);

  write_file(file, replaced(text, '"' + sword->name + '"', "\"a blade of legend\""));
  host.files.poll_watches();
  EXPECT_EQ(sword->name, "a blade of legend");

  write_file(file, text.substr(0, text.size() / 2));
  host.files.poll_watches();
  EXPECT_EQ(sword->name, "a blade of legend");
}

}  // namespace
}  // namespace tarnwick
