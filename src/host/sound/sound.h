#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "host/sound/mixer.h"
#include "host/sound/wav.h"

namespace tarnwick {

class Log;

/// Named samples (`sounds/NAME.wav`) and music (`music/NAME.wav`), mixed on request for the backend.
///
/// Volumes run from 0 to 1 on a curve that keeps small ones audible: 0.005 is faint, 0.05 a footstep, 0.5 a spell.
/// A name that has no usable file is logged as a fault, once, and is silent.
class Sound {
 public:
  static constexpr double default_volume = 0.3;

  /// With an empty `resource_folder` everything is silent and nothing counts as missing.
  explicit Sound(Log& log, std::string resource_folder = {});

  void load(std::string_view name);
  void play(std::string_view name, double volume = default_volume);
  /// Repeats until stopped. A sample that already loops only takes the new volume.
  void loop(std::string_view name, double volume);
  /// Glides a loop to a new volume; nothing if it is not playing.
  void set_volume(std::string_view name, double volume);
  /// Ends a loop. Effects are short, and always play out.
  void stop(std::string_view name);

  /// Replaces the present track and repeats until faded out.
  void play_music(std::string_view name, int fade_in_ms = 0);
  void play_title_music();
  void fade_out_music(int fade_ms = 1500);
  void set_music_volume(double volume);

  /// A plain factor on everything, music included.
  void set_master_volume(double volume);
  double master_volume() const { return master_volume_; }

  /// While one lives nothing sounds: effects and music end, and loops wait to be heard again.
  class Muted {
   public:
    explicit Muted(Sound& sound);
    ~Muted();
    Muted(const Muted&) = delete;
    Muted& operator=(const Muted&) = delete;

   private:
    Sound& sound_;
  };

  /// The volume of a sample that is looping.
  std::optional<double> loop_volume(std::string_view name) const;
  /// The name last given to play().
  const std::string& last_played() const { return last_played_; }

  /// Says that there is a device, and so that mix() will be called. Call it before anything is loaded: without it
  /// names are checked, but nothing is read or started.
  void open_output() { has_output_ = true; }
  /// Overwrites `out` with the next mono samples at `sample_rate`, all between -1 and 1.
  void mix(std::span<float> out) { mixer_.mix(out); }
  /// False while mix() would give only silence, so need not be called.
  bool is_sounding() const { return mixer_.is_sounding(); }

 private:
  struct Loop {
    double volume;
    Mixer::VoiceId voice;
  };

  /// Null when there is nothing to hear.
  const Clip* find_clip(std::string_view folder, std::string_view name);
  std::optional<Clip> read_clip(const std::string& file);
  void apply_master_volume();

  Log& log_;
  std::string resource_folder_;
  std::map<std::string, std::optional<Clip>> clips_;
  std::map<std::string, Loop, std::less<>> loops_;
  Mixer mixer_;
  Mixer::VoiceId music_ = Mixer::no_voice;
  std::string last_played_;
  double music_volume_ = 0.5;
  double master_volume_ = 0.68;
  int mutes_ = 0;
  bool has_output_ = false;
};

}  // namespace tarnwick
