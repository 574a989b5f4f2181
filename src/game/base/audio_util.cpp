/*
 * Loads the sound effects and keeps track of which loops are playing. Ambient loops are remembered
 * by sample name, and at most one footstep loop is remembered by its kind; both records decide
 * whether a request starts, changes or stops a sound. Code that starts or stops these loops
 * directly on the sound host would leave the records out of step.
 */
#include "game/base/audio_util.h"

#include "game/base/game.h"
#include "host/host.h"
#include "host/sound/sound.h"
#include "util/text.h"

namespace tarnwick {
namespace {

// The names are handed to the sound host as they stand. Footstep names must also match what
// footstep_sample() builds, or the loop it asks for has not been loaded here.
constexpr std::string_view fx[] = {"acid",
                                   "arrow",
                                   "blast",
                                   "bolt",
                                   "chestclose",
                                   "chestopen",
                                   "click-down",
                                   "click-up",
                                   "charm",
                                   "curse",
                                   "doorclose",
                                   "dooropen",
                                   "drain",
                                   "fireball",
                                   "flash",
                                   "fruit",
                                   "heal",
                                   "hit",
                                   "iceray",
                                   "inventory",
                                   "learn",
                                   "miss",
                                   "mushroom",
                                   "portal",
                                   "push",
                                   "quicken",
                                   "spellbook",
                                   "stairs_down",
                                   "stairs_up",
                                   "study",
                                   "switch",
                                   "talk",
                                   "undead",
                                   "vision",
                                   "warp_activate",
                                   "warp_stone",
                                   "web",
                                   "nightloop",
                                   "caveloop",
                                   "streamloop",
                                   "shoreloop",
                                   "footsteps_grass_loop",
                                   "footsteps_cave_loop",
                                   "footsteps_water_loop"};

// Levels below these thresholds count as silence: an ambient loop is stopped outright, and a song
// is muted.
constexpr double quietest_loop = 0.01;
constexpr double quietest_song = 0.005;
constexpr double footstep_volume = 0.05;

// A kind whose name is "cave" gives "footsteps_cave_loop", so a new kind needs a matching entry in
// the table.
std::string footstep_sample(Footstep kind) { return fmt::format("footsteps_{}_loop", name_of(kind)); }

}  // namespace

void AudioUtil::load_FX() {
  for (const std::string_view sample : fx) game_.host.sound.load(sample);
}

void AudioUtil::load_songs() { song_volume = 0.5; }

void AudioUtil::set_song_volume(double volume) {
  song_mute = volume < quietest_song;
  // Anything under the threshold is stored as exactly 0: 0.003 mutes the song, while 0.005 is kept
  // as it is. The host receives the stored value and not the argument.
  song_volume = song_mute ? 0 : volume;
  game_.host.sound.set_music_volume(song_volume);
  game_.log.line("Song volume: {}", number_text(song_volume));
}

void AudioUtil::env_level(const std::string& sample, double level) {
  Sound& sound = game_.host.sound;
  if (level < quietest_loop) {
    sound.stop(sample);
    // Forgetting the sample lets a later, louder level start the loop again. Erasing one that was
    // never playing does nothing.
    env_.erase(sample);
  } else if (env_.insert(sample).second) {
    sound.loop(sample, level / 2);
  } else {
    sound.set_volume(sample, level);
  }
}

void AudioUtil::stop_ambience() {
  // The set is emptied as the loop begins, so the next env_level() for any of these samples starts
  // it afresh.
  for (const std::string& sample : std::exchange(env_, {})) game_.host.sound.stop(sample);
}

void AudioUtil::update_step_sound(std::optional<Footstep> kind) {
  // Repeated calls with the same kind return here, which keeps the loop from restarting at every
  // step; so does asking for silence when it is already silent.
  if (kind == footsteps_playing_) return;
  // The old loop is stopped before the record is overwritten, because its name is derived from
  // that record.
  if (footsteps_playing_) game_.host.sound.stop(footstep_sample(*footsteps_playing_));
  footsteps_playing_ = kind;
  if (kind) game_.host.sound.loop(footstep_sample(*kind), footstep_volume);
}

}  // namespace tarnwick
