#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "host/sound/wav.h"

namespace tarnwick {

/// Adds up the clips that are playing. Gains glide instead of jumping, which would click, and a sum that would clip
/// is turned down for as long as it takes.
class Mixer {
 public:
  /// Stays harmless to use after its voice has ended.
  using VoiceId = int;
  static constexpr VoiceId no_voice = 0;

  /// `clip` must outlive the voice. A clip that has only just begun is not doubled, but takes the greater gain.
  void play(const Clip& clip, float gain);
  VoiceId loop(const Clip& clip, float gain, int fade_in_ms);
  void glide(VoiceId id, float gain, int ms);
  void fade_out(VoiceId id, int ms);
  /// Fades out all that does not loop.
  void fade_out_effects(int ms);
  void set_master_gain(float gain);

  void mix(std::span<float> out);
  bool is_sounding() const;

 private:
  /// A gain on its straight way to a target.
  class Ramp {
   public:
    explicit Ramp(float value) : value_{value}, target_{value} {}
    void head_for(float target, int ms);
    float next();
    float target() const { return target_; }
    bool is_silent() const { return value_ == 0 && target_ == 0; }

   private:
    float value_;
    float target_;
    int steps_left_ = 0;
  };

  struct Voice {
    VoiceId id;
    const Clip* clip;
    Ramp gain;
    bool loops = false;
    bool fading_out = false;
    std::size_t position = 0;

    void fade_out(int ms);
    void add_to(std::span<float> out);
    bool has_ended() const { return position == clip->size() || (fading_out && gain.is_silent()); }
  };

  Voice* find(VoiceId id);
  void drop_what_cannot_be_heard();
  float limit(float sample);

  std::vector<Voice> voices_;
  VoiceId last_id_ = no_voice;
  Ramp master_{1};
  float limiter_gain_ = 1;
};

}  // namespace tarnwick
