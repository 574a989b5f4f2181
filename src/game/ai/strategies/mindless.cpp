/*
 * Supplies the two choices that Rusher leaves open: the blow for an adjacent enemy, and the cells
 * to head for otherwise.
 */
#include "game/action/action_registry.h"
#include "game/ai/strategies/rusher.h"
#include "game/ai/strategies/strategies.h"
#include "game/ai/tactical_movement.h"

namespace tarnwick {
namespace {

/// Hits the nearest enemy, one plain blow at a time.
class Mindless : public Rusher {
 public:
  Mindless(Game& game, Entity& actor) : Rusher{game, actor, "mindless"} {}

 private:
  Decision strike(Entity& enemy) override { return game().actions.make("single_attack", actor().ref(), enemy); }

  std::vector<Point> places_to_strike(const Entity& enemy) const override {
    // Occupied cells go last but stay in the list, so a surrounded enemy still gives the creature
    // somewhere to head for.
    return unoccupied_first(game(), cells_beside(game(), enemy, actor()));
  }
};

}  // namespace

std::shared_ptr<Strategy> make_mindless(Game& game, Entity& actor) { return std::make_shared<Mindless>(game, actor); }

}  // namespace tarnwick
