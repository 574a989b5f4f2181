/*
 * Builds a whole App on a headless backend and checks what its start-up leaves behind: the order
 * of its log lines, the notice on the screen, and the folders on disk. The tests about files lay
 * out a temporary folder first and then build the App over it, because the App works on those
 * files as it starts. The folder is declared before the App and so outlives it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "app/app.h"
#include "host/backend/headless/headless_backend.h"
#include "host/files/disk.h"
#include "host/panels/drawing.h"
#include "util/text.h"

namespace tarnwick {
namespace {

/// The plug-in folders whose banners the start-up logs, and the lists it logs between them, in its order.
std::vector<std::string> folders_loaded(Platform platform) {
  constexpr std::string_view banner = "*** LOADING PLUGIN : ";
  std::vector<std::string> folders;
  // The App is built just for the lines it logs; nothing is run afterwards. The list is declared
  // before it, as the callback writes to it by reference.
  const App app{std::move(platform), std::make_unique<HeadlessBackend>(), [&](std::string_view line) {
                  // "*** LOADING PLUGIN : base/triggers/" leaves "base/triggers/".
                  if (line.starts_with(banner)) folders.emplace_back(line.substr(banner.size()));
                  // These two lines are kept whole, to mark where they fall among the folders;
                  // other lines are dropped.
                  if (line == "Standard Actions:" || line == "Instantiating protos...") folders.emplace_back(line);
                }};
  return folders;
}

TEST(StartUp, LogsTheBannerOfEveryPlugInFolderAndTheStandardActionsInTheirOrder) {
  // The whole list is compared in order, so a folder that is missing, added or out of place fails
  // the test.
  std::vector<std::string> expected = {"action/skill_actions/",
                                       "base/character/",
                                       "base/triggers/",
                                       "action/actions/",
                                       "action/combat_actions/",
                                       "Standard Actions:",
                                       "base/environment/",
                                       "entities/objects/wallportals/",
                                       "entities/objects/light_objects/",
                                       "entities/objects/objects/",
                                       "entities/objects/terrain/",
                                       "action/spell_actions/",
                                       "action/granted_power_actions/",
                                       "action/combo_actions/",
                                       "entities/items/items/",
                                       "entities/items/armor/",
                                       "entities/items/books/",
                                       "entities/items/clothes/",
                                       "entities/items/potions/",
                                       "entities/items/weapons/"};
  for (const char* monsters :
       {"abominations", "animals", "basilisks", "cyclops", "demons", "elementals", "elves", "evilclan", "extraplanar",
        "humans", "kobolds", "ogres", "orcs", "townfolk", "undead", "unique"}) {
    expected.push_back(std::string{"entities/monsters/"} + monsters + "/");
  }
  for (const char* folder :
       {"AI/modules/", "AI/strategies/", "UI/touchui/", "UI/input/", "dialog/actions/",
        "entities/monsters/pctemplates/", "generate/magic_treasure/", "Instantiating protos...", "UI/editor/brushes/",
        "generators/util/", "generators/map/", "generators/interface/", "generators/entities/",
        "generators/generators/developer/forest/", "generators/generators/developer/forest/alcove_decorators/"}) {
    expected.emplace_back(folder);
  }
  // Copied before the last folder goes in, since on the desktop the editor's key handlers come
  // ahead of it.
  std::vector<std::string> on_desktop = expected;
  on_desktop.insert(on_desktop.end(), {"UI/editor/keyhandlers/", "UI/keyhandlers/"});
  expected.emplace_back("UI/keyhandlers/");

  EXPECT_EQ(folders_loaded({.desktop = true}), on_desktop);
  EXPECT_EQ(folders_loaded({.desktop = false}), expected);
  // web outweighs desktop: the editor's key handlers stay out.
  EXPECT_EQ(folders_loaded({.desktop = true, .web = true}), expected);
}

TEST(StartUp, WhatWentWrongWithTheSavedFilesWhileTheScreensWereBuiltIsToldOverTheMainMenu) {
  const TemporaryFolder data;
  // Neither this table nor the one in options.save is closed, so both files fail to read.
  write_file(data.path() + "charpool.lua", "charpool = {\n[ junk");
  create_folder(data.path() + "game");
  // The move points out of the game folder, at the characters' file.
  write_file(data.path() + "game/moves.save", "delete ../charpool.lua\n");
  write_file(data.path() + "options.save", "archived_options = {");
  App app{{.data_folder = data.path()}, std::make_unique<HeadlessBackend>()};
  app.host.run_until_idle();
  app.host.draw();
  std::string shown;
  // A phrase of the notice can be spread over several texts, so they are searched as one string.
  for (const VisibleText& text : app.host.visible_texts()) shown += text.text + "\n";
  // As the lines were wrapped.
  std::replace(shown.begin(), shown.end(), '\n', ' ');
  // The notice covers most of the menu, but not its last line.
  EXPECT_THAT(shown, testing::HasSubstr("the Tarnwick authors"));
  // Three files went wrong, and one must not hide the others: the notice has to give the new name
  // of each.
  EXPECT_THAT(shown, testing::AllOf(testing::HasSubstr("Unable to read your characters"),
                                    testing::HasSubstr(data.path() + "charpool.lua.unreadable"),
                                    testing::HasSubstr("set aside as moves.save.void"),
                                    testing::HasSubstr("Unable to read your options"),
                                    testing::HasSubstr(data.path() + "options.save.broken")));
}

TEST(StartUp, FinishesAReplaceOfTheSavedGameOrWorldThatTheLastRunWasKilledInOnceItsNewFolderWasWhole) {
  for (const std::string folder : {"game", "world"}) {
    const TemporaryFolder data;
    // Both folders stand beside an absent main one: the old is already moved away, and the new has
    // not yet taken its name.
    for (const std::string& beside : {folder + "_old", folder + "_new"}) create_folder(data.path() + beside);
    write_file(data.path() + folder + "_old/misc.save", "older");
    write_file(data.path() + folder + "_new/misc.save", "newer");
    // Expected to be gone afterwards, while misc.save stays.
    write_file(data.path() + folder + "_new/moves.save", "");
    const App app{{.data_folder = data.path()}, std::make_unique<HeadlessBackend>()};
    // A single folder left means that _old and _new are both gone, and "newer" below tells which
    // of them took the name.
    EXPECT_EQ(list_folders(data.path()), std::vector<std::string>{folder});
    EXPECT_EQ(list_files(data.path() + folder), std::vector<std::string>{"misc.save"}) << folder;
    EXPECT_EQ(read_file(data.path() + folder + "/misc.save"), "newer") << folder;
  }
}

}  // namespace
}  // namespace tarnwick
