#pragma once

#include <optional>
#include <vector>

#include "game/base/fwd.h"
#include "host/view/animations.h"
#include "util/enum_names.h"

namespace tarnwick {

enum class MissileKind { ArrowRed, ArrowFire, BoltIce, BoltLightning, BoltFire };
constexpr auto enum_names(MissileKind) {
  return names("arrowred", "arrowfire", "boltice", "boltlightning", "boltfire");
}

/// Clockwise on the screen, from straight up.
enum class Heading { NE, E, SE, S, SW, W, NW, N };

/// Of the way between two different points of the screen.
Heading direction(Point from, Point to);

/// From `from` towards `to`, ending before the first cell that is opaque or has no ground.
std::vector<Point> line_of_fire(const Game& game, Point from, Point to);

/// The summed opacity along the line, or nothing when it crosses a cell without ground.
std::optional<int> path_penalty(const Game& game, Point from, Point to);

inline constexpr double missile_speed = 3;

/// Starts the flight; the next pause waits for it. A missile aimed at its own cell is an Error.
void fire_raw(Game& game, MissileKind kind, Point from, Point to, Playback playback = Playback::Awaited,
              double speed = missile_speed);

}  // namespace tarnwick
