#pragma once

#include <optional>

#include "game/base/entity.h"

namespace tarnwick {

/// How far characters look.
inline constexpr double sight_radius = 10;

int light_radius(const Entity& character);
/// Refreshes its own light and its image. Party members get a light if they have none, others only when `force`d.
/// The caller recomputes the lighting.
void update_light(Game& game, Entity& character, bool force = false);
void extinguish_light(Entity& character);
/// Takes its light out of the world and recomputes the lighting.
void drop_light(Game& game, Entity& character);

/// What distance, light and darkvision add to its spot check against a cell.
double spot_mod(const Game& game, const Entity& character, Point cell, std::optional<double> light_level = {});
/// Whether the player may pick `entity` through this character's eyes.
bool can_see(const Game& game, const Entity& character, const Entity& entity);

}  // namespace tarnwick
