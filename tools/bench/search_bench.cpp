/*
 * Times sight, path finding and light updates on a map that is either open or wooded. Each
 * benchmark builds one Wood before its loop, whose light, sight and paths all work on the same
 * map, and takes a new origin for each iteration. The fixed random seed gives the same trees on
 * each run, so results can be compared.
 */
#include <benchmark/benchmark.h>

#include "host/light/light.h"
#include "host/map/map.h"
#include "host/map/minimap.h"
#include "host/search/paths.h"
#include "host/search/sight.h"
#include "util/random.h"

namespace tarnwick {
namespace {

constexpr int open_ground = 0;
constexpr int woodland = 15;
/// Queries start from each of these cells in turn, so that the branches cannot be learnt.
constexpr Rect origins{100, 100, 32, 32};

/// A world of full size with a tree on the given percentage of its cells.
struct Wood {
  explicit Wood(std::int64_t tree_percent) {
    Random random{1};
    for (const Point cell : map.bounds()) {
      map.set_tile(cell, Tile{});
      // Rolls start at 1, so 0 percent plants nothing and 15 percent plants on rolls 1 to 15.
      if (random.roll(100) <= tree_percent) plant(cell);
    }
    // The test captures this Wood's address, so a Wood must stay where it was built.
    light.set_opacity_test([this](Point cell) {
      for (const MapEntity& entity : map.entities(cell)) {
        if (entity.opacity >= 50) return Passage::Blocked;
      }
      return Passage::Clear;
    });
  }

  void plant(Point cell) {
    const auto tree = std::make_shared<MapEntity>();
    // The cell is set before the insertion, which is given nothing else to place the tree by.
    tree->set_cell(cell);
    tree->set_passable(0);
    tree->opacity = 100;
    map.insert(tree);
  }

  /// As a walker's search prices a step: a tree walls its cell off.
  auto step_cost() const {
    return [this](Point, Point to) {
      const MapEntity* entity = map.bottom_entity(to);
      return map.has_ground(to) && (!entity || entity->passable() >= 50) ? 1 : Paths::walled;
    };
  }

  Point next_origin() {
    // Advances before it answers, so the first call gives the second origin; after the last of the
    // 1024 it wraps to the first.
    if (++origin == origins.end()) origin = origins.begin();
    return *origin;
  }

  Map map;
  Minimap minimap{map.size()};
  Light light{map, minimap};
  Sight sight{map, light};
  Paths paths{map};
  Rect::Iterator origin = origins.begin();
};

void SightAtRadius10(benchmark::State& state) {
  Wood wood{state.range(0)};
  for (auto _ : state) benchmark::DoNotOptimize(wood.sight.visible(wood.next_origin(), 10));
}
BENCHMARK(SightAtRadius10)->Arg(open_ground)->Arg(woodland)->Unit(benchmark::kMicrosecond);

void PathOf15Steps(benchmark::State& state) {
  constexpr Point way{15, 6};
  Wood wood{state.range(0)};
  for (auto _ : state) {
    // A start is passed over while its goal holds an entity: from 100,100 the goal is 115,106.
    // These skips are part of the timed work.
    Point start = wood.next_origin();
    while (wood.map.top_entity(start + way)) start = wood.next_origin();
    benchmark::DoNotOptimize(wood.paths.find(start, start + way, wood.step_cost()));
  }
}
BENCHMARK(PathOf15Steps)->Arg(open_ground)->Arg(woodland)->Unit(benchmark::kMicrosecond);

void FailingSearchOfTheWholeMap(benchmark::State& state) {
  constexpr Point goal{200, 180};
  Wood wood{state.range(0)};
  // Trees on the goal's neighbours leave no way in, so a search can end only by running out of
  // cells to try.
  for (const Point step : neighbour_steps) wood.plant(goal + step);
  for (auto _ : state) benchmark::DoNotOptimize(wood.paths.find(wood.next_origin(), goal, wood.step_cost()));
}
BENCHMARK(FailingSearchOfTheWholeMap)->Arg(open_ground)->Arg(woodland)->Unit(benchmark::kMillisecond);

void LightAfterAStepAmong1000Lamps(benchmark::State& state) {
  Wood wood{woodland};
  std::vector<std::shared_ptr<LightSource>> lamps;
  for (const Point spot : Rect{0, 0, 40, 25}) {
    lamps.push_back(wood.light.add_source({spot.x * 6, spot.y * 10}, 5));
    lamps.back()->lit = true;
  }
  // Lights all 1000 lamps before timing begins, so that the loop measures only what follows from
  // one lamp's move.
  wood.light.update();
  for (auto _ : state) {
    // The first lamp travels with the view point, as if the viewer carried it; the other 999 stay
    // put.
    lamps.front()->cell = wood.next_origin();
    wood.light.set_view_point(lamps.front()->cell);
    wood.light.update();
  }
}
BENCHMARK(LightAfterAStepAmong1000Lamps)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarnwick
