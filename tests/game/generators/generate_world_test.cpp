/*
 * Runs world generation with a generator that fails on command, and checks the retries, the save
 * and what remains when it gives up. `NewWorld::generate` hands a `Flaky` to `generate_world` and
 * settles the scene, after which `report`, `saved_when_finished` and `swords` describe the run.
 * Game and scene last for the whole test, so swords used up by one world are missing from the
 * next.
 */
#include "game/generators/generate_world.h"

#include <gtest/gtest.h>

#include "game/base/tiles.h"
#include "game/character/npc.h"
#include "game/generators/generator.h"
#include "game/persistence/save_game.h"
#include "game/support/scene.h"
#include "game/treasure/unique_treasure.h"
#include "host/files/disk.h"
#include "util/lists.h"
#include "util/text.h"

namespace tarnwick {
namespace {

/// Leaves ground and a party behind, and then fails as often as it was told to. Each attempt asks for two unique
/// swords, as the forest's does, and notes how many it got.
class Flaky : public Generator {
 public:
  Flaky(Game& game, ScriptedFrontend& frontend, int failures, std::vector<int>& swords)
      : Generator{game, "flaky"}, frontend_{frontend}, failures_{failures}, swords_{swords} {}

  bool generate() override {
    EXPECT_TRUE(frontend_.shows_progress) << "input reached the game before the generator ran";
    // An earlier attempt has left a tile and a party behind, so these two checks fail unless the
    // game is cleared before each retry.
    EXPECT_FALSE(game().map.has_ground({1, 1}));
    EXPECT_TRUE(game().npc.parties.empty());
    game().map.set_tile({1, 1}, game().tiles.at("grass01"));
    game().npc.new_party();
    int got = 0;
    for (int sword = 0; sword < 2; ++sword) got += game().unique_treasure.make_sword_pieces() ? 1 : 0;
    swords_.push_back(got);
    // With one failure asked for, the first attempt compares 1 with 0 and fails, and the second
    // compares 0 and goes on. The swords are noted before this line, so that failed attempts are
    // counted too.
    require(failures_-- <= 0, "no room");
    starting_points = {{1, 1}};
    create_environment_map(game());
    post_creation(game());
    return true;
  }

 private:
  ScriptedFrontend& frontend_;
  int failures_;
  std::vector<int>& swords_;
};

class NewWorld : public testing::Test {
 protected:
  TemporaryFolder data;
  Scene scene{{"."}, {.data_folder = data.path()}};
  std::optional<GenerationReport> report;
  bool saved_when_finished = false;
  /// The swords that each attempt of the last world got.
  std::vector<int> swords;

  void generate(int failures) {
    swords.clear();
    Flaky generator{scene.game, scene.frontend, failures, swords};
    const auto on_finished = [&](const GenerationReport& result) {
      report = result;
      // The file is looked for inside the callback, because a check after settling could not tell
      // whether the save came before the report.
      saved_when_finished = file_exists(world_folder(scene.game) + "world.save");
    };
    generate_world(scene.game, generator, {.on_finished = on_finished});
    // `generator` is a local, so whatever the scene still has to run with it must be done before
    // this function returns.
    scene.settle();
  }
};

TEST_F(NewWorld, IsSavedOnceAnAttemptSucceeds) {
  // One failure short of the limit, so the very last attempt allowed is the one that succeeds.
  generate(most_generation_attempts - 1);
  ASSERT_TRUE(report);
  EXPECT_TRUE(report->built);
  EXPECT_EQ(length(report->failures), most_generation_attempts - 1);
  EXPECT_TRUE(saved_when_finished);
}

TEST_F(NewWorld, UsesUpTheUniqueSwordsOfEveryAttemptThatAskedForThemWhetherItStandsOrNot) {
  // Six swords in all, two for each attempt while they last.
  generate(1);
  EXPECT_EQ(swords, (std::vector{2, 2}));
  // The first world's two attempts took four of the six swords. The next world's first attempt
  // gets the last two, and its other attempts get none.
  std::vector given_up(most_generation_attempts, 0);
  given_up.front() = 2;
  generate(most_generation_attempts);
  EXPECT_EQ(swords, given_up);
  EXPECT_TRUE(contains(scene.take_fault(), "no room"));
  generate(0);
  EXPECT_EQ(swords, (std::vector{0}));
  ASSERT_TRUE(report);
  EXPECT_TRUE(report->built);
}

TEST_F(NewWorld, IsGivenUpAfterTwentyAttempts) {
  generate(most_generation_attempts);
  ASSERT_TRUE(report);
  EXPECT_FALSE(report->built);
  EXPECT_FALSE(folder_exists(world_folder(scene.game)));
  EXPECT_TRUE(contains(scene.take_fault(), "no room"));
}

}  // namespace
}  // namespace tarnwick
