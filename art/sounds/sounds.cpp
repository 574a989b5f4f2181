/*
 * Registers each group of sounds in the catalogue, and gives the groups two helpers that file a
 * recipe as a WAV. Synthesis, mastering and encoding all sit inside the filed closure, not in the
 * helper's own run.
 */
#include "art/sounds/sounds.h"

#include <fmt/format.h>

#include "art/catalogue.h"
#include "art/sounds/kit/mastering.h"

namespace tarnwick::art {

void add_sounds(Catalogue& catalogue) {
  synth::add_interface_sounds(catalogue);
  synth::add_item_sounds(catalogue);
  synth::add_object_sounds(catalogue);
  synth::add_combat_sounds(catalogue);
  synth::add_magic_sounds(catalogue);
  synth::add_ambience(catalogue);
  synth::add_footsteps(catalogue);
  synth::add_title_music(catalogue);
}

// The path is formatted at once, so the closure keeps only the recipe and not the view of the
// name.
void synth::add_effect(Catalogue& catalogue, std::string_view name, Recipe recipe) {
  catalogue.file(fmt::format("sounds/{}.wav", name), [=] { return encode_wav(master_effect(recipe())); });
}

void synth::add_loop(Catalogue& catalogue, std::string_view name, double period, Recipe recipe) {
  catalogue.file(fmt::format("sounds/{}.wav", name), [=] { return encode_wav(master_loop(recipe(), period)); });
}

}  // namespace tarnwick::art
