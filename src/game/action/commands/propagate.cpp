#include "game/action/commands/propagate.h"

#include <utility>

#include "game/action/action_registry.h"
#include "game/action/commands/commands.h"
#include "host/map/map.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr int ring_limit = 4;
constexpr int time_between_rings = 150;

class Spread : public Action {
 public:
  explicit Spread(Game& game) : Action{game, {.ident = "propagate"}} {}

  Outcome perform() override {
    Wave& wave = game().wave;
    while (apply_ring(wave) && ++wave.cur_dist <= ring_limit) hold(time_between_rings);
    wave = {};
    return done;
  }

 private:
  /// False when the wave found nowhere to go.
  bool apply_ring(Wave& wave) const {
    std::vector<Point> ring;
    for (const Point source : std::exchange(wave.sources, {})) {
      if (wave.visited.insert(source).second)
        insert_table(ring, AdjacentSpaces(source, game().map.bounds(), wave.test));
    }
    for (const Point cell : ring) {
      // A cell beside two sources is listed twice, and what was on it may be gone by then.
      if (wave.test(cell)) wave.apply(cell);
    }
    return !ring.empty();
  }
};

}  // namespace

void Propagate(Game& game, const std::vector<Point>& sources, Wave::Test test, Wave::Apply apply) {
  Wave& wave = game.wave;
  if (wave.current.expired()) {
    const ActionRef spread = std::make_shared<Spread>(game);
    wave = {.test = std::move(test), .apply = std::move(apply), .current = spread};
    queue_first(game, spread);
  }
  insert_table(wave.sources, sources);
}

void add_propagate(Game& game) { game.actions.add<Spread>("Propagate"); }

}  // namespace tarnwick
