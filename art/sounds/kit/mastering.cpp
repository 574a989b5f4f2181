/*
 * Turns a finished signal into 16-bit samples, either as a one-shot effect or as a loop. Both
 * paths remove the rumble, scale to a target loudness and pass the limiter last, while converting.
 * Effects are then trimmed and faded at the ends; loops are folded onto themselves instead. A
 * noise meant for a loop goes through bed() first.
 */
#include "art/sounds/kit/mastering.h"

#include <algorithm>
#include <cmath>

namespace tarnwick::art::synth {
namespace {

constexpr double effect_loudness = 0.15;
constexpr double loop_loudness = 0.11;
constexpr double rumble_hz = 45;
constexpr double died_away = 0.008;

/// The ear sums about a tenth of a second, and makes little of the bass.
double loudness(const Signal& signal) { return signal.highpass(120, 0.5).loudest(0.1); }

/// Leaves all but the highest peaks alone, and bends those under the ceiling.
double limit(double sample) {
  constexpr double knee = 0.6;
  constexpr double headroom = 0.3;
  // A sample of 1.2 has an excess of 0.6 and comes out near 0.89; the result never passes 0.9.
  const double excess = std::abs(sample) - knee;
  return excess <= 0 ? sample : std::copysign(knee + headroom * std::tanh(excess / headroom), sample);
}

Signal at_loudness(const Signal& signal, double target) {
  constexpr double most_to_bend = 1.2;
  // The smaller gain wins, so a sharp click with a high peak stays below the target loudness
  // instead of being bent hard.
  return signal.shaped(std::min(target / loudness(signal), most_to_bend / signal.peak()));
}

Clip to_clip(const Signal& signal) {
  Clip clip;
  for (const double sample : signal.samples) {
    clip.push_back(static_cast<std::int16_t>(std::lround(limit(sample) * full_scale)));
  }
  return clip;
}

}  // namespace

Clip master_effect(const Signal& signal) {
  // The loudness is set before the trimming, because `died_away` is an absolute level.
  Signal effect = at_loudness(signal.highpass(rumble_hz), effect_loudness);
  while (std::abs(effect.samples.back()) < died_away) effect.samples.pop_back();
  const double end = time_of(effect.samples.size() - 1);
  // The last fifth fades to 0 exactly on the last sample.
  return to_clip(effect.shaped({{0, 0}, {0.001, 1}, {0.8 * end, 1}, {end, 0}}));
}

Clip master_loop(const Signal& signal, double period) {
  // Filtered before the folding: a filter run over the folded loop would start from rest and leave
  // a seam.
  const Signal whole = signal.highpass(rumble_hz);
  Signal loop{std::vector<double>(samples_in(period))};
  // With a period of 4 seconds, a sample at 4.25 is added to the one at 0.25.
  for (std::size_t i = 0; i < whole.samples.size(); ++i) loop.samples[i % loop.samples.size()] += whole.samples[i];
  return to_clip(at_loudness(loop, loop_loudness));
}

Signal bed(const Signal& steady) {
  const double end = time_of(steady.samples.size());
  return steady.shaped(Curve{[end](double time) {
    // A quarter sine at each end. Halfway through the overlap both ends stand at 0.707, and their
    // squares add up to 1.
    return std::sin(std::min({time, end - time, bed_overlap}) / bed_overlap * full_turn / 4);
  }});
}

}  // namespace tarnwick::art::synth
