/*
 * Turns names into cached clips and hands them to the mixer as effects, loops or the one music
 * track. Loops are remembered by name with their volume and voice, so that later calls can find
 * them. Muting is a count that holds the master gain at zero. The mixer keeps plain pointers to
 * the clips, which stay valid because cache entries are never erased and a std::map does not move
 * them.
 */
#include "host/sound/sound.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/files/disk.h"
#include "util/error.h"
#include "util/log.h"

namespace tarnwick {
namespace {

constexpr std::string_view sample_folder = "sounds";
constexpr std::string_view music_folder = "music";

constexpr int loop_fade_in_ms = 30;
constexpr int loop_fade_out_ms = 120;
constexpr int volume_glide_ms = 250;
constexpr int title_fade_in_ms = 400;

/// The game's volumes span 40 dB, which the square root halves.
float gain_of(double volume) { return static_cast<float>(std::sqrt(std::clamp(volume, 0.0, 1.0))); }

}  // namespace

Sound::Sound(Log& log, std::string resource_folder) : log_{log}, resource_folder_{std::move(resource_folder)} {
  apply_master_volume();
}

void Sound::load(std::string_view name) { find_clip(sample_folder, name); }

void Sound::play(std::string_view name, double volume) {
  last_played_ = name;
  // A volume of 0.25 becomes a gain of 0.5.
  if (const Clip* clip = find_clip(sample_folder, name)) mixer_.play(*clip, gain_of(volume));
}

void Sound::loop(std::string_view name, double volume) {
  if (loops_.contains(name)) return set_volume(name, volume);
  const Clip* clip = find_clip(sample_folder, name);
  // Remembered even without a clip, so loop_volume() still answers for the name.
  loops_.emplace(name, Loop{volume, clip ? mixer_.loop(*clip, gain_of(volume), loop_fade_in_ms) : Mixer::no_voice});
}

void Sound::set_volume(std::string_view name, double volume) {
  const auto found = loops_.find(name);
  if (found == loops_.end()) return;
  found->second.volume = volume;
  mixer_.glide(found->second.voice, gain_of(volume), volume_glide_ms);
}

void Sound::stop(std::string_view name) {
  const auto found = loops_.find(name);
  if (found == loops_.end()) return;
  mixer_.fade_out(found->second.voice, loop_fade_out_ms);
  loops_.erase(found);
}

std::optional<double> Sound::loop_volume(std::string_view name) const {
  const auto found = loops_.find(name);
  if (found == loops_.end()) return std::nullopt;
  return found->second.volume;
}

void Sound::play_music(std::string_view name, int fade_in_ms) {
  // The old track fades out while the new one fades in. It goes first, so a missing clip or a mute
  // leaves no music, and a track asked for while muted is not started later.
  fade_out_music(fade_in_ms);
  const Clip* clip = find_clip(music_folder, name);
  if (clip && mutes_ == 0) music_ = mixer_.loop(*clip, gain_of(music_volume_), fade_in_ms);
}

void Sound::play_title_music() { play_music("title", title_fade_in_ms); }

// The voice is forgotten at once, so a new music volume no longer reaches the fading track.
void Sound::fade_out_music(int fade_ms) { mixer_.fade_out(std::exchange(music_, Mixer::no_voice), fade_ms); }

void Sound::set_music_volume(double volume) {
  music_volume_ = volume;
  mixer_.glide(music_, gain_of(volume), volume_glide_ms);
}

void Sound::set_master_volume(double volume) {
  master_volume_ = volume;
  apply_master_volume();
}

// Being a count, nested mutes end only with the last one.
void Sound::apply_master_volume() { mixer_.set_master_gain(mutes_ > 0 ? 0 : static_cast<float>(master_volume_)); }

Sound::Muted::Muted(Sound& sound) : sound_{sound} {
  // Music and effects are marked as ending, so they do not return with the master gain, while
  // loops stay in the mixer.
  sound_.fade_out_music(0);
  sound_.mixer_.fade_out_effects(0);
  ++sound_.mutes_;
  sound_.apply_master_volume();
}

Sound::Muted::~Muted() {
  --sound_.mutes_;
  sound_.apply_master_volume();
}

const Clip* Sound::find_clip(std::string_view folder, std::string_view name) {
  if (resource_folder_.empty()) return nullptr;
  const auto [entry, is_new] = clips_.try_emplace(fmt::format("{}/{}.wav", folder, name));
  // A failure is cached as well, so each file is tried and logged once.
  if (is_new) entry->second = read_clip(entry->first);
  return entry->second ? &*entry->second : nullptr;
}

std::optional<Clip> Sound::read_clip(const std::string& file) {
  try {
    const std::string path = as_folder(resource_folder_) + file;
    // Checked before the output, so a missing file is logged even without a device.
    require(file_exists(path), "not found");
    if (!has_output_) return std::nullopt;
    return decode_wav(read_file(path));
  } catch (const Error& error) {
    log_.fault("Cannot play {}: {}", file, error.what());
    return std::nullopt;
  }
}

}  // namespace tarnwick
