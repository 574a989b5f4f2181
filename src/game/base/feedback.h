#pragma once

#include <string_view>

#include "game/base/fwd.h"
#include "host/view/color.h"
#include "util/geometry.h"

namespace tarnwick {

// What the rules show and sound.

bool player_sees(const Game& game, Point cell);

void float_text(Game& game, const Entity& over, std::string_view text, Color color = palette::white);
/// A tap or key of the player's that the rules turn down says why, in red over the hero in control.
void float_refusal(Game& game, std::string_view why);
/// Only where the player can see the entity's cell.
void float_if_seen(Game& game, const Entity& over, std::string_view text, Color color = palette::white);

void play_sound(Game& game, std::string_view name);
void play_sound(Game& game, std::string_view name, double volume);

/// Starts an effect centred on the entity; the next pause waits for it.
void play_effect(Game& game, const Entity& over, std::string_view effect);

/// Shows a deed's result so that it cannot be missed. Only inside an action; an empty effect or sound is left out.
void animate_mod(Game& game, const Entity& character, std::string_view text, Color color = palette::green,
                 std::string_view effect = {}, std::string_view sound = {});

/// On the full-screen text pane, with the talking effect.
void narrate(Game& game, std::string_view text);

}  // namespace tarnwick
