#pragma once

#include <memory>
#include <optional>

#include "game/action/action.h"

namespace tarnwick {

/// Plans a path of at most 18 steps, without starting to walk it.
bool set_destination(Game& game, Entity& character, Point cell);
/// Null or an empty list clears the path.
void set_path(Entity& character, std::shared_ptr<Steps> steps);
std::optional<Point> next_step(Entity& character);
std::optional<Point> get_destination(const Entity& character);

/// Puts the walk at the head of the queue, if there is a path.
void start_journey(Game& game, Entity& character);
void stop_journey(Game& game, Entity& character);

/// Moves the entity one cell, swapping with a mate or a lying creature, and fires all that follows from the step.
/// False when it is refused. Only inside an action.
bool step_actor(Game& game, Entity& entity, Point step);

/// Walks its actor's path; outside a fight the followers trail.
class Walk : public Action {
 public:
  explicit Walk(Game& game);
  Outcome perform() override;
};

/// One step of its actor to its target cell.
class FiveFootStep : public Action {
 public:
  explicit FiveFootStep(Game& game);
  Validity validate() override;
  Outcome perform() override;
};

void add_path_actions(Game& game);

}  // namespace tarnwick
