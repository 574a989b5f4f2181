/*
 * Checks that a saved game comes back as it was, and that damage, failed writes and interrupted
 * saves never cost the player a whole save. The tests arrange a small scene, save and settle it,
 * change the live game or the files, then load or reload and compare. A load builds the game from
 * the files, while a reload may keep creatures and blocks unchanged since the save, so many tests
 * check whether an object is the same one or a new one. Faults that a test expects must be taken
 * with take_fault.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <sstream>

#include "game/action/action_registry.h"
#include "game/ai/ai.h"
#include "game/ai/ai_actor.h"
#include "game/ai/awareness.h"
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/game_time.h"
#include "game/base/prototypes.h"
#include "game/character/attributes.h"
#include "game/character/health.h"
#include "game/character/hostility.h"
#include "game/character/npc.h"
#include "game/character/party.h"
#include "game/character/pather.h"
#include "game/magic/cast.h"
#include "game/magic/mushrooms.h"
#include "game/magic/summoning.h"
#include "game/persistence/archiver.h"
#include "game/persistence/char_pool.h"
#include "game/persistence/entity_archive.h"
#include "game/persistence/load_game.h"
#include "game/persistence/new_party.h"
#include "game/persistence/party_archive.h"
#include "game/persistence/save_game.h"
#include "game/persistence/world_files.h"
#include "game/support/scene.h"
#include "game/treasure/treasure.h"
#include "host/files/disk.h"
#include "host/files/files.h"
#include "host/light/light.h"
#include "host/map/map.h"
#include "host/map/minimap.h"
#include "host/panels/text_panes.h"
#include "util/lists.h"
#include "util/save_text.h"
#include "util/text.h"

namespace tarnwick {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using Files = std::map<std::string, std::string>;

// The form in which entities are compared here: two are alike if their archives come out as the
// same text, whatever objects stand behind them.
std::string text_of(Game& game, const Entity& entity) {
  SaveWriter file;
  file.save("entity", archive_entity(game, entity));
  return file.text();
}

/// As the first of a layer, from its archive or written as it is made.
std::string layer_text_of(Game& game, const Entity& entity, bool as_made) {
  // A layer can be written by way of a finished archive or straight from the entity. Both put it
  // at index 1 of the same table, so the two texts can be compared character by character.
  SaveWriter file;
  file.stream("layer_5", [&] {
    if (as_made) {
      write_entity(game, file, 1, entity);
    } else {
      file.field(1, archive_entity(game, entity));
    }
  });
  return file.text();
}

// Holds an entity to two rules: both ways of writing it give the same text, and the entity rebuilt
// from that text writes the same text again. A field lost or changed on the way in would show in
// the second comparison.
void expect_to_survive(Game& game, const Entity& entity) {
  EXPECT_EQ(layer_text_of(game, entity, true), layer_text_of(game, entity, false)) << entity.ident;
  const std::string text = text_of(game, entity);
  const Value archive = read_save_text(text, entity.ident).names["entity"];
  // Characters are rebuilt by a function of their own, so the choice has to be made from the
  // original before its archive is read.
  const EntityRef rebuilt = entity.character ? unarchive_character(game, archive) : unarchive_entity(game, archive);
  ASSERT_TRUE(rebuilt) << entity.ident;
  EXPECT_EQ(text_of(game, *rebuilt), text) << entity.ident;
}

TEST(Archives, EveryItemCreatureAndPieceOfTreasureIsWrittenAlikeAsItsArchiveIsMadeAndRebuiltAsItWas) {
  Scene scene{"@"};
  Game& game = scene.game;
  for (const ProtoGroup& group : game.items.groups()) {
    // A clone is written, so that whatever is done to the entity does not reach the prototype from
    // which later items are made.
    for (const Prototype& each : group) expect_to_survive(game, *each.entity->clone());
  }
  game.treasure.reset(TreasureMode::Indoor);
  game.treasure.gen_all(true);
  for (const EntityRef& item : game.treasure.remaining_items()) expect_to_survive(game, *item);
  for (const ProtoGroup& group : game.creatures.groups()) {
    for (const Prototype& each : group) {
      const EntityRef creature = generate_creature(game, each.ident);
      if (const auto& sync = creature->behaviour().sync) sync(game, *creature);
      expect_to_survive(game, *creature);
    }
  }
}

/// A small game that has just been saved.
struct SavedGame : TemporaryFolder, Scene {
  // The worn club, the torch in the chest and the seven red mushrooms give the save something to
  // restore on a hero, in a container on the map and in the game's own counts. TemporaryFolder
  // comes first among the bases, as the scene takes its path.
  SavedGame() : Scene{{"@1..", "....", "...."}, {.data_folder = path()}} {
    game.env.map = Grid<EnvCell>{game.map.size()};
    wear(hero(), "club01");
    give(*put("chest02NS", {3, 2}), "torch01");
    game.mushrooms.stock[Flavor::Red] = 7;
    game.IsInGame = true;
    SaveGame(game, true);
    settle();
  }

  std::string folder() const { return game_folder(game); }
  Files files() const {
    Files all;
    for (const std::string& name : list_files(folder())) all[name] = read_file(folder() + name);
    return all;
  }
  // Loading is queued work, so nothing may be checked until the queue has settled.
  void load() {
    LoadGame(game);
    settle();
  }
};

TEST(Saves, ASecondSaveAfterALoadHoldsTheSameParty) {
  SavedGame saved;
  const Files before = saved.files();
  saved.load();
  SaveGame(saved.game, true);
  saved.settle();
  for (const char* name : {"party.save", "base.save", "world.save"}) {
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole save files; the name is
    // enough to find them.
    EXPECT_TRUE(saved.files().at(name) == before.at(name)) << name;
  }
}

TEST(Saves, AReloadUndoesWhatHappenedSinceTheSave) {
  SavedGame saved;
  Game& game = saved.game;
  // Four changes of different kinds: something taken away, something added, the leader moved and a
  // count lowered. The reload has to undo all of them, and the cells {4, 3} and {1, 3} must be
  // left empty rather than hold a second copy.
  game.map.remove(*entity_at(game, {3, 2}, Layer::Object));
  saved.put("torch01", {4, 3});
  place(game, saved.hero().ref(), {1, 3});
  game.mushrooms.stock[Flavor::Red] = 0;
  ReloadGame(game);
  saved.settle();

  EXPECT_EQ(game.env.actor->cell(), (Point{1, 1}));
  EXPECT_EQ(worn_items(*game.env.actor).size(), 1u);
  EXPECT_EQ(entities_at(game, {3, 2}).at(0)->container->inventory.size(), 1u);
  EXPECT_THAT(entities_at(game, {4, 3}), ElementsAre());
  EXPECT_THAT(entities_at(game, {1, 3}), ElementsAre());
  EXPECT_EQ(game.mushrooms.stock[Flavor::Red], 7);
}

TEST(Saves, TheBlocksOfASnapshotAreReadFirstAndInPlaceOfTheRootsOwn) {
  SavedGame saved;
  Game& game = saved.game;
  const std::string block = name_for_block_file({0, 0});
  create_folder(saved.folder() + "snapshot/");
  write_file(saved.folder() + "snapshot/" + block, read_file(saved.folder() + block));
  // The block in the root is spoiled after its sound text has gone into the snapshot. If the chest
  // still comes back with its torch, the root's block was not the one used.
  write_file(saved.folder() + block, "[ \x01junk");
  std::vector<std::string> lines;
  // The match on "napshot" takes in the word with a capital or a small letter. Lines about blocks
  // and skipping are kept too, so that both the order of reading and a skipped block would show.
  game.log.set_sink([&](std::string_view line) {
    if (contains(line, "block") || contains(line, "napshot") || contains(line, "Skipping")) lines.emplace_back(line);
  });
  saved.load();
  ASSERT_EQ(game.main_party.size(), 2);
  EXPECT_EQ(entities_at(game, {3, 2}).at(0)->container->inventory.size(), 1u);
  // The first four lines are taken by iterator below, which would run past the end of a shorter
  // list.
  ASSERT_GE(lines.size(), 4u);
  EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 4),
              ElementsAre("Loading snapshot...", "Snapshot " + block + "...", "Loading block (1, 1)...",
                          "Loading block (1, 2)..."));
  EXPECT_THAT(lines, testing::Not(testing::Contains(testing::HasSubstr("Skipping"))));
}

/// One way of damaging a saved game, and what the refusal must say.
struct FileDamage {
  std::string file;
  // Gets the path and the text that the file held before, which is empty if there was no such
  // file.
  std::function<void(const std::string& path, const std::string& sound)> make;
  std::string says;
};

// Starts from the sound text, not from what is on disk. The pattern must be found: a damage that
// changed nothing would leave the load nothing to refuse, and the mistake would be hard to trace.
void replace_first(const std::string& path, const std::string& sound, const std::string& from, const std::string& to) {
  std::string text = sound;
  const auto at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  write_file(path, text.replace(at, from.size(), to));
}

TEST(Saves, ADamagedFileEndsTheWholeLoadWithItsNameAndIsNeverWrittenOver) {
  // Half of the file is kept, so the reader meets good text before it meets the junk and has
  // already taken some of it in when it must give up.
  const auto truncated = [](const std::string& path, const std::string& sound) {
    write_file(path, sound.substr(0, sound.size() / 2) + "[ \x01junk");
  };
  const auto missing = [](const std::string& path, const std::string&) { delete_file(path); };
  // The save never leaves these empty, nor a block without its layers, so an empty one has lost what it held.
  const auto emptied = [](const std::string& path, const std::string&) { write_file(path, ""); };
  // Reading a pipe that nobody writes to would wait without end, so the load has to look at what
  // kind of file it is before it opens it.
  const auto pipe = [](const std::string& path, const std::string&) {
    delete_file(path);
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  };
  // The link leads to a device that never runs out of bytes. A load that simply read to the end
  // would not come back.
  const auto endless = [](const std::string& path, const std::string&) {
    delete_file(path);
    std::filesystem::create_symlink("/dev/zero", path);
  };
  const std::string block = name_for_block_file({0, 0});
  const FileDamage cases[] = {
      {"party.save", truncated, "party.save:"},
      {"misc.save", truncated, "misc.save:"},
      {"world.save", truncated, "world.save:"},
      {"base.save", truncated, "base.save:"},
      {block, truncated, block + ":"},
      {"minimap.save", truncated, "minimap.save"},
      {"party.save", missing, "party.save: Unable to load main party file!"},
      {"misc.save", missing, "misc.save"},
      {"world.save", missing, "world.save"},
      {"base.save", missing, "base.save"},
      {block, missing, block},
      {"minimap.save", missing, "minimap.save"},
      {"world.save", emptied, "world.save: "},
      {"base.save", emptied, "base.save: "},
      {"party.save", emptied, "party.save: Unable to load main party file!"},
      {"misc.save", emptied, "misc.save: "},
      {block, emptied, block + ": it holds no layer 4"},
      {"party.save",
       [](const std::string& path, const std::string& sound) {
         // The text still parses and the value is a number, but no cell has such a coordinate. It
         // must be refused by name and not forced into an integer.
         replace_first(path, sound, "[\"loc\"][\"x\"] = 1\n", "[\"loc\"][\"x\"] = 1e+308\n");
       },
       "Expected a whole number, found 1e+308."},
      {"party.save",
       [](const std::string& path, const std::string& sound) {
         // The hero is put into his own inventory, which makes a circle. Following it while
         // rebuilding the hero would not end, so a value that refers to a table already named is
         // refused.
         replace_first(path, sound, "return main_party",
                       "main_party[1][\"E\"][\"inventory\"] = main_party[1]\nreturn main_party");
       },
       "a value names a table instead of giving one"},
      {block,
       [](const std::string& path, const std::string& sound) {
         // The same circle in a block: the layer holds an entry that holds the layer.
         write_file(path, sound + "layer_4[\"x\"] = {}\nlayer_4[\"x\"][1] = layer_4\n");
       },
       "a value names a table instead of giving one"},
      {"misc.save",
       [](const std::string& path, const std::string& sound) { write_file(path, sound + "key_history = \"none\"\n"); },
       "misc.save: "},
      {"perma.save",
       [](const std::string& path, const std::string&) {
         // A list of the living that matches no hero would leave an empty party, so it counts as
         // damage and not as the death of everyone.
         write_file(path, "living = {}\nliving[\"nobody\"] = true\nreturn living\n");
       },
       "perma.save: it names none of the heroes"},
      // Cut after its first hero, it would drop the second, and the next save would make that lasting.
      {"perma.save",
       [](const std::string& path, const std::string&) { write_file(path, "living = {}\nliving[\"1\"] = true\n"); },
       "perma.save: it is cut short"},
      {"party.save", pipe, "party.save: it is not a regular file"},
      {"misc.save", endless, "misc.save: it is not a regular file"},
  };
  SavedGame saved;
  for (const FileDamage& damage : cases) {
    const std::string path = saved.folder() + damage.file;
    const std::string sound = try_read_file(path).value_or("");
    damage.make(path, sound);
    // Taken after the damage, so the comparison below shows that the failed load neither repaired
    // nor replaced anything.
    const Files before = saved.files();
    saved.frontend.error_shown.clear();
    saved.load();
    // The scene fails a test on any fault it still holds at the end, so the expected one is taken
    // away in each round.
    saved.take_fault();
    // A load that fails leaves no party at all, rather than the part of one that was read before
    // the damage was met.
    EXPECT_EQ(saved.game.main_party.size(), 0) << damage.says;
    EXPECT_THAT(saved.frontend.error_shown, testing::StartsWith("Unable to load the game.")) << damage.says;
    EXPECT_THAT(saved.frontend.error_shown, testing::HasSubstr(damage.says));
    EXPECT_THAT(saved.frontend.error_shown, testing::HasSubstr(saved.folder() + damage.file)) << damage.says;
    EXPECT_TRUE(saved.files() == before) << damage.says;
    // Removing comes before writing because a pipe or a link may stand at the path, and writing
    // would go into that instead of making a file. perma.save did not exist to begin with, so its
    // empty text is not written back.
    std::filesystem::remove(path);
    if (!sound.empty()) write_file(path, sound);
  }
  // With the files sound again the same game loads, so no failed attempt has spoiled what a later
  // one needs.
  saved.load();
  EXPECT_EQ(saved.game.main_party.size(), 2);
}

TEST(Saves, AReloadThatMeetsADamagedFileLeavesTheGameAsItWas) {
  // Each is found only once the file is taken apart, not by the reading of its text.
  const std::pair<std::string, std::string> damages[] = {
      {name_for_block_file({0, 0}), "layer_4[\"x\"] = {\n"},
      {"minimap.save", "minimap 4 3\njunk\n"},
      {"misc.save", "time = {}\ntime[\"rounds\"] = 1e+308\n"},
      {"misc.save", "key_history = \"none\"\n"},
  };
  for (const auto& [file, added] : damages) {
    // Each damage is tried with a living party and after the last death, eight runs in all, each
    // on a new save.
    for (const bool fallen : {false, true}) {
      SavedGame saved;
      Game& game = saved.game;
      // As the last death leaves it, with the killers standing in the party.
      game.env.skip_save_game = fallen;
      game.env.party_fallen = fallen;
      saved.put("torch01", {4, 3});
      place(game, saved.hero().ref(), {1, 3});
      game.mushrooms.stock[Flavor::Red] = 0;
      const std::string path = saved.folder() + file;
      // The minimap is replaced whole, while the other files keep their sound text and get the
      // damage added at the end. So the reload has read much that is good before it fails.
      write_file(path, file == "minimap.save" ? added : read_file(path) + added);
      const Files before = saved.files();
      ReloadGame(game);
      saved.settle();
      saved.take_fault();
      EXPECT_THAT(saved.frontend.error_shown, testing::StartsWith("Unable to reload the game.")) << added;
      EXPECT_THAT(saved.frontend.error_shown, testing::HasSubstr(file)) << added;
      // Every change made since the save must still be there: the torch on the ground, the leader
      // at {1, 3} and the empty stock. A reload that began to change the game before it had read
      // all the files would have undone some of them.
      EXPECT_EQ(entities_at(game, {4, 3}).size(), 1u) << added;
      EXPECT_EQ(game.main_party.size(), 2) << added;
      EXPECT_EQ(saved.hero().cell(), (Point{1, 3})) << added;
      EXPECT_EQ(game.mushrooms.stock[Flavor::Red], 0) << added;
      EXPECT_TRUE(saved.files() == before) << added;
      // The flag has to come out as it went in, whether it was set or not.
      EXPECT_EQ(game.env.skip_save_game, fallen)
          << added << ", fallen: " << fallen << ": whether the end of the next fight is kept from saving";
    }
  }
}

TEST(Saves, AWriteThatFailsIsShownAndLeavesTheEarlierSave) {
  // Written beside the game too, the failure comes back to the save.
  for (const bool aside : {false, true}) {
    SavedGame saved;
    saved.game.host.files.set_writing_aside(aside);
    place(saved.game, saved.hero().ref(), {1, 3});
    // Not even root can write a file where a folder is.
    create_folder(saved.folder() + "party_temp.save/in_the_way");
    SaveGame(saved.game);
    saved.settle();
    saved.take_fault();
    EXPECT_THAT(saved.frontend.error_shown, testing::HasSubstr("party_temp.save")) << aside;
    saved.load();
    // The leader stood at {1, 3} when the failed save was asked for. Finding him at {1, 1} shows
    // that the earlier save was left whole.
    EXPECT_EQ(saved.game.env.actor->cell(), (Point{1, 1})) << aside;
  }
}

TEST(Saves, ASaveCutOffWhileItMovesItsFilesInIsFinishedBeforeTheNextLoadOrReload) {
  for (const bool reload : {false, true}) {
    SavedGame saved;
    place(saved.game, saved.hero().ref(), {1, 3});
    // The blocks and the game status go in before the party, which cannot.
    delete_file(saved.folder() + "party.save");
    // A folder with something in it cannot be replaced by a file, so the save stops halfway
    // through its moves, with the new blocks in place and the party still under its temporary
    // name.
    create_folder(saved.folder() + "party.save/in_the_way");
    SaveGame(saved.game);
    saved.settle();
    saved.take_fault();

    delete_folder(saved.folder() + "party.save");
    if (reload) {
      // The leader moves away from {1, 3} before the reload, so finding him there can only come
      // from the finished save.
      place(saved.game, saved.hero().ref(), {2, 3});
      ReloadGame(saved.game);
      saved.settle();
    } else {
      saved.load();
    }
    EXPECT_EQ(saved.game.env.actor->cell(), (Point{1, 3})) << reload;
    EXPECT_EQ(list_files(saved.folder(), "moves"), std::vector<std::string>{}) << reload;
  }
}

TEST(Saves, AListOfMovesThatNamesAnythingButTheSavesOwnFilesIsVoidAndTheMenuStaysUsable) {
  // The lines try paths that climb out of the folder, an absolute path, a path that ends in two
  // dots, an unknown verb and a name that the moves do not deal in. Each must void the list by
  // itself.
  const std::string bad_lines[] = {
      "delete ../../victim.txt", "delete ../victim.txt", "delete ../world",        "move ../party.save", "delete /tmp",
      "delete party.save/..",    "rename party.save",    "delete .writing-1.save",
  };
  for (const std::string& line : bad_lines) {
    SavedGame saved;
    const std::string data = saved.game.host.platform.data_folder;
    write_file(data + "victim.txt", "mine");
    const std::string party = read_file(saved.folder() + "party.save");
    // The first line alone would be sound: a void list does none of it.
    const std::string list = "delete party.save\n" + line + "\n";
    write_file(saved.folder() + "moves.save", list);
    write_file(saved.folder() + "party_temp.save", "main_party = {}");
    // The only change allowed is the new name of the list. Even the temporary party file stays,
    // where a recovery that went on to tidy up would have deleted it.
    Files expected = saved.files();
    expected.erase("moves.save");
    expected["moves.save.void"] = list;
    recover_saves(saved.game);
    EXPECT_TRUE(has_saved_game(saved.game)) << line;
    EXPECT_THAT(saved.frontend.error_shown, testing::HasSubstr("moves.save is damaged")) << line;
    EXPECT_THAT(saved.frontend.error_shown, testing::HasSubstr("set aside as moves.save.void")) << line;
    EXPECT_EQ(read_file(data + "victim.txt"), "mine") << line;
    EXPECT_TRUE(saved.files() == expected) << line;
    saved.take_fault();

    // It is told once, and not again at the next recovery, which finds nothing else to do either.
    saved.frontend.error_shown.clear();
    // Problems already told are remembered, which could by itself keep the second recovery silent.
    // Clearing that memory makes the silence mean that nothing was found.
    saved.game.archiver.told_problems.clear();
    recover_saves(saved.game);
    EXPECT_EQ(saved.frontend.error_shown, "") << line;
    EXPECT_TRUE(saved.files() == expected) << line;
  }

  // Nor is whatever else stands in its place a list, and the next save could not put its own there.
  const std::function<void(const std::string&)> intruders[] = {
      [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
      [](const std::string& path) { create_folder(path + "/inside"); },
  };
  for (const auto& intrude : intruders) {
    SavedGame saved;
    // Neither a pipe nor a folder can be read as a list, and either would block the name that the
    // next save needs. It has to be moved aside, not just ignored.
    intrude(saved.folder() + "moves.save");
    recover_saves(saved.game);
    EXPECT_THAT(saved.frontend.error_shown, testing::HasSubstr("set aside as moves.save.void"));
    saved.take_fault();
    EXPECT_FALSE(anything_at(saved.folder() + "moves.save"));
    EXPECT_TRUE(anything_at(saved.folder() + "moves.save.void"));
    const std::string party = read_file(saved.folder() + "party.save");
    place(saved.game, saved.hero().ref(), {1, 3});
    SaveGame(saved.game);
    saved.settle();
    // A changed party file and no list left over show that the save after the recovery went
    // through all its steps.
    EXPECT_NE(read_file(saved.folder() + "party.save"), party);
    EXPECT_FALSE(anything_at(saved.folder() + "moves.save"));
  }

  // A sound list whose deletion cannot be done is told, and the game can still start.
  SavedGame saved;
  // The list is sound, but the name that it deletes belongs to a folder that is not empty, so the
  // deletion fails. Once the folder is gone, the load carries the list out and removes it.
  create_folder(saved.folder() + "enemy9.save/in_the_way");
  write_file(saved.folder() + "moves.save", "delete enemy9.save\n");
  recover_saves(saved.game);
  EXPECT_THAT(saved.frontend.error_shown, testing::StartsWith("Unable to finish the last save."));
  saved.take_fault();
  delete_folder(saved.folder() + "enemy9.save");
  saved.load();
  EXPECT_EQ(saved.game.main_party.size(), 2);
  EXPECT_FALSE(std::filesystem::exists(saved.folder() + "moves.save"));
}

TEST(Saves, EveryVoidListOfMovesAndWhateverStoodInItsPlaceIsKeptUnderANameOfItsOwn) {
  SavedGame saved;
  const std::string list = saved.folder() + "moves.save";
  const std::string first = "rename party.save\n";
  const std::string second = "delete ../victim.txt\n";
  // The order matters: each intruder is matched by its index with the name it must be given, and
  // each finds the names of those before it already taken.
  const std::function<void()> intruders[] = {
      [&] { write_file(list, first); },
      [&] { write_file(list, second); },
      [&] { create_folder(list + "/inside"); },
      [&] { ASSERT_EQ(mkfifo(list.c_str(), 0600), 0); },
  };
  const char* const asides[] = {"moves.save.void", "moves.save.void2", "moves.save.void3", "moves.save.void4"};
  for (std::size_t at = 0; at < std::size(intruders); ++at) {
    intruders[at]();
    saved.frontend.error_shown.clear();
    recover_saves(saved.game);
    // The full stop after the name belongs to the match. Without it "moves.save.void" would also
    // be found in a message about "moves.save.void2".
    EXPECT_THAT(saved.frontend.error_shown, testing::HasSubstr("set aside as "s + asides[at] + ".")) << asides[at];
    saved.take_fault();
    EXPECT_FALSE(anything_at(list)) << asides[at];
  }
  // The first two lists are read back at the end, after two more things were set aside, so none of
  // the later moves may have replaced them.
  EXPECT_EQ(read_file(saved.folder() + asides[0]), first);
  EXPECT_EQ(read_file(saved.folder() + asides[1]), second);
  EXPECT_TRUE(folder_exists(saved.folder() + asides[2] + "/inside"));

  // Nothing is in the way of the next save's own list.
  const std::string party = read_file(saved.folder() + "party.save");
  place(saved.game, saved.hero().ref(), {1, 3});
  SaveGame(saved.game);
  saved.settle();
  EXPECT_NE(read_file(saved.folder() + "party.save"), party);
}

TEST(Saves, AReplaceOfTheFolderCutOffIsFinishedAtTheStartOnceItsNewFolderWasWhole) {
  // The folder is replaced by a new one written beside it and then marked whole: the old one steps aside, and then
  // the new one takes its name. Until the mark the old one is the save, under either name; after it the new one.
  SavedGame saved;
  Game& game = saved.game;
  const std::string data = game.host.platform.data_folder;
  const TemporaryFolder copies;
  const auto copy = [](const std::string& from, const std::string& to) {
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
  };
  // Three folders are prepared to build each state from: "older" with the leader at {1, 1},
  // "newer" with him at {1, 3}, and "whole", which is "newer" with the mark. The leader's cell
  // then tells which save was loaded.
  copy(data + "game", copies.path() + "older");
  place(game, saved.hero().ref(), {1, 3});
  SaveGame(game, true);
  saved.settle();
  copy(data + "game", copies.path() + "newer");
  ASSERT_FALSE(anything_at(copies.path() + "newer/moves.save"));
  copy(data + "game", copies.path() + "whole");
  // An empty list of moves serves as the mark: it says that the folder is complete and that no
  // move is left to do in it.
  write_file(copies.path() + "whole/moves.save", "");
  // Stands for a folder caught while it was being written or deleted: one complete file, the start
  // of another under its writing name, and no party.
  const auto half_written = [&](const std::string& folder) {
    create_folder(folder);
    write_file(folder + "/world.save", read_file(copies.path() + "newer/world.save"));
    write_file(folder + "/.writing-4242-1", "main_party = {");
  };
  const auto put = [&](const char* save, const char* name) { copy(copies.path() + save, data + name); };

  struct Case {
    const char* state;
    std::function<void()> leave;
    /// Where the hero stands in the save that loads, if one does.
    std::optional<Point> hero;
  };
  const Point older{1, 1};
  const Point newer{1, 3};
  const Case cases[] = {
      {"killed while it wrote the new folder",
       [&] {
         put("older", "game");
         half_written(data + "game_new");
       },
       older},
      {"killed once it had written it, before the mark",
       [&] {
         put("older", "game");
         put("newer", "game_new");
       },
       older},
      {"killed once it had marked it whole",
       [&] {
         put("older", "game");
         put("whole", "game_new");
       },
       newer},
      {"killed between the two moves",
       [&] {
         put("older", "game_old");
         put("whole", "game_new");
       },
       newer},
      {"cut off between the two moves with a new folder not known to be whole",
       [&] {
         // Neither folder has the plain name and the new one has no mark, so it may be incomplete.
         // The old one has to get its name back.
         put("older", "game_old");
         put("newer", "game_new");
       },
       older},
      {"killed before it deleted the old folder",
       [&] {
         put("whole", "game");
         put("older", "game_old");
       },
       newer},
      // The mark is not flushed on its own: a power cut may keep the moves and lose it.
      {"cut off by a power cut that kept both moves and lost the mark",
       [&] {
         // No mark is left to go by, but a folder under the plain name beside an old one can only
         // come from both moves having been done. So the plain one is the newer save, and the old
         // one goes.
         put("newer", "game");
         put("older", "game_old");
       },
       newer},
      {"killed while it deleted the old folder",
       [&] {
         put("whole", "game");
         half_written(data + "game_old");
       },
       newer},
      {"killed before it deleted the mark", [&] { put("whole", "game"); }, newer},
      {"killed while it wrote the first folder of all", [&] { half_written(data + "game_new"); }, std::nullopt},
      {"killed once the first folder of all was whole", [&] { put("whole", "game_new"); }, newer},
  };
  for (const Case& each : cases) {
    // The folders of the case before would otherwise mix with the ones that this case puts down.
    for (const char* name : {"game", "game_new", "game_old"}) delete_folder(data + name);
    each.leave();
    saved.frontend.error_shown.clear();
    recover_saves(game);
    EXPECT_EQ(has_saved_game(game), each.hero.has_value()) << each.state;
    // Whichever folder won, it must end under the plain name with nothing beside it, and with no
    // save to keep, no folder may remain.
    EXPECT_EQ(list_folders(data), each.hero ? std::vector<std::string>{"game"} : std::vector<std::string>{})
        << each.state;
    EXPECT_EQ(list_files(data + "game", "moves"), std::vector<std::string>{}) << each.state;
    EXPECT_EQ(saved.frontend.error_shown, "") << each.state;
    // Without a saved game there is nothing to load, and the case ends with the checks above.
    if (!each.hero) continue;
    saved.load();
    ASSERT_EQ(game.main_party.size(), 2) << each.state;
    EXPECT_EQ(game.env.actor->cell(), *each.hero) << each.state;
  }
}

TEST(Saves, ASaveAfterAReplaceThatFailedOnceItsNewFolderWasWholeGoesOnFromThatFolder) {
  SavedGame saved;
  Game& game = saved.game;
  const std::string data = game.host.platform.data_folder;
  const TemporaryFolder copies;
  std::filesystem::copy(data + "game", copies.path() + "older", std::filesystem::copy_options::recursive);
  // A third cell, {1, 2}, marks the save that reached the new folder, so it can be told from the
  // older one at {1, 1} and the later one at {1, 3}.
  place(game, saved.hero().ref(), {1, 2});
  SaveGame(game, true);
  saved.settle();
  // As a replace leaves it that fails once it has marked its new folder whole, before the folder has stepped aside.
  move_file(data + "game", data + "game_new");
  write_file(data + "game_new/moves.save", "");
  std::filesystem::copy(copies.path() + "older", data + "game", std::filesystem::copy_options::recursive);

  place(game, saved.hero().ref(), {1, 3});
  // This save writes into an existing folder. It has to finish the replace first: written into the
  // older folder, it would be lost when the marked one took its place.
  SaveGame(game);
  saved.settle();
  EXPECT_EQ(list_folders(data), std::vector<std::string>{"game"});
  // The reload and the next run find that last save.
  place(game, saved.hero().ref(), {2, 3});
  // The leader was moved to {2, 3} first, so both the reload and the load that follows must bring
  // him back to {1, 3} from the files.
  ReloadGame(game);
  saved.settle();
  EXPECT_EQ(game.env.actor->cell(), (Point{1, 3}));
  recover_saves(game);
  saved.load();
  EXPECT_EQ(game.env.actor->cell(), (Point{1, 3}));
}

TEST(Saves, TheQuestionsWhetherThereIsASaveLeaveWhatACutOffSaveLeftForTheStartOrTheNextSave) {
  // A save may be under way while they are asked, from the options pane or the menu: what stands beside the folders
  // may be its own.
  SavedGame saved;
  Game& game = saved.game;
  const std::string data = game.host.platform.data_folder;
  const std::vector<std::string> beside = {"game_new/world.save", "game_old/world.save", "world_new/world.save",
                                           "world_old/world.save"};
  for (const char* folder : {"world", "game_new", "game_old", "world_new", "world_old"}) create_folder(data + folder);
  for (const std::string& path : beside) write_file(data + path, "");
  const std::vector<std::string> within = {"game/enemy7_temp.save", "game/.writing-4242-1"};
  for (const std::string& path : within) write_file(data + path, "");

  // Asking is all that is done here, and every file planted above must still be there afterwards,
  // inside the game folder as well as beside it.
  EXPECT_TRUE(has_saved_game(game));
  EXPECT_TRUE(has_saved_world(game));
  for (const std::string& path : combined_arrays(beside, within)) EXPECT_TRUE(anything_at(data + path)) << path;

  // A save that finishes sweeps its folder.
  place(game, saved.hero().ref(), {1, 3});
  SaveGame(game);
  saved.settle();
  // The save clears the remains inside its own folder, but it leaves the world's folders alone, as
  // they are no part of a game save.
  for (const std::string& path : within) EXPECT_FALSE(anything_at(data + path)) << path;
  EXPECT_TRUE(anything_at(data + "world_new/world.save"));
}

TEST(Saves, ASaveKilledBeforeItsListOfMovesIsInPlaceLeavesTheLastSaveWhole) {
  SavedGame saved;
  place(saved.game, saved.hero().ref(), {1, 3});
  SaveGame(saved.game);
  saved.settle();
  // The next save was killed once it had written its party under the temporary name, before its list was in place:
  // the last save's list must not take that file in.
  write_file(saved.folder() + "party_temp.save", "main_party = {");
  saved.load();
  ASSERT_EQ(saved.game.main_party.size(), 2);
  EXPECT_EQ(saved.game.env.actor->cell(), (Point{1, 3}));
}

TEST(Saves, WhatAKilledSaveLeftIsDeletedBeforeTheNextLoad) {
  SavedGame saved;
  place(saved.game, saved.hero().ref(), {1, 3});
  // Killed before its list of moves was written, the save never happened.
  write_file(saved.folder() + "party_temp.save", "main_party = {}");
  write_file(saved.folder() + ".writing-4242", "main_party = {");
  saved.load();
  EXPECT_EQ(saved.game.env.actor->cell(), (Point{1, 1}));
  EXPECT_EQ(list_files(saved.folder(), "temp"), std::vector<std::string>{});
  EXPECT_EQ(list_files(saved.folder(), "writing"), std::vector<std::string>{});
}

TEST(Saves, AReloadAfterTheWorldWasWipedBringsBackItsCreaturesWithTheirParties) {
  TemporaryFolder folder;
  Scene scene{{"@1.e"}, {.data_folder = folder.path()}};
  Game& game = scene.game;
  game.env.map = Grid<EnvCell>{game.map.size()};
  game.IsInGame = true;
  SaveGame(game, true);
  scene.settle();

  // The party lets go of its members before the world is cleared, and the flag then tells the
  // reload that nothing on the map can be kept. The enemy must come back together with its party,
  // and the flag must be lowered again.
  game.main_party.remove_all();
  clear_world(game);
  game.world_wiped = true;
  ReloadGame(game);
  scene.settle();

  EXPECT_EQ(game.main_party.size(), 2);
  const EntityRef enemy = entity_at(game, {4, 1}, Layer::Creature);
  ASSERT_TRUE(enemy);
  ASSERT_TRUE(enemy->party());
  EXPECT_TRUE(enemy->party()->is_member(*enemy));
  EXPECT_FALSE(game.world_wiped);
}

/// A game of a leader, a follower and an enemy with a mind, saved into a folder of its own.
struct SavedScene : TemporaryFolder, Scene {
  // Unlike SavedGame, this does not save in its constructor. A test first arranges what the save
  // is to hold and then calls save().
  explicit SavedScene(std::initializer_list<std::string_view> rows) : Scene{rows, {.data_folder = path()}} {
    game.env.map = Grid<EnvCell>{game.map.size()};
    game.IsInGame = true;
  }
  void save() {
    SaveGame(game, true);
    settle();
  }
};

TEST(Saves, AWorldSaveWritesTheWallsWholeAndTheGroundGridAloneAndGoesAsQuietlyAsTheLastGameSave) {
  for (const bool quiet : {false, true}) {
    SavedScene scene{{"@..."}};
    Game& game = scene.game;
    scene.put("treedead03", {3, 1});
    SaveGame(game, true, quiet);
    scene.settle();
    // The game save may itself have shown progress, so the count starts again before the world
    // save. SaveWorld is not told whether to be quiet: it has to follow the last game save.
    scene.frontend.progress_shown = 0;
    SaveWorld(game, {{4, 1}});
    scene.settle();
    EXPECT_EQ(scene.frontend.progress_shown > 0, !quiet) << quiet;

    const Value walls = load_table(world_folder(game) + "base.save").names["layer_3"];
    ASSERT_EQ(walls.size(), 1);
    // A wall is written with its fields, not only by its ident, while the world file's grid is
    // written without its size.
    EXPECT_THAT(walls[1]["E"].fields(), testing::SizeIs(testing::Gt(1u)));
    EXPECT_FALSE(load_table(world_folder(game) + "world.save").names["e"].has("size"));
  }
}

TEST(Saves, TheCreaturePartiesOfASnapshotAreReadFirstAndInPlaceOfTheRootsOwn) {
  SavedScene scene{{"@..e"}};
  Game& game = scene.game;
  const PartyRef second = game.npc.new_party();
  const EntityRef orc = generate_creature(game, "orcchampion01");
  second->insert_member(orc);
  place(game, orc, {3, 1});
  scene.save();
  const std::string first_file = scene.enemy_party().ident + ".save";
  const std::string second_file = second->ident + ".save";
  // In order of name the first party's file would be read before the second's. The test depends on
  // this, since the snapshot has to overturn that order.
  ASSERT_LT(first_file, second_file);
  const std::string folder = game_folder(game);
  create_folder(folder + "snapshot/");
  write_file(folder + "snapshot/" + second_file, read_file(folder + second_file));
  // Only the copy in the snapshot can still be read, so the creature at {3, 1} comes back only if
  // the root's file is passed over.
  write_file(folder + second_file, "[ \x01junk");

  std::vector<std::string> lines;
  game.log.set_sink([&](std::string_view line) {
    if (line.starts_with("Loading ") && line.ends_with(".save")) lines.emplace_back(line);
  });
  LoadGame(game);
  scene.settle();
  EXPECT_THAT(lines, testing::IsSupersetOf({"Loading snapshot " + second_file, "Loading " + first_file}));
  EXPECT_THAT(lines, testing::Not(testing::Contains("Loading " + second_file)));
  // Gives the place of a line in the log. A missing line gives the length of the log, so the check
  // above that both were logged has to come first.
  const auto at = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) - lines.begin(); };
  EXPECT_LT(at("Loading snapshot " + second_file), at("Loading " + first_file));
  EXPECT_TRUE(creature_at(game, {3, 1}));
  EXPECT_TRUE(creature_at(game, {4, 1}));
}

TEST(Saves, ALightIsPutOnAgainAtALoadWhichEndsASneak) {
  SavedScene scene{{"@1.."}};
  Entity& hero = scene.hero();
  scene.wear(hero, "torch01");
  scene.run(scene.game.skills.make("sneak", hero.ref(), hero));
  ASSERT_TRUE(hero.character->is_sneaking);
  // The save is made while the hero sneaks. After the load the torch is lit again, and since a
  // light ends a sneak, the flag that was saved must not survive.
  scene.save();

  LoadGame(scene.game);
  scene.settle();
  const Entity& leader = *scene.game.main_party.leader();
  EXPECT_FALSE(leader.character->is_sneaking);
  ASSERT_TRUE(leader.character->light_item);
  EXPECT_EQ(leader.character->light_item->state, State::Lit);
  EXPECT_EQ(leader.character->light_item->wielder().get(), &leader);
  EXPECT_THAT(scene.floated(), testing::Contains("stopped sneaking"));
}

TEST(Saves, ACharacterIsWrittenWithEveryFieldOfItsRecordAndNothingThatIsForgotten) {
  Scene scene{"@e"};
  Entity& hero = scene.hero();
  // A blindness that passes with time is set so that there is something to leave out: the table is
  // written empty, and the word must not turn up in the text.
  hero.character->temp.blind = 3;
  const std::string text = text_of(scene.game, hero);
  for (const char* line : {R"(["temp"] = {})", R"(["prone"] = false)", R"(["partial"] = false)",
                           R"(["spellbook"] = {})", R"(["queued_spells"] = {})", R"(["no_equip"] = {})",
                           R"(["light_source"] = true)", R"(["pick_pocket"] = 0)", R"(["climb"] = 0)"}) {
    EXPECT_THAT(text, testing::HasSubstr(line));
  }
  EXPECT_THAT(text, testing::Not(testing::HasSubstr("blind")));
  // Without a light of its own, a character says so.
  EXPECT_THAT(text_of(scene.game, scene.enemy()), testing::HasSubstr(R"(["light_source"] = false)"));
}

TEST(Saves, ACharacterSavedWithoutTheFieldsAtTheirDefaultsLoadsTheSame) {
  Scene scene{"@"};
  Game& game = scene.game;
  const std::string text = text_of(game, scene.hero());
  // As the game wrote it before: without the fields of the record that stood at their defaults.
  std::vector<std::string> lines;
  std::istringstream stream{text};
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  std::string older;
  for (std::size_t at = 0; at < lines.size(); ++at) {
    const std::string& line = lines[at];
    // The left side of a line is the whole path of the field, such as entity["E"]["prone"], and
    // the tests below go by that path.
    const std::string left = line.substr(0, line.find(" = "));
    const bool is_default = line.ends_with("= false") || line.ends_with("= 0") || line.ends_with("= {}");
    // A table that is filled by the lines after it must stay, even though it is opened as an empty
    // one: without the opening, those lines would set fields in a table that does not exist.
    const bool has_more = at + 1 < lines.size() && lines[at + 1].starts_with(left + "[");
    // Two brackets mean a field of the record itself, as in entity["E"]["climb"]. Deeper values
    // are left alone, except for the skills, which have defaults of their own.
    const bool is_field =
        std::count(left.begin(), left.end(), '[') == 2 || left.starts_with(R"(entity["E"]["skills"])");
    if (!(is_default && !has_more && is_field && left.starts_with(R"(entity["E"])"))) older += line + '\n';
  }
  // Guards against a filter that no longer matches the way fields are written, in which case the
  // test would compare the text with itself.
  ASSERT_NE(older, text);
  const EntityRef rebuilt = unarchive_character(game, read_save_text(older, "older").names["entity"]);
  ASSERT_TRUE(rebuilt);
  EXPECT_EQ(text_of(game, *rebuilt), text);
}

TEST(Saves, ADialogThatCannotBeFoundAgainIsDroppedAndTheRestIsKept) {
  Scene scene{"@"};
  Game& game = scene.game;
  const EntityRef talker = generate_creature(game, "orcchampion01");
  talker->name = "Grob";
  const auto rebuilt = [&](const Value& stored) {
    const Value archive = read_save_text(text_of(game, *talker), "talker").names["entity"];
    Value fields = archive["E"];
    // The fields are taken out of the archive, changed and not put back: they refer to the
    // archive's own table, so the archive rebuilt on the next line holds the new dialog.
    fields.set("dialog", stored);
    return unarchive_entity(game, archive);
  };
  const auto record = [](std::initializer_list<Value::Field> fields) { return Value::record(fields); };
  struct Case {
    Value stored;
    const char* dialog;
    const char* flavour;
    bool unidentified;
  };
  int unidentified = 0;
  game.log.set_sink([&](std::string_view line) { unidentified += line == "Unable to unarchive unidentified dialog."; });
  // A record with a text ident that names no dialog is dropped without a word. What is no such
  // record, whether a bare text, a number, false or a record with a number for its ident, is
  // dropped with one line in the log. The talker keeps his name in every case.
  for (const Case& each :
       {Case{record({{"ident", "said"}}), "said", "", false},
        Case{record({{"ident", "flavour"}, {"text", "Hm."}}), "flavour", "Hm.", false},
        Case{record({{"ident", "nonesuch"}}), "", "", false}, Case{"said", "", "", true}, Case{7, "", "", true},
        Case{false, "", "", true}, Case{record({{"ident", 7}}), "", "", true}}) {
    unidentified = 0;
    const EntityRef entity = rebuilt(each.stored);
    ASSERT_TRUE(entity) << Dump(each.stored);
    EXPECT_EQ(entity->name, "Grob");
    EXPECT_EQ(entity->talker.view().dialog, each.dialog) << Dump(each.stored);
    EXPECT_EQ(entity->talker.view().flavour_text, each.flavour) << Dump(each.stored);
    EXPECT_EQ(unidentified, each.unidentified ? 1 : 0) << Dump(each.stored);
  }
}

TEST(Saves, TwoAcquaintancesWhoseKeysWouldBeAlikeAreBothWritten) {
  Scene scene{"@e"};
  Game& game = scene.game;
  // "enemy1" and its eleventh member, "enemy11" and its first.
  const PartyRef first = game.npc.new_party("enemy1");
  const PartyRef eleventh = game.npc.new_party("enemy11");
  for (int count = 0; count < 11; ++count) first->insert_member(generate_creature(game, "orcchampion01"));
  eleventh->insert_member(generate_creature(game, "orcchampion01"));
  apply_build(game, scene.enemy(), "brawler");
  for (const EntityRef& known : {first->members.at(10), eleventh->members.at(0)})
    scene.enemy().ai->awareness.push_back({known, -10, 1});

  const Value stored = read_save_text(text_of(game, scene.enemy()), "known").names["entity"]["E"]["awareness"];
  std::set<std::string> named;
  for (const auto& [key, entry] : stored.fields()) {
    named.insert(entry["party_ident"].text() + "/" + std::to_string(entry["index"].integer()));
  }
  EXPECT_EQ(named, (std::set<std::string>{"enemy1/11", "enemy11/1"}));
}

TEST(Saves, CreaturesThatAReloadKeepsStillKnowTheHeroes) {
  SavedScene scene{{"@1.e"}};
  Game& game = scene.game;
  apply_build(game, scene.enemy(), "brawler");
  scene.enemy().ai->awareness.push_back({scene.hero(1).ref(), -40, 3});
  scene.save();

  ReloadGame(game);
  scene.settle();
  const EntityRef kept = entity_at(game, {4, 1}, Layer::Creature);
  // The same object must still stand there: the reload kept the creature and read only the heroes
  // again. Its acquaintance therefore has to be tied to the new hero who took the old one's place.
  ASSERT_EQ(kept.get(), &scene.enemy());
  const Acquaintance* known = kept->ai->entry_for(*game.main_party.members.at(1));
  ASSERT_TRUE(known);
  EXPECT_EQ(known->affinity, -40);
  EXPECT_EQ(known->spot_time, 3);
  // The leader was never known, and tying the others again must not add him.
  EXPECT_FALSE(kept->ai->entry_for(*game.main_party.members.at(0)));
}

TEST(Saves, AfterAReloadOrALoadUnderPermadeathCreaturesKnowTheHeroesWhoAreStillAlive) {
  // The reload keeps the creature's party as it stands or reads it again, and the load reads it, from a file that names
  // each hero by its place in the heroes' file: the fallen hero's place is still its own there.
  enum class Theirs { Kept, ReadAgain, Loaded };
  for (const Theirs theirs : {Theirs::Kept, Theirs::ReadAgain, Theirs::Loaded}) {
    SCOPED_TRACE(static_cast<int>(theirs));
    SavedScene scene{{"@12.e"}};
    Game& game = scene.game;
    game.main_party.permadeath = true;
    for (int member = 0; member < 3; ++member) {
      // Heroes who have died are left out by their id under permadeath, so each needs one that
      // differs from the others.
      scene.hero(member).character->unique_id = std::to_string(member);
      scene.hero(member).name = "hero " + std::to_string(member);
    }
    apply_build(game, scene.enemy(), "brawler");
    scene.enemy().ai->awareness = {{scene.hero(1).ref(), -10, 2}, {scene.hero(2).ref(), -40, 3}};
    scene.save();
    scene.act([&] { receive_damage(game, scene.hero(1), nullptr, Damage(1000)); });
    scene.settle();
    ASSERT_EQ(game.main_party.size(), 2);
    // A party that has been touched since the save is read again from its file, and its creatures
    // are then new objects.
    if (theirs == Theirs::ReadAgain) scene.enemy_party().touched = Touched::Yes;

    if (theirs == Theirs::Loaded) {
      LoadGame(game);
    } else {
      ReloadGame(game);
    }
    scene.settle();
    ASSERT_EQ(game.main_party.size(), 2);
    const EntityRef enemy = entity_at(game, {5, 1}, Layer::Creature);
    ASSERT_TRUE(enemy && enemy->ai);
    EXPECT_EQ(enemy.get() == &scene.enemy(), theirs == Theirs::Kept);
    std::map<std::string, double> known;
    for (const Acquaintance& each : enemy->ai->awareness) {
      const EntityRef hero = each.creature.lock();
      ASSERT_TRUE(hero && game.main_party.is_member(*hero));
      known[hero->name] = each.affinity;
    }
    // With hero 1 gone, hero 2 moves up to the second place. Going by the place in the living
    // party would give him the -10 that belongs to the dead hero, or lose the third entry. He must
    // have his own -40, and the dead hero must be forgotten.
    EXPECT_EQ(known, (std::map<std::string, double>{{"hero 2", -40}}));
  }
}

TEST(Saves, AfterAReloadKeptCreaturesKnowTheHeroesTheyKnewThoughThePartyChangedSinceTheSave) {
  enum class Since { MemberDied, LeaderChanged };
  struct Case {
    Since since;
    /// Saved before heroes had ids, and loaded since.
    bool old_save;
  };
  for (const auto [since, old_save] :
       {Case{Since::MemberDied, false}, Case{Since::LeaderChanged, false}, Case{Since::LeaderChanged, true}}) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(since) << old_save);
    SavedScene scene{{"@12.e"}};
    Game& game = scene.game;
    for (int member = 0; member < 3; ++member) scene.hero(member).name = "hero " + std::to_string(member);
    apply_build(game, scene.enemy(), "brawler");
    scene.enemy().ai->awareness.push_back({scene.hero(1).ref(), -40, 3});
    scene.enemy().ai->awareness.push_back({scene.hero(2).ref(), -10, 2});
    scene.save();
    if (old_save) {
      const std::string path = game_folder(game) + "party.save";
      std::string text;
      // The ids are cut out of the file and the game loaded from it, which leaves heroes like
      // those of a save from before there were ids. With no id to go by, they have to be matched
      // in another way.
      for (const std::string& line : split(read_file(path), '\n')) {
        if (!contains(line, "unique_id")) text += line + '\n';
      }
      write_file(path, text);
      LoadGame(game);
      scene.settle();
    }
    const auto enemy = [&] { return entity_at(game, {5, 1}, Layer::Creature); };
    // A copy of the list, since the death or the change of leader below alters the party's own.
    const std::vector heroes = game.main_party.members;
    if (since == Since::MemberDied) {
      scene.act([&] { receive_damage(game, *heroes.at(1), nullptr, Damage(1000)); });
    } else {
      scene.act([&] { game.main_party.set_leader(*heroes.at(2)); });
    }
    scene.settle();
    // Somebody else must stand in the second place now. If not, a reload that matched the heroes
    // by their present place would pass by luck.
    ASSERT_NE(game.main_party.members.at(1), heroes.at(1));
    const EntityRef kept = enemy();

    ReloadGame(game);
    scene.settle();
    ASSERT_EQ(game.main_party.size(), 3);
    ASSERT_EQ(enemy(), kept);
    std::map<std::string, double> known;
    for (const Acquaintance& each : kept->ai->awareness) {
      const EntityRef hero = each.creature.lock();
      ASSERT_TRUE(hero && game.main_party.is_member(*hero));
      // The hero that the creature knows must be the one who stands on the map, not an object from
      // before the reload that has the same name.
      EXPECT_EQ(entity_at(game, hero->cell(), Layer::Creature), hero);
      known[hero->name] = each.affinity;
    }
    EXPECT_EQ(known, (std::map<std::string, double>{{"hero 1", -40}, {"hero 2", -10}}));
  }
}

TEST(Saves, AfterAReloadKeptCreaturesStillKnowAHeroWhoLeftThePartyBeforeTheSave) {
  // Charmed away, it stands with a party of its own that the reload keeps.
  SavedScene scene{{"@12.e"}};
  Game& game = scene.game;
  apply_build(game, scene.enemy(), "brawler");
  const EntityRef charmed = scene.hero(2).ref();
  scene.enemy().ai->awareness.push_back({charmed, -40, 3});
  // The third hero leaves for a party of his own before the save, so he is read with neither the
  // heroes nor the enemy's party. The reload must not drop the entry because its creature is
  // missing from the main party.
  scene.act([&] { split_off(game, *charmed); });
  scene.save();

  ReloadGame(game);
  scene.settle();
  ASSERT_EQ(entity_at(game, {5, 1}, Layer::Creature).get(), &scene.enemy());
  ASSERT_EQ(entity_at(game, charmed->cell(), Layer::Creature), charmed);
  const Acquaintance* known = scene.enemy().ai->entry_for(*charmed);
  ASSERT_TRUE(known);
  EXPECT_EQ(known->affinity, -40);
}

TEST(Saves, AfterAReloadKeptCreaturesKnowTheCreaturesTheyKnewThoughAPartyOfThemLostAMemberSinceTheSave) {
  SavedScene scene{{"@..e", "....", ".ee."}};
  Game& game = scene.game;
  Party& orcs = scene.enemy_party();
  Entity& watcher = scene.enemy();
  // The watcher begins in the same party as the two orcs. He is moved to one of his own, so that
  // the orcs' party can change while his stays untouched.
  orcs.remove_member(watcher);
  const PartyRef watchers = game.npc.new_party();
  watchers->insert_member(watcher.ref());
  apply_build(game, watcher, "brawler");
  for (int orc = 1; orc <= 2; ++orc) scene.enemy(orc).name = "orc " + std::to_string(orc);
  watcher.ai->awareness = {{scene.enemy(1).ref(), -10, 1}, {scene.enemy(2).ref(), -40, 2}};
  watchers->mod_affinity(orcs, -20);
  scene.save();
  // The first orc dies, and is let go of at the next round: the second takes its place in the party.
  scene.act([&] { receive_damage(game, scene.enemy(1), nullptr, Damage(1000)); });
  scene.settle();
  // Until this list is cleared, the game still holds the dead orc. Clearing it lets go of him, as
  // the next round would, so the watcher's reference to him no longer leads anywhere at the
  // reload.
  game.env.fallen.clear();
  ASSERT_EQ(orcs.size(), 1);
  // An untouched party is kept by the reload, which is the case under test. Had the death touched
  // it, it would be read from its file instead.
  ASSERT_EQ(watchers->touched, Touched::No);

  // Used after the reload and again after a save and a load. Both orcs must be known by name with
  // their own affinity, both must be the ones on the map, and the feeling of -20 between the
  // parties must have lasted.
  const auto expect_to_know_both = [&](Point at) {
    const EntityRef kept = entity_at(game, at, Layer::Creature);
    ASSERT_TRUE(kept && kept->ai);
    std::map<std::string, double> known;
    for (const Acquaintance& each : kept->ai->awareness) {
      const EntityRef orc = each.creature.lock();
      ASSERT_TRUE(orc);
      EXPECT_EQ(entity_at(game, orc->cell(), Layer::Creature).get(), orc.get()) << orc->name;
      known[orc->name] = each.affinity;
    }
    EXPECT_EQ(known, (std::map<std::string, double>{{"orc 1", -10}, {"orc 2", -40}}));
    EXPECT_EQ(party_of(*kept).affinity(*game.npc.get(orcs.ident)), -20);
  };
  ReloadGame(game);
  scene.settle();
  ASSERT_EQ(entity_at(game, {4, 1}, Layer::Creature).get(), &watcher);
  expect_to_know_both({4, 1});
  // The next save writes the watcher's party again, naming the orcs as the last one did.
  watchers->touched = Touched::Yes;
  SaveGame(game);
  scene.settle();
  LoadGame(game);
  scene.settle();
  expect_to_know_both({4, 1});
}

TEST(Saves, AGatheredMemberLyingUnderAnotherCreatureStandsUpBesideItOrStaysDown) {
  enum class Above { Hero, Stranger };
  struct Case {
    std::initializer_list<std::string_view> rows;
    Above above;
    /// Where the first follower lies.
    Point lying;
    bool pinned;
  };
  for (const auto& [rows, above, lying, pinned] : {
           // Beside the leader already, it would walk nowhere.
           Case{{"@1.2", "...e"}, Above::Hero, {2, 1}, false},
           Case{{"@1.2", "...e"}, Above::Stranger, {2, 1}, false},
           Case{{"1#@.", "##.e"}, Above::Stranger, {1, 1}, true},
       }) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(above) << pinned);
    SavedScene scene(rows);
    Game& game = scene.game;
    // A lying creature is on another layer than a standing one, which is how two can share a cell.
    // The other is put on top only after this one lies down.
    set_prone(game, scene.hero(1), true);
    Entity& other = above == Above::Hero ? scene.hero(2) : scene.enemy();
    place(game, other.ref(), lying);
    // Everyone is on the map, and none hides another on the same layer of a cell.
    const auto expect_everyone_in_place = [&](int heroes) {
      std::vector<EntityRef> everyone = game.main_party.members;
      for (const auto& [key, party] : game.npc.parties) insert_table(everyone, party->members);
      ASSERT_EQ(game.main_party.size(), heroes);
      // The heroes and the one enemy. The count comes first, since a creature missing from its
      // party would not be noticed by the loop below.
      ASSERT_EQ(everyone.size(), heroes + 1u);
      for (const EntityRef& each : everyone) {
        EXPECT_TRUE(each->on_map()) << each->name;
        EXPECT_EQ(entity_at(game, each->cell(), each->layer()).get(), each.get()) << each->name;
      }
    };

    const int heroes = game.main_party.size();
    game.main_party.gather(true);
    scene.settle();
    expect_everyone_in_place(heroes);
    // In the third map the cells around {1, 1} are walls, so there is nowhere to stand up and the
    // follower stays down. In the other two he has room and must have moved away.
    EXPECT_EQ(scene.hero(1).character->prone, pinned);
    EXPECT_EQ(scene.hero(1).cell() == lying, pinned);
    if (above == Above::Stranger) {
      EXPECT_EQ(other.cell(), lying);
    }

    // The same check after a save and a load, as creatures that share a cell must not replace one
    // another when they are put back.
    scene.save();
    LoadGame(game);
    scene.settle();
    expect_everyone_in_place(heroes);
  }
}

TEST(Saves, NothingIsSavedFromTheDeathOfTheLastHeroUntilTheReloadBringsThePartyBack) {
  enum class Asked { ByThePlayer, ByAnAutosave, BeforeTheDeath };
  for (const Asked asked : {Asked::ByThePlayer, Asked::ByAnAutosave, Asked::BeforeTheDeath}) {
    SCOPED_TRACE(static_cast<int>(asked));
    SavedScene scene{{"@.e"}};
    Game& game = scene.game;
    game.host.minimap.reset(game.map.size());
    scene.save();
    const auto files = [&] {
      Files all;
      for (const std::string& name : list_files(game_folder(game))) all[name] = read_file(game_folder(game) + name);
      return all;
    };
    const Files saved = files();
    // The marker is set after the save, so it would show in the minimap file if anything were
    // written, and it must be gone after the reload.
    game.host.minimap.insert_marker("cache", {3, 1}, palette::red);
    scene.act([&] {
      // The save is only queued here, and the death comes before it can run. So whether saving is
      // allowed has to be looked at again when the save starts.
      if (asked == Asked::BeforeTheDeath) SaveGame(game);
      receive_damage(game, scene.hero(), &scene.enemy(), Damage(1000));
    });
    scene.settle();
    // The killer takes the leader's place. A save made now would store the enemy as the player's
    // party.
    ASSERT_EQ(game.main_party.leader().get(), &scene.enemy());
    scene.floated();

    // The death text is up.
    if (asked == Asked::ByThePlayer) SaveGame(game);
    if (asked == Asked::ByAnAutosave) SaveGameIfNeeded(game, true);
    scene.settle();
    // Only a request by the player is answered. An autosave, or a save overtaken by the death, is
    // dropped in silence.
    EXPECT_EQ(scene.floated(), asked == Asked::ByThePlayer ? std::vector<std::string>{"no saving after death"}
                                                           : std::vector<std::string>{});
    EXPECT_TRUE(files() == saved);

    ReloadGame(game);
    scene.settle();
    ASSERT_EQ(game.main_party.size(), 1);
    EXPECT_EQ(game.main_party.leader()->race, "human");
    EXPECT_EQ(game.main_party.leader()->cell(), (Point{1, 1}));
    const EntityRef orc = entity_at(game, {3, 1}, Layer::Creature);
    ASSERT_TRUE(orc);
    EXPECT_FALSE(in_main_party(*orc));
    EXPECT_FALSE(game.host.minimap.markers().contains("cache"));
    // Getting the party back is also what allows saving again.
    EXPECT_FALSE(saving_refused(game));
  }
}

TEST(Saves, AReloadKeepsNothingThatThePartySawSinceTheSaveAndTheNextSaveWritesTheSameMinimap) {
  // Outdoors the sun sets on the walk, and the reload gives back the daylight of the save; indoors a lamp burns where
  // the walk ends. Either way the light changes after the minimap is read again, and the view must have left by then.
  struct Case {
    bool indoors;
    bool falls;
  };
  for (const Case each : {Case{false, true}, Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(testing::Message() << each.indoors << each.falls);
    SavedScene scene{{"@.......................................e"}};
    Game& game = scene.game;
    std::shared_ptr<LightSource> lamp;
    if (each.indoors) {
      for (const Point cell : game.map.bounds()) game.map.set_environment(cell, Environment::Indoors);
      lamp = game.host.light.add_source({38, 1}, 6);
      lamp->lit = true;
    } else {
      game.pather.steps_taken = 240;
    }
    // An imp near the end of the walk has a party of its own, apart from the enemy's, so it can be
    // noticed and outlined without having part in the fall.
    const EntityRef watcher = generate_creature(game, "imp01");
    game.npc.new_party()->insert_member(watcher);
    place(game, watcher, {38, 1});
    game.host.minimap.reset(game.map.size());
    game.host.light.update();
    scene.save();
    const std::string saved = read_file(game_folder(game) + "minimap.save");

    scene.plan_walk({35, 1});
    scene.settle();
    scene.act([&] {
      scene.dice({20, 1});
      game.env.update_awareness();
      if (each.falls) receive_damage(game, scene.hero(), &scene.enemy(), Damage(1000));
    });
    scene.settle();
    // The test is worth something only if the walk did explore new ground and the imp did get an
    // outline and meters, so these are made sure of before the reload.
    ASSERT_TRUE(game.host.minimap.explored({36, 1}));
    ASSERT_NE(watcher->outline, Outline::None);
    ASSERT_TRUE(watcher->meters_shown);
    // The fall takes the prompt away by itself.
    ASSERT_EQ(game.host.text_panes.prompt().empty(), each.indoors || each.falls);

    ReloadGame(game);
    scene.settle();
    scene.floated();
    // The saved file is read into a minimap of its own, and the light's explored cells are
    // compared with it one by one. A cell seen on the walk that is still marked would appear in
    // the list.
    Minimap as_saved{game.map.size()};
    as_saved.load(saved);
    const auto explored_since = filtered(
        game.map.bounds(), [&](Point cell) { return game.host.light.explored(cell) != as_saved.explored(cell); });
    EXPECT_THAT(explored_since, ElementsAre());
    EXPECT_FALSE(game.host.light.displayed_level({36, 1}));
    EXPECT_EQ(game.host.light.view_point(), (Point{1, 1}));
    EXPECT_EQ(watcher->outline, Outline::None);
    EXPECT_FALSE(watcher->meters_shown);
    EXPECT_EQ(game.host.text_panes.prompt(), "");
    ASSERT_TRUE(game.env.actor_cursor);
    EXPECT_EQ(game.env.actor_cursor->location, (Point{1, 1}));

    scene.save();
    // The strictest check comes last: saving again without having moved must give the very same
    // text, so nothing explored since can have slipped in by way of the changed light.
    EXPECT_EQ(read_file(game_folder(game) + "minimap.save"), saved);
  }
}

/// Every party's affinities towards the others and every creature's towards those it knows, by ident and by name.
std::map<std::string, std::map<std::string, double>> attitudes_in(Game& game) {
  // Parties are entered by ident and creatures by name in one map, so a test must keep the two
  // sorts of names apart. A reference that leads nowhere is entered as "?", which makes it show in
  // a comparison instead of vanishing.
  std::map<std::string, std::map<std::string, double>> all;
  std::vector<PartyRef> parties{game.main_party.ref()};
  for (const auto& [key, party] : game.npc.parties) parties.push_back(party);
  for (const PartyRef& party : parties) {
    auto& towards = all[party->ident];
    for (const auto& [other, affinity] : party->awareness) {
      towards[other.expired() ? "?" : other.lock()->ident] = affinity;
    }
    for (const EntityRef& member : party->members) {
      if (!member->ai) continue;
      auto& known = all[member->name];
      for (const Acquaintance& each : member->ai->awareness) {
        known[each.creature.expired() ? "?" : each.creature.lock()->name] = each.affinity;
      }
    }
  }
  return all;
}

TEST(Saves, AReloadGivesBackTheAttitudesAsSavedAndALoadAllButThePartysOwn) {
  // Since the save the party meets the orcs and warms further to the watchers, and the watchers either form a first
  // impression of the party or notice an orc. Then the last hero falls to the orcs, who take the party's place, and the
  // player reloads from the death screen; or the player reloads at once, or after the editor wiped the world, which
  // takes a full load; or loads from the menu, which starts the party's own attitudes afresh.
  enum class Then { Falls, Reloads, ReloadsAWipedWorld, Loads };
  enum class Watchers { FormAnImpression, NoticeAnOrc };
  struct Case {
    Then then;
    Watchers since;
  };
  for (const auto [then, since] :
       {Case{Then::Falls, Watchers::FormAnImpression}, Case{Then::Reloads, Watchers::FormAnImpression},
        Case{Then::Reloads, Watchers::NoticeAnOrc}, Case{Then::ReloadsAWipedWorld, Watchers::NoticeAnOrc},
        Case{Then::Loads, Watchers::NoticeAnOrc}}) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(then) << static_cast<int>(since));
    SavedScene scene{{"@.e......e"}};
    Game& game = scene.game;
    Party& orcs = scene.enemy_party();
    const EntityRef orc = scene.enemy(0).ref();
    const EntityRef watcher = scene.enemy(1).ref();
    orc->name = "orc";
    watcher->name = "watcher";
    orcs.remove_member(*watcher);
    const PartyRef watchers = game.npc.new_party();
    watchers->insert_member(watcher);
    apply_build(game, *watcher, "brawler");
    watcher->ai->awareness = {{scene.hero().ref(), -40, 1}};
    watchers->mod_affinity(orcs, 30);
    orcs.mod_affinity(game.main_party, -20);
    game.main_party.mod_affinity(*watchers, 5);
    scene.save();
    // Taken after the save and before anything changes, this is what a reload has to give back.
    auto as_saved = attitudes_in(game);
    const auto party_files = [&] {
      Files all;
      for (const std::string& name : list_files(game_folder(game))) {
        // After a load the main party's attitudes start afresh, so its file will differ, and it is
        // compared only for the reloads.
        if ((name == "party.save" && then != Then::Loads) || contains(name, "enemy")) {
          all[name] = read_file(game_folder(game) + name);
        }
      }
      return all;
    };
    const Files saved = party_files();

    scene.act([&] {
      // The result is not used: asking for an affinity that is not there yet is what makes the
      // party form one, and the reload must take it away again.
      game.main_party.affinity(orcs);
      game.main_party.mod_affinity(*watchers, 10);
      if (since == Watchers::FormAnImpression) {
        watchers->affinity(game.main_party);
      } else {
        did_notice(game, *watcher, *orc, 10);
      }
      if (then == Then::Falls) receive_damage(game, scene.hero(), orc.get(), Damage(1000));
    });
    scene.settle();
    // Without a difference at this point the comparison after the reload would prove nothing.
    ASSERT_NE(attitudes_in(game), as_saved);
    if (then == Then::Falls) {
      ASSERT_EQ(game.main_party.leader(), orc);
    }

    if (then == Then::Loads) {
      LoadGame(game);
      // The load is held to the same attitudes as the reload, except for the main party's own
      // towards the others.
      as_saved[game.main_party.ident].clear();
    } else {
      if (then == Then::ReloadsAWipedWorld) {
        game.main_party.remove_all();
        clear_world(game);
        game.world_wiped = true;
      }
      ReloadGame(game);
    }
    scene.settle();
    EXPECT_EQ(attitudes_in(game), as_saved);
    scene.save();
    const Files written = party_files();
    // A file that is missing counts as an empty text, so it fails with its name instead of
    // throwing. The count below catches files that were added.
    for (const auto& [name, text] : saved) EXPECT_EQ(written.contains(name) ? written.at(name) : "", text) << name;
    EXPECT_EQ(written.size(), saved.size());
  }
}

TEST(Saves, AReloadTakesOffTheOutlinesAndMetersGivenSinceTheSaveInBlocksThatItKeeps) {
  // Nobody moves, so the reload keeps the far block and the creature's party as they are.
  SavedScene scene{{"@.....................e"}};
  Game& game = scene.game;
  const EntityRef chest = scene.put("chest02EW", {20, 1});
  scene.give(*chest, "torch01");
  scene.save();

  scene.act([&] {
    // The cast is made by hand here because SavedScene has no casting helpers. Power 30 has to
    // reach the enemy at the far end of the field.
    const CastRef vision = make_cast(game, game.spells.at("vision"), scene.hero());
    vision->fixed_power = 30;
    vision->perform();
    game.env.spot_interesting(scene.hero(), {chest->cell()}, 100.0);
  });
  // Both marks must really have been given, to the creature by the spell and to the chest by the
  // search, before their removal can mean anything.
  ASSERT_EQ(scene.enemy().outline, Outline::Neutral);
  ASSERT_TRUE(scene.enemy().meters_shown);
  ASSERT_EQ(chest->outline, Outline::Interesting);

  ReloadGame(game);
  scene.settle();
  ASSERT_TRUE(scene.enemy().on_map());
  ASSERT_TRUE(chest->on_map());
  EXPECT_EQ(scene.enemy().outline, Outline::None);
  EXPECT_FALSE(scene.enemy().meters_shown);
  EXPECT_THAT(scene.enemy().meters(), testing::IsEmpty());
  EXPECT_EQ(chest->outline, Outline::None);
}

TEST(Saves, AReloadAfterTheDeathOfTheLastHeroThatFailsLeavesTheChoiceOfTheDeathScreenOpen) {
  SavedScene scene{{"@.e"}};
  Game& game = scene.game;
  scene.save();
  scene.act([&] { receive_damage(game, scene.hero(), &scene.enemy(), Damage(1000)); });
  scene.settle();
  ASSERT_TRUE(in_main_party(scene.enemy()));
  // The death itself has put the screen up. The flag is lowered so that finding it raised again
  // can come only from the failed reload.
  scene.frontend.death_screen_shown = false;
  const std::string misc = game_folder(game) + "misc.save";
  write_file(misc, read_file(misc) + "key_history = \"none\"\n");

  ReloadGame(game);
  scene.settle();
  scene.take_fault();
  EXPECT_THAT(scene.frontend.error_shown, testing::StartsWith("Unable to reload the game."));
  EXPECT_TRUE(scene.frontend.death_screen_shown);
  // The killers still stand as the party, so saving has to stay refused after the failure, too.
  EXPECT_TRUE(saving_refused(game));
}

TEST(Saves, AReloadedBlockKeepsTheCreaturesLyingInIt) {
  // They come back with their parties, the heroes before the blocks are read, and a block file holds none of them.
  SavedScene scene{{"@1.e"}};
  Game& game = scene.game;
  set_prone(game, scene.hero(1), true);
  set_prone(game, scene.enemy(), true);
  scene.save();
  // The torch was not there at the save. Its disappearance shows that the block was read again,
  // which is what could have swept away the two who lie in it.
  scene.put("torch01", {3, 1});

  ReloadGame(game);
  scene.settle();
  EXPECT_THAT(entities_at(game, {3, 1}), ElementsAre());
  EXPECT_THAT(entities_at(game, {2, 1}), ElementsAre(game.main_party.members.at(1)));
  EXPECT_EQ(entity_at(game, {4, 1}, Layer::Lying).get(), &scene.enemy());
}

TEST(Saves, ACreaturePartyRemembersHowManyItSetOutWith) {
  Scene scene{"@ee"};
  Party& party = scene.enemy_party();
  // The party has two members, so 4 cannot be got by counting them again and must come from the
  // file.
  party.original_size = 4;
  const Value parties = read_save_text(creature_party_file_text(scene.game, party), "party").result;
  const RestoredParty restored = unarchive_party(scene.game, parties[party.ident], party.ident);
  EXPECT_EQ(restored.party->original_size, 4);
}

TEST(Saves, AReloadThatCannotReadThePartyLeavesTheGameAsItWas) {
  SavedGame saved;
  Game& game = saved.game;
  place(game, saved.hero().ref(), {1, 3});
  // This file is unreadable from its first character, so the reload has to give up before it takes
  // the present party apart.
  write_file(saved.folder() + "party.save", "[ \x01junk");
  ReloadGame(game);
  saved.settle();
  saved.take_fault();
  EXPECT_EQ(game.main_party.size(), 2);
  EXPECT_EQ(saved.hero().cell(), (Point{1, 3}));
  EXPECT_TRUE(game.map.contains(saved.hero().cell()));
}

TEST(Saves, AFightIsTakenUpInTheSameOrderAndAtTheSameTurn) {
  Scene scene{"@1e"};
  Env& env = scene.game.env;
  // So low an initiative puts the enemy last whatever the dice say, which leaves the first two
  // turns to the heroes.
  scene.enemy().character->init_base = -100;
  scene.act([&] { InitiateCombat(scene.game, scene.hero(), scene.enemy()); });
  // Waiting passes the first turn on, so the fight is archived with the second in the order to
  // act. A fight taken up from its beginning would give the first one instead.
  scene.run("wait", *env.actor, env.actor);
  const Value fight = env.archive_combat();
  const auto order = env.order;
  scene.act([&] { env.end_combat(); });

  scene.act([&] { env.unarchive_combat(fight); });
  EXPECT_EQ(env.order, order);
  EXPECT_EQ(env.actor, order.at(1));
}

TEST(Saves, ASaveAskedForInAFightSaysWhyItIsRefused) {
  Scene scene{"@1e"};
  scene.act([&] { InitiateCombat(scene.game, scene.hero(), scene.enemy()); });
  // Empties what the start of the fight floated, so the next look finds only the answer to the
  // save. An autosave in the same place must say nothing.
  scene.floated();
  scene.act([&] { SaveGame(scene.game); });
  EXPECT_EQ(scene.floated(), std::vector<std::string>{"no saving in combat"});
  scene.act([&] { SaveGameIfNeeded(scene.game, true); });
  EXPECT_THAT(scene.floated(), testing::IsEmpty());
}

TEST(NewParty, TheSavedGameStaysWholeUntilTheNewOneReplacesIt) {
  SavedGame saved;
  Game& game = saved.game;
  // The old game's list of the living must not outlast it, or it would be applied to the heroes of
  // the new game.
  write_file(saved.folder() + "perma.save", "living = {}");
  SaveWorld(game, {{1, 1}, {2, 2}});
  saved.settle();
  form_main_party(game, {default_character(game, "dwarf")});
  game.env.step_frac = 3;
  LoadWorld(game);
  // Were the process to die at any moment, the next run would find a game to continue.
  for (int step = 0; step < 1000 && !game.host.queue.idle(); ++step) {
    // Time runs in slices of 5 milliseconds, with a look at the folder after each, so a gap
    // between deleting the old game and putting the new one in place would be seen. The limit of
    // 1000 keeps a queue that never empties from hanging the test.
    game.host.run_for(5);
    ASSERT_TRUE(file_exists(saved.folder() + "party.save")) << step;
  }
  saved.settle();

  EXPECT_EQ(game.env.step_frac, 0);
  EXPECT_FALSE(file_exists(saved.folder() + "perma.save"));
  saved.load();
  EXPECT_EQ(game.main_party.leader()->ident, "dwarf");
}

TEST(NewParty, AWorldWithTooFewStartingPointsFailsToLoadAndSaysSo) {
  SavedGame saved;
  Game& game = saved.game;
  SaveWorld(game, {{1, 1}});
  saved.settle();
  // Two heroes need two starting points, and the world was saved with one.
  form_main_party(game, {default_character(game, "dwarf"), default_character(game, "elf")});
  LoadWorld(game);
  saved.settle();
  saved.take_fault();
  EXPECT_THAT(saved.frontend.error_shown, testing::Not(testing::IsEmpty()));
  // The game saved before is still there to go on with.
  EXPECT_TRUE(file_exists(saved.folder() + "party.save"));
}

TEST(NewParty, NamesakesAreNumberedAndEachKeepsItsRacesSpell) {
  Scene scene{"."};
  const EntityRef gnome = default_character(scene.game, "gnome");
  // The same gnome is passed three times and must become three heroes. Were they one object, the
  // names would run together, and the spells given to the second would appear on the original,
  // whose spellbook is checked to be empty.
  form_main_party(scene.game, {gnome, gnome, gnome});
  const auto& members = scene.game.main_party.members;
  EXPECT_THAT(transformed_array(members, [](const EntityRef& each) { return each->name; }),
              ElementsAre("gnome", "gnome1", "gnome2"));

  assign_spells(scene.game, *members[1], 1);
  EXPECT_THAT(members[1]->character->spellbook, testing::Contains(testing::Pair(testing::_, 2)));
  EXPECT_THAT(gnome->character->spellbook, ElementsAre());
}

TEST(NewParty, AWellEquippedCasterBringsMushroomsAndScrolls) {
  Scene scene{"@"};
  scene.hero().character->stats[Stat::Int] = 18;
  // With intelligence 18 and the argument 3 the caster must end up with nine blue mushrooms and
  // six scrolls, on top of whatever else he is given.
  equip_character(scene.game, scene.hero(), false, 3);
  EXPECT_EQ(scene.game.mushrooms.stock[Flavor::Blue], 9);
  const auto is_scroll = [](const EntityRef& item) { return item->ident.starts_with("scroll_of_"); };
  EXPECT_EQ(count_where(scene.hero().container->inventory, is_scroll), 6);
}

TEST(CharPool, ComesBackAsSavedAndAnUnreadableOneIsKept) {
  const TemporaryFolder data;
  Scene scene{{"."}, {.data_folder = data.path()}};
  CharPool pool = default_pool(scene.game);
  // An empty place in the pool has to come back as an empty place, without the characters after it
  // moving up.
  pool[3] = nullptr;
  save_pool(scene.game, pool);
  EXPECT_EQ(pool_text(scene.game, load_pool(scene.game, false).value()), pool_text(scene.game, pool));

  // A damaged character makes the whole pool unreadable: left out, it would be lost at the next save of the pool.
  // Each is kept under a name of its own, so that a pool damaged later does not take the place of one kept before.
  const std::string path = data.path() + "charpool.lua";
  std::string damaged = read_file(path);
  const std::string hit_points = "charpool[1][\"E\"][\"hp\"][\"base\"] = 66";
  // The text is still well formed, and only the value is impossible. So the damage is found while
  // a character is rebuilt, not while the file is read.
  damaged.replace(damaged.find(hit_points), hit_points.size(), "charpool[1][\"E\"][\"hp\"][\"base\"] = 1e+308");
  const std::pair<std::string, std::string> kept[] = {
      {"junk", path + ".unreadable"},
      {damaged, path + ".unreadable2"},
      {"charpool = {}\ncharpool[1] = charpool\n", path + ".unreadable3"},
  };
  for (const auto& [broken, aside] : kept) {
    write_file(path, broken);
    scene.frontend.error_shown.clear();
    load_pool(scene.game, false);
    EXPECT_THAT(scene.frontend.error_shown, testing::HasSubstr(aside + "."));
  }
  // Read only after the last pool was set aside, so a later one that took the place of an earlier
  // one would be found out.
  for (const auto& [broken, aside] : kept) EXPECT_TRUE(read_file(aside) == broken) << aside;

  // Whatever else stands in its place is no pool either, and the next save of the pool could not replace it.
  const std::string aside = path + ".unreadable";
  const std::function<void()> intruders[] = {
      [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
      [&] { create_folder(path + "/inside"); },
  };
  for (const auto& intrude : intruders) {
    // The name is made free again, so each intruder is expected under the first name and not under
    // a numbered one.
    std::filesystem::remove_all(aside);
    intrude();
    scene.frontend.error_shown.clear();
    load_pool(scene.game, false);
    EXPECT_FALSE(anything_at(path));
    EXPECT_TRUE(anything_at(aside));
    EXPECT_THAT(scene.frontend.error_shown, testing::HasSubstr("it is not a regular file"));
    EXPECT_THAT(scene.frontend.error_shown, testing::HasSubstr(aside));
  }
}

TEST(Saves, UnderPermadeathHeroesWhoJoinedSinceADeathComeBackFromTheNextSave) {
  enum class Joined { Recruited, Reincarnated };
  for (const Joined joined : {Joined::Recruited, Joined::Reincarnated}) {
    SCOPED_TRACE(static_cast<int>(joined));
    SavedScene scene{{"@1.e"}};
    Game& game = scene.game;
    game.main_party.permadeath = true;
    scene.save();
    scene.act([&] { receive_damage(game, scene.hero(1), nullptr, Damage(1000)); });
    EntityRef newcomer;
    if (joined == Joined::Recruited) {
      newcomer = scene.spawn("imp01", {3, 2}, "soldier");
      newcomer->character->wait_here = true;
      scene.run("recruit", scene.hero(), newcomer);
    } else {
      // The last hero falls to the enemy, who takes his place.
      newcomer = scene.enemy().ref();
      // The killer becomes the only member, and he was never in the file of the living that the
      // first death led to.
      scene.act([&] { receive_damage(game, scene.hero(), newcomer.get(), Damage(1000)); });
      // The player takes the death screen's road of the killers, which is what lets the game save again.
      game.env.party_fallen = false;
    }
    scene.settle();
    ASSERT_TRUE(in_main_party(*newcomer));
    // The names are taken after the newcomer has joined and before the save. The reload and the
    // load must both give this list, with the newcomer in it and the dead hero left out.
    const std::vector<std::string> names =
        transformed_array(game.main_party.members, [](const EntityRef& member) { return member->name; });
    SaveGame(game);
    scene.settle();

    ReloadGame(game);
    scene.settle();
    EXPECT_EQ(transformed_array(game.main_party.members, [](const EntityRef& member) { return member->name; }), names);
    LoadGame(game);
    scene.settle();
    EXPECT_EQ(transformed_array(game.main_party.members, [](const EntityRef& member) { return member->name; }), names);
  }
}

TEST(Saves, AGameSavedUnderPermadeathBeforeHeroesHadIdsLoadsAsItDid) {
  // Every hero was saved without an id, and the list of the living named them all by the empty one.
  SavedScene scene{{"@1.e"}};
  Game& game = scene.game;
  game.main_party.permadeath = true;
  scene.save();
  const std::string path = game_folder(game) + "party.save";
  std::string text;
  // The lines with ids are cut from the party's file, and the list of the living is written to
  // match. Both heroes must come back, although no id tells one from the other.
  for (const std::string& line : split(read_file(path), '\n')) {
    if (!contains(line, "unique_id")) text += line + '\n';
  }
  write_file(path, text);
  write_file(game_folder(game) + "perma.save", "living = {}\nliving[\"\"] = true\n");

  LoadGame(game);
  scene.settle();
  EXPECT_EQ(game.main_party.size(), 2);
}

}  // namespace
}  // namespace tarnwick
