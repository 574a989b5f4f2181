/*
 * Checks what the save made at the end of a game leaves on disk: when it is made, where it puts
 * the party, and that a stuck disk or a kill leaves a whole save behind. Each test starts from a
 * field already saved, changes the running game, calls SaveGameAtEnd and settles the queue, since
 * the save runs as a queued action. The files are then compared as text, or loaded to see where
 * the leader stands. The last tests use a named pipe and a forked child to stop a save partway.
 */
#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <map>
#include <set>

#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/character/hostility.h"
#include "game/character/party.h"
#include "game/persistence/archiver.h"
#include "game/persistence/load_game.h"
#include "game/persistence/save_game.h"
#include "game/support/scene.h"
#include "host/files/disk.h"
#include "host/files/files.h"
#include "host/map/map.h"
#include "host/queue/action_queue.h"

namespace tarnwick {
namespace {

using Files = std::map<std::string, std::string>;

/// A game saved with its party at the left end of a long field, with an enemy far off.
struct SavedField : TemporaryFolder, Scene {
  // TemporaryFolder is the first base because path() has to name a folder by the time the scene
  // takes it as its data folder. Saving once here gives every test an earlier save to compare with
  // or fall back on, with the leader at {1, 1}.
  explicit SavedField(bool web = false) : Scene{{"@1.........e"}, {.web = web, .data_folder = path()}} {
    game.env.map = Grid<EnvCell>{game.map.size()};
    game.IsInGame = true;
    SaveGame(game, true);
    settle();
  }

  // The whole save by file name and content, so that comparing two of these shows any change,
  // missing file or added file.
  Files files() const {
    Files all;
    for (const std::string& name : list_files(game_folder(game))) all[name] = read_file(game_folder(game) + name);
    return all;
  }
  /// Where the leader stands in the save.
  Point saved_cell() {
    // This replaces the running party with the saved one, so anything a test wants from the live
    // game must be read before the call.
    LoadGame(game);
    settle();
    return game.main_party.leader()->cell();
  }
};

TEST(SaveAtEnd, SavesWhereverSavingIsAllowedAndWritesNothingElsewhere) {
  struct Case {
    // What the end expects and what comes of it are kept apart, since a save that is awaited may
    // still be refused when its turn comes.
    const char* state;
    std::function<void(SavedField&)> make;
    /// Whether the end waits for a save.
    bool awaits;
    bool saves;
  };
  const Case cases[] = {
      {"walked since the save", [](SavedField&) {}, true, true},
      {"a save under way", [](SavedField& field) { SaveGame(field.game, false, true); }, true, true},
      {"in a fight",
       [](SavedField& field) { field.act([&] { InitiateCombat(field.game, field.hero(), field.enemy()); }); }, false,
       false},
      {"a fight that begins before the save comes up",
       [](SavedField& field) {
         // The ambush is queued before the end asks for its save. At that moment no fight is on,
         // so a save is promised; the ambush then runs first, and the save finds a fight and
         // writes nothing.
         queue_last(field.game, make_task(field.game, {.name = "ambush", .ident = "ambush"}, [&field] {
                      InitiateCombat(field.game, field.hero(), field.enemy());
                      return done;
                    }));
       },
       true, false},
      {"after the last hero fell", [](SavedField& field) { field.game.env.party_fallen = true; }, false, false},
      {"no game running", [](SavedField& field) { field.game.IsInGame = false; }, false, false},
  };
  for (const Case& each : cases) {
    SavedField field;
    Game& game = field.game;
    // The saved leader stands at {1, 1}. Without this move a new save could be the same as the old
    // one, and the comparison of files would not show it.
    place(game, field.hero().ref(), {4, 1});
    const Files before = field.files();
    const auto saved_at = game.archiver.last_save_time;
    each.make(field);

    EXPECT_EQ(SaveGameAtEnd(game), each.awaits) << each.state;
    // A save already under way must not be doubled by the one at the end.
    EXPECT_LE(game.host.queue.count("save"), 1) << each.state;
    field.settle();
    EXPECT_EQ(field.files() != before, each.saves) << each.state;
    if (each.awaits && !each.saves) {
      EXPECT_EQ(game.archiver.last_save_time, saved_at) << each.state << ": the fight's end may save";
    }
    if (each.saves) {
      EXPECT_EQ(field.saved_cell(), (Point{4, 1})) << each.state;
    }
  }
}

TEST(SaveAtEnd, EndsAWalkWithTheStepInProgressAndSavesThePartyThere) {
  SavedField field;
  Game& game = field.game;
  // The walk is planned to {9, 1}, and time then runs in small slices until the leader has left
  // his first cell. That catches him early on the way, so stopping at most one cell further shows
  // that the rest of the walk was dropped.
  field.plan_walk({9, 1});
  while (field.hero().cell() == Point{1, 1}) game.host.run_for(10);
  const Point stepped_onto = field.hero().cell();

  EXPECT_TRUE(SaveGameAtEnd(game));
  field.settle();
  const Point stopped = field.hero().cell();
  EXPECT_LE(stopped.x, stepped_onto.x + 1);
  EXPECT_EQ(field.saved_cell(), stopped);
}

TEST(SaveAtEnd, InABrowserEachSaveIsHandedToTheStorageOnceAllItsFilesAreWritten) {
  SavedField field{true};
  Game& game = field.game;
  std::vector<Files> committed;
  // The hook copies the files at the moment of the commit. If that copy equals the folder after
  // settling, nothing was written later.
  game.host.files.set_commit_hook([&] { committed.push_back(field.files()); });
  // A commit that did not wait for the disk would take the files before the save had written them.
  game.host.files.set_writing_aside(true);
  struct Case {
    const char* save;
    std::function<void()> ask;
    Point cell;
  };
  const Case cases[] = {{"an autosave", [&game] { SaveGame(game, false, true); }, {4, 1}},
                        {"the save at the end", [&game] { SaveGameAtEnd(game); }, {6, 1}}};
  for (const Case& each : cases) {
    // A load brings back a leader of its own.
    place(game, game.main_party.leader()->ref(), each.cell);
    const std::size_t commits = committed.size();
    each.ask();
    field.settle();
    // One more commit per save, no fewer and no more: a commit after each file would hand over
    // half a save.
    ASSERT_EQ(committed.size(), commits + 1) << each.save;
    EXPECT_EQ(committed.back(), field.files()) << each.save;
    EXPECT_EQ(field.saved_cell(), each.cell) << each.save;
  }
}

TEST(SaveAtEnd, AQuitIsHeardWhileTheDiskIsStuckAndTheLastSaveStaysWholeUntilTheNewOneIsWritten) {
  SavedField field;
  Game& game = field.game;
  game.host.files.set_writing_aside(true);
  const Files before = field.files();
  place(game, field.hero().ref(), {4, 1});
  // The first file that the save writes is a pipe, which holds the writer as a stuck disk would, until it is read.
  const std::string stuck = fmt::format("{}.writing-{}-0", game_folder(game), getpid());
  ASSERT_EQ(mkfifo(stuck.c_str(), 0600), 0);
  SaveGame(game, false, true);
  game.host.run_for(1000);
  EXPECT_EQ(game.host.queue.count("save"), 1);

  game.host.on_ending([&game] { return SaveGameAtEnd(game); });
  const Milliseconds quit_at = field.backend.now();
  field.backend.post({.kind = DeviceEvent::Kind::Quit});
  game.host.run();
  // The quit must neither wait for the disk without end nor give up at once: the game ends about
  // 2500 milliseconds after it, with the save still queued and the old files untouched.
  EXPECT_NEAR(field.backend.now() - quit_at, 2500, 50);
  EXPECT_EQ(game.host.queue.count("save"), 1);
  EXPECT_EQ(field.files(), before);

  // The disk comes to, and the save goes on to its end.
  std::string written;
  {
    // Opening the reading end lets the waiting writer go on. Reading until nothing more comes
    // takes in the whole file and shows that the writer has closed it.
    const int pipe = open(stuck.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(pipe, 0);
    char piece[4096];
    for (ssize_t count; (count = read(pipe, piece, sizeof piece)) > 0;)
      written.append(piece, static_cast<size_t>(count));
    close(pipe);
  }
  while (game.host.queue.count("save") > 0) game.host.run_for(100);
  EXPECT_FALSE(written.empty());
  EXPECT_NE(field.files().at("party.save"), before.at("party.save"));
  EXPECT_EQ(list_files(game_folder(game), "_temp"), std::vector<std::string>{});
  EXPECT_EQ(field.frontend.error_shown, "");
}

TEST(SaveAtEnd, AKillWhileItWritesLeavesTheLastSaveOrTheNewOneWhole) {
  // The game is killed as it ends, over and over, at a moment further into its save each time.
  SavedField field;
  Game& game = field.game;
  // The first save and the two places between which the child moves. A load that finds the leader
  // at any other cell has read a mixture or a damaged file.
  const std::set<Point> saved_cells = {{1, 1}, {4, 1}, {6, 1}};
  int cut_off = 0;
  constexpr int kills = 40;
  for (int round = 0; round < kills; ++round) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      // The child never leaves this loop, so it cannot run on into the rest of the test. Changing
      // cells each time makes each save differ from the one before.
      for (int save = 0;; ++save) {
        place(game, field.hero().ref(), save % 2 == 0 ? Point{4, 1} : Point{6, 1});
        SaveGameAtEnd(game);
        field.settle();
      }
    }
    // The delay grows from 500 to 10250 microseconds over the forty rounds, so the kills fall at
    // different points of the work.
    usleep(static_cast<useconds_t>(500 + round * 250));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    // The names are listed before saved_cell is called, because the load clears away what an
    // unfinished save left behind.
    const std::vector<std::string> left = list_files(game_folder(game));
    const auto unfinished = [](const std::string& name) {
      return name.ends_with("_temp.save") || name.starts_with(".writing") || name == "moves.save";
    };
    if (std::any_of(left.begin(), left.end(), unfinished)) ++cut_off;
    EXPECT_EQ(saved_cells.count(field.saved_cell()), 1u) << "kill " << round;
    EXPECT_EQ(game.main_party.size(), 2) << "kill " << round;
    EXPECT_EQ(field.frontend.error_shown, "") << "kill " << round;
  }
  // Most kills land inside a save, since the child does little else.
  EXPECT_GT(cut_off, kills / 4);
}

}  // namespace
}  // namespace tarnwick
