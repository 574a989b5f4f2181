/*
 * Times the generation of a world, full and partial saves, a load and a party's step. Start stops
 * short of generation so that this can be timed alone, while Adventure goes on to a loaded world
 * with a party in it. Timed operations end by running the host until it is idle, so that work they
 * leave queued is counted with them.
 */
#include <benchmark/benchmark.h>

#include "game/base/env.h"
#include "game/base/game.h"
#include "game/base/startup.h"
#include "game/character/map_checks.h"
#include "game/character/party.h"
#include "game/generators/generate_world.h"
#include "game/generators/generator.h"
#include "game/persistence/char_pool.h"
#include "game/persistence/load_game.h"
#include "game/persistence/new_party.h"
#include "game/persistence/save_game.h"
#include "host/files/disk.h"
#include "host/host.h"

namespace tarnwick {
namespace {

/// A party of four, at the start of a game in a generated world.
struct Adventure {
  Adventure() {
    load_content(game);
    enter_rules(game);
    finish_entering_rules(game);
    generate_world(game, game.generators.first());
    // Lets the storing of the new world finish before LoadWorld needs it.
    host.run_until_idle();
    const CharPool pool = default_pool(game);
    form_main_party(game, {pool[0], pool[1], pool[2], pool[3]});
    LoadWorld(game);
    host.run_until_idle();
  }

  /// To the farthest cell within so many steps.
  void walk(int steps) {
    Entity& leader = game.env.current_actor();
    // Takes the last cell in range as the farthest, so the list must be ordered by distance and
    // not be empty.
    game.main_party.move(cells_in_range(game, leader.cell(), steps, &leader).back().cell);
    host.run_until_idle();
  }

  void save(bool everything) {
    SaveGame(game, everything, true);
    host.run_until_idle();
  }

  // Declared first because the host takes its path; being destroyed last, the folder outlasts both
  // host and game.
  TemporaryFolder data;
  Host host{{.data_folder = data.path(), .resource_folder = TARNWICK_RESOURCES "/"}};
  Game game{host};
};

/// A game that has read its content and has no world yet.
struct Start {
  Start() {
    load_content(game);
    enter_rules(game);
    finish_entering_rules(game);
  }

  TemporaryFolder data;
  Host host{{.data_folder = data.path(), .resource_folder = TARNWICK_RESOURCES "/"}};
  Game game{host};
};

/// From the first line of progress to the stored world, for the first seed.
void generation_of_a_world(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    // Held by pointer so that it can be destroyed while timing is paused. A plain local would be
    // torn down at the end of the scope, after timing resumes.
    auto start = std::make_unique<Start>();
    state.ResumeTiming();
    generate_world(start->game, start->game.generators.first());
    start->host.run_until_idle();
    state.PauseTiming();
    start.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(generation_of_a_world)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime();

void full_save(benchmark::State& state) {
  Adventure adventure;
  for (auto _ : state) adventure.save(true);
}
BENCHMARK(full_save)->Unit(benchmark::kMillisecond)->Iterations(5);

void load_of_a_game(benchmark::State& state) {
  Adventure adventure;
  for (auto _ : state) {
    // Loads over the game already in play, so replacing its state is part of the cost.
    LoadGame(adventure.game);
    adventure.host.run_until_idle();
  }
}
BENCHMARK(load_of_a_game)->Unit(benchmark::kMillisecond)->Iterations(5);

void save_after_a_few_steps(benchmark::State& state) {
  Adventure adventure;
  for (auto _ : state) {
    state.PauseTiming();
    // Walking first gives the partial save something new to store, and is itself left out of the
    // time.
    adventure.walk(3);
    state.ResumeTiming();
    adventure.save(false);
  }
}
BENCHMARK(save_after_a_few_steps)->Unit(benchmark::kMillisecond)->Iterations(10);

void step_of_the_party(benchmark::State& state) {
  Adventure adventure;
  // The search for a target cell is timed along with the move, and each step starts where the last
  // one ended.
  for (auto _ : state) adventure.walk(1);
}
BENCHMARK(step_of_the_party)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
}  // namespace tarnwick
