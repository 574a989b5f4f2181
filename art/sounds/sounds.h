/*
 * Declares add_sounds and the synth functions behind it: one that registers each group of sounds,
 * and the two helpers that turn a Recipe into a WAV entry.
 */
#pragma once

#include <string_view>

#include "art/sounds/kit/signal.h"

namespace tarnwick::art {

class Catalogue;

/// Every sample and the music.
void add_sounds(Catalogue& catalogue);

namespace synth {

using Recipe = Signal (*)();

// A Recipe is a bare function pointer, so a lambda with captures does not fit.
void add_effect(Catalogue& catalogue, std::string_view name, Recipe recipe);
void add_loop(Catalogue& catalogue, std::string_view name, double period, Recipe recipe);

void add_interface_sounds(Catalogue& catalogue);
void add_item_sounds(Catalogue& catalogue);
void add_object_sounds(Catalogue& catalogue);
void add_combat_sounds(Catalogue& catalogue);
void add_magic_sounds(Catalogue& catalogue);
void add_ambience(Catalogue& catalogue);
void add_footsteps(Catalogue& catalogue);
void add_title_music(Catalogue& catalogue);

}  // namespace synth
}  // namespace tarnwick::art
