/*
 * Sums the playing voices into a buffer, then applies the master gain and a limiter to each
 * sample. Gains are ramps that move on only while samples are mixed, so a fade needs calls of
 * mix() to make progress. A voice told to fade stays in the list until its ramp reaches zero, its
 * clip ends or the master gain is silent.
 */
#include "host/sound/mixer.h"

#include <algorithm>
#include <cmath>

namespace tarnwick {
namespace {

constexpr std::size_t max_voices = 32;
constexpr int declick_ms = 10;
constexpr float ceiling = 0.97f;
constexpr float limiter_recovery = 5.0f / sample_rate;

}  // namespace

void Mixer::Ramp::head_for(float target, int ms) {
  target_ = target;
  steps_left_ = static_cast<int>(ms * (sample_rate / 1000.0));
  if (steps_left_ <= 0) value_ = target;
}

float Mixer::Ramp::next() {
  if (steps_left_ > 0) {
    // Dividing the rest by the steps left gives equal steps: from 0 to 1 in 4 steps, 0.25, 0.5,
    // 0.75, 1.
    value_ += (target_ - value_) / static_cast<float>(steps_left_);
    // Set exactly, as rounding could leave a tiny rest and is_silent() compares with zero.
    if (--steps_left_ == 0) value_ = target_;
  }
  return value_;
}

void Mixer::Voice::fade_out(int ms) {
  fading_out = true;
  gain.head_for(0, std::max(ms, declick_ms));
}

void Mixer::Voice::add_to(std::span<float> out) {
  for (float& sample : out) {
    // Tested before each read, so an empty clip or a finished fade reads nothing.
    if (has_ended()) return;
    sample += (*clip)[position++] / full_scale * gain.next();
    if (loops && position == clip->size()) position = 0;
  }
}

void Mixer::play(const Clip& clip, float gain) {
  if (master_.target() == 0) return;
  for (Voice& voice : voices_) {
    // At position 0 no sample has been mixed yet, so the gain may jump without a click.
    if (voice.clip == &clip && voice.position == 0 && !voice.loops && !voice.fading_out) {
      voice.gain = Ramp{std::max(gain, voice.gain.target())};
      return;
    }
  }
  // Loops count towards the limit but are never refused by it.
  if (voices_.size() < max_voices) voices_.push_back({++last_id_, &clip, Ramp{gain}});
}

Mixer::VoiceId Mixer::loop(const Clip& clip, float gain, int fade_in_ms) {
  voices_.push_back({.id = ++last_id_, .clip = &clip, .gain = Ramp{0}, .loops = true});
  glide(last_id_, gain, fade_in_ms);
  return last_id_;
}

void Mixer::glide(VoiceId id, float gain, int ms) {
  Voice* voice = find(id);
  if (voice && !voice->fading_out) voice->gain.head_for(gain, std::max(ms, declick_ms));
}

void Mixer::fade_out(VoiceId id, int ms) {
  if (Voice* voice = find(id)) voice->fade_out(ms);
  drop_what_cannot_be_heard();
}

void Mixer::fade_out_effects(int ms) {
  for (Voice& voice : voices_) {
    if (!voice.loops) voice.fade_out(ms);
  }
}

// Without voices the gain is set at once: nothing can click, and mix() may not be called to move
// it.
void Mixer::set_master_gain(float gain) { master_.head_for(gain, voices_.empty() ? 0 : declick_ms); }

void Mixer::mix(std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  for (Voice& voice : voices_) voice.add_to(out);
  for (float& sample : out) sample = limit(sample * master_.next());
  drop_what_cannot_be_heard();
}

bool Mixer::is_sounding() const {
  const auto is_audible = [](const Voice& voice) { return !voice.gain.is_silent(); };
  return !master_.is_silent() && std::any_of(voices_.begin(), voices_.end(), is_audible);
}

Mixer::Voice* Mixer::find(VoiceId id) {
  const auto found = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& voice) { return voice.id == id; });
  return found == voices_.end() ? nullptr : &*found;
}

void Mixer::drop_what_cannot_be_heard() {
  // Nobody asks for silence to be mixed, so what was about to end would wait, and burst out when sound returns.
  const bool silenced = master_.is_silent();
  std::erase_if(voices_, [silenced](const Voice& voice) {
    return voice.has_ended() || (silenced && (voice.fading_out || !voice.loops));
  });
}

float Mixer::limit(float sample) {
  limiter_gain_ += (1 - limiter_gain_) * limiter_recovery;
  // At a limiter gain of 1, a sample of 1.94 lowers it to 0.5 and comes out as 0.97. The gain then
  // creeps back towards 1.
  if (std::abs(sample) * limiter_gain_ > ceiling) limiter_gain_ = ceiling / std::abs(sample);
  return sample * limiter_gain_;
}

}  // namespace tarnwick
