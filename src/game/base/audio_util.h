#pragma once

#include <optional>
#include <set>
#include <string>

#include "game/base/fwd.h"
#include "game/base/vocabulary.h"

namespace tarnwick {

/// The sound catalogue, and the loops that follow the party.
class AudioUtil {
 public:
  explicit AudioUtil(Game& game) : game_{game} {}

  /// The ambience volume of the options.
  double env_mod = 1.0;
  double song_volume = 0.5;
  bool song_mute = false;

  void load_FX();
  void load_songs();
  void set_song_volume(double volume);

  /// Starts, adjusts or stops one ambient loop.
  void env_level(const std::string& sample, double level);
  void stop_ambience();

  /// Switches the footstep loop; without a kind it stops.
  void update_step_sound(std::optional<Footstep> kind);
  void stop_step_sounds() { update_step_sound(std::nullopt); }

 private:
  Game& game_;
  std::set<std::string> env_;
  std::optional<Footstep> footsteps_playing_;
};

}  // namespace tarnwick
