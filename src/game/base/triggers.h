#pragma once

#include <optional>

#include "game/base/entity.h"

namespace tarnwick {

/// Completes a trigger: ends the walk if it `stop`s, and removes it if it fires only `once`.
void did_trigger(Game& game, Entity& trigger);

/// Its image shows only where there is an editor.
EntityRef LoadTrigger(Game& game, Trigger fields, const std::string& image, Hook<void, Entity&, Point> step_trigger);

/// What a teleporter does, also for stairs, warp stones and the escape spell. The main party moves a second later,
/// behind a fade, and the minimap is then limited to `zone`.
void teleport_party(Game& game, Entity& character, Point location, std::optional<Rect> zone = {});

void load_triggers(Game& game);

}  // namespace tarnwick
