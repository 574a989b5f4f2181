#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "game/action/action.h"
#include "game/action/action_registry.h"
#include "game/action/turns.h"
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/game.h"
#include "game/base/game_time.h"
#include "game/base/startup.h"
#include "game/base/triggers.h"
#include "game/character/health.h"
#include "game/character/map_checks.h"
#include "game/character/npc.h"
#include "game/character/party.h"
#include "game/generators/forest/forest.h"
#include "game/generators/forest/forest_generator.h"
#include "game/generators/generate_world.h"
#include "game/generators/generator.h"
#include "game/persistence/char_pool.h"
#include "game/persistence/load_game.h"
#include "game/persistence/new_party.h"
#include "game/persistence/save_game.h"
#include "host/files/disk.h"
#include "host/host.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

/// The work of this thread so far. Every action runs on it, whichever fiber it is on.
double work_ms() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return 1e3 * static_cast<double>(now.tv_sec) + 1e-6 * static_cast<double>(now.tv_nsec);
}

/// Where a party arrives by stairs, and the part of the world that it then plays in.
struct Arrival {
  Point cell;
  Rect zone;
};

enum class Place { Forest, Cave, Dungeon };

/// A world of the first seed, generated once for all the benchmarks here, with a way into each kind of place.
struct SavedWorld {
  SavedWorld() {
    Host host{{.data_folder = data.path(), .resource_folder = TARNWICK_RESOURCES "/"}};
    Game game{host};
    load_content(game);
    enter_rules(game);
    finish_entering_rules(game);
    generate_world(game, game.generators.first(), {.on_built = [&](const Generator& generator) {
                     const Forest& forest = last_forest(generator);
                     const Cave& cave = forest.underground_caves.front();
                     arrivals[Place::Forest] = arrival_in(forest, grown_overworld);
                     arrivals[Place::Cave] = arrival_in(forest, cave.rect);
                     arrivals[Place::Dungeon] = arrival_in(forest, busiest_floor(game, forest));
                   }});
    host.run_until_idle();
  }

  /// Of the floors under the top caves, the one with the most creatures.
  static Rect busiest_floor(const Game& game, const Forest& forest) {
    std::optional<Rect> busiest;
    int most = -1;
    for (const DungeonStack& stack : forest.dungeons) {
      for (const Building& floor : stack) {
        int creatures = 0;
        for (const auto& [ident, party] : game.npc.parties) {
          creatures +=
              count_where(party->members, [&](const EntityRef& each) { return floor.rect.contains(each->cell()); });
        }
        if (creatures > most) {
          most = creatures;
          busiest = floor.rect;
        }
      }
    }
    return busiest.value();
  }

  /// The end of a staircase that leads into the zone.
  static Arrival arrival_in(const Forest& forest, Rect zone) {
    std::vector<EntityRef> stairs;
    for (const Cave& cave : forest.underground_caves) insert_table(stairs, cave.stairs);
    for (const DungeonStack& stack : forest.dungeons) {
      for (const Building& floor : stack) insert_table(stairs, floor.stairs);
    }
    for (const EntityRef& each : stairs) {
      const Route& route = each->route.view();
      if (route.location && route.minimap_zone == zone) return {*route.location, zone};
    }
    fail("no stairs lead there");
  }

  static const SavedWorld& instance() {
    static const SavedWorld world;
    return world;
  }

  TemporaryFolder data;
  std::map<Place, Arrival> arrivals;
};

/// A creature's turn that notes how much work it took, its deeds and all that they set off included.
class TimedTurn : public ActorAct {
 public:
  TimedTurn(Game& game, std::vector<double>& times) : ActorAct{game}, times_{times} {}

  Outcome perform() override {
    const double started = work_ms();
    const Outcome outcome = ActorAct::perform();
    times_.push_back(work_ms() - started);
    return outcome;
  }

 private:
  std::vector<double>& times_;
};

/// The default party, come down the stairs into a place of the saved world, and heading for the nearest creature.
/// Outside a fight it steps; in one, each hero waits for the creatures to act. A lost hero or a long fight brings it
/// back to where it arrived.
struct Outing {
  static constexpr int longest_fight = 8;

  explicit Outing(Place place) : arrival{SavedWorld::instance().arrivals.at(place)} {
    load_content(game);
    enter_rules(game);
    finish_entering_rules(game);
    game.actions.add("actor_act", [this](Game& owner) { return std::make_shared<TimedTurn>(owner, turn_times); });
    const CharPool pool = default_pool(game);
    form_main_party(game, {pool[0], pool[1], pool[2], pool[3]});
    LoadWorld(game);
    host.run_until_idle();
    teleport_party(game, *game.main_party.leader(), arrival.cell, arrival.zone);
    host.run_until_idle();
    open_doors();
    SaveGame(game, true, true);
    host.run_until_idle();
    turn_times.clear();
  }

  /// As the party would on its way through, so that it can walk up to whoever is there. Locked doors stay shut.
  void open_doors() {
    for (const Point cell : arrival.zone) {
      const EntityRef door = entity_at(game, cell, Layer::Portal);
      if (!door || door->tag() != Tag::Door) continue;
      const ActionRef opening = game.actions.make("open", game.main_party.leader(), *door);
      if (opening->validate().offered()) queue_last(game, opening);
    }
    host.run_until_idle();
  }

  /// One input of the player's. Answers false when it came to nothing, and the outing starts again.
  bool play() {
    if (game.env.combat && game.time.rounds - fight_began < longest_fight) {
      game.env.force_end = true;
      host.run_until_idle();
      return true;
    }
    const std::optional<Point> next = game.env.combat ? std::nullopt : next_step();
    if (!next) return false;
    const std::size_t turns_before = turn_times.size();
    const double started = work_ms();
    game.main_party.move(*next);
    host.run_until_idle();
    const double turns =
        std::accumulate(turn_times.begin() + static_cast<std::ptrdiff_t>(turns_before), turn_times.end(), 0.0);
    const double step = work_ms() - started;
    step_times.push_back(step - turns);
    whole_steps.push_back(step);
    if (game.env.combat) {
      fight_began = game.time.rounds;
      ++fights;
    }
    return true;
  }

  bool party_is_whole() const {
    return all_of(game.main_party.members, [](const EntityRef& member) { return is_conscious(*member); });
  }

  void start_again() {
    ReloadGame(game);
    host.run_until_idle();
    given_up.clear();
  }

  /// The first step of a way to the nearest creature that is not beside the leader already.
  std::optional<Point> next_step() {
    const Entity& leader = *game.main_party.leader();
    std::vector<EntityRef> creatures;
    for (const auto& [ident, party] : game.npc.parties) {
      for (const EntityRef& creature : party->members) {
        if (creature->ai && is_conscious(*creature) && arrival.zone.contains(creature->cell()) &&
            Distance(leader, *creature) > 1.5 && !has_item(given_up, creature))
          creatures.push_back(creature);
      }
    }
    std::sort(creatures.begin(), creatures.end(),
              [&](const EntityRef& a, const EntityRef& b) { return Distance(leader, *a) < Distance(leader, *b); });
    for (const EntityRef& creature : creatures) {
      for (const Point step : neighbour_steps) {
        if (!is_free(game, creature->cell() + step)) continue;
        const std::vector<Point> path = find_path(game, leader.cell(), creature->cell() + step, &leader);
        if (!path.empty()) return path.front();
      }
      given_up.push_back(creature);
    }
    return std::nullopt;
  }

  Arrival arrival;
  Host host{{.data_folder = SavedWorld::instance().data.path(), .resource_folder = TARNWICK_RESOURCES "/"}};
  Game game{host};
  std::vector<double> turn_times;
  /// Less the creature turns that they set off, which are counted on their own.
  std::vector<double> step_times;
  /// With them.
  std::vector<double> whole_steps;
  std::vector<EntityRef> given_up;
  int fight_began = 0;
  int fights = 0;
};

double slowest(const std::vector<double>& times) {
  return times.empty() ? 0 : *std::max_element(times.begin(), times.end());
}

double mean(const std::vector<double>& times) {
  return times.empty() ? 0 : std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
}

/// Each iteration is one input of the player's; the counters are in milliseconds of work.
void OutingOfTheParty(benchmark::State& state) {
  Outing outing{static_cast<Place>(state.range(0))};
  for ([[maybe_unused]] auto _ : state) {
    if (outing.party_is_whole() && outing.play()) continue;
    state.PauseTiming();
    outing.start_again();
    state.ResumeTiming();
  }
  if (outing.host.log.faults() > 0) return state.SkipWithError(outing.host.log.last_fault().c_str());
  state.counters["slowest_step"] = slowest(outing.step_times);
  state.counters["mean_step"] = mean(outing.step_times);
  state.counters["slowest_step_with_turns"] = slowest(outing.whole_steps);
  state.counters["steps"] = static_cast<double>(outing.step_times.size());
  state.counters["slowest_turn"] = slowest(outing.turn_times);
  state.counters["mean_turn"] = mean(outing.turn_times);
  state.counters["turns"] = static_cast<double>(outing.turn_times.size());
  state.counters["fights"] = outing.fights;
}
BENCHMARK(OutingOfTheParty)
    ->ArgName("forest_cave_dungeon")
    ->DenseRange(0, 2)
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarnwick
