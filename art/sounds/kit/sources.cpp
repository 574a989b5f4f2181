/*
 * Makes the raw signals that the foley and the recipes start from: tones, noise, clicks, struck
 * bodies and plucked strings. A struck body is a sum of decaying tones, one for each mode, and a
 * plucked string is a body computed from its harmonics. Two further helpers place many sounds in
 * time, one at random and one by note names. Random sources take a seed and make their own
 * generator from it, so they share no state.
 */
#include "art/sounds/kit/sources.h"

#include <cmath>
#include <sstream>
#include <string>

#include "util/error.h"

namespace tarnwick::art::synth {
namespace {

/// Overtones above this would fold back as unrelated pitches.
constexpr double highest_overtone = 0.47 * sample_rate;

Signal silence(double seconds) { return {std::vector<double>(samples_in(seconds))}; }

}  // namespace

// Each mode gives its ratio to the struck pitch, its strength, and its ring as a share of the
// whole ring.
const Body wood{{1, 1, 1}, {1.58, 0.8, 0.8}, {2.43, 0.65, 0.55}, {3.71, 0.5, 0.4}, {5.3, 0.35, 0.25}, {8.1, 0.2, 0.15}};
const Body iron{{1, 1, 1}, {1.47, 0.7, 0.9}, {2.09, 0.8, 0.8}, {2.76, 0.6, 0.7}, {3.93, 0.5, 0.5}, {5.4, 0.4, 0.4}};
const Body stone{{1, 1, 1}, {1.31, 0.9, 0.8}, {1.83, 0.8, 0.7}, {2.6, 0.6, 0.5}, {4.17, 0.5, 0.35}, {6.9, 0.3, 0.2}};
const Body glass{{1, 1, 1}, {1.004, 0.4, 0.9}, {2.76, 0.25, 0.4}, {5.4, 0.1, 0.2}};
const Body bell{{0.5, 0.4, 1}, {1, 1, 0.9}, {1.19, 0.5, 0.7}, {1.5, 0.3, 0.5}, {2, 0.6, 0.5}, {3.01, 0.25, 0.3}};

double pitch(std::string_view note) {
  constexpr std::string_view keyboard = "C.D.EF.G.A.B";
  require(note.size() >= 2 && keyboard.find(note[0]) != keyboard.npos, "not a note");
  // The position on the keyboard is the number of semitones above C, with dots for the black keys.
  // "Bb2" gives 11 - 1 = 10, which is 1 above A, less two octaves: -23, or about 116.5 Hz.
  const int key = static_cast<int>(keyboard.find(note[0])) + (note[1] == '#') - (note[1] == 'b');
  const int semitones_above_a4 = key - static_cast<int>(keyboard.find('A')) + 12 * (note.back() - '4');
  return 440 * std::exp2(semitones_above_a4 / 12.0);
}

Signal tone(double seconds, const Curve& hz, const std::vector<double>& harmonics) {
  Signal signal = silence(seconds);
  double phase = 0;
  for (std::size_t i = 0; i < signal.samples.size(); ++i) {
    const double fundamental = hz(time_of(i));
    // Tested at each sample, so overtones drop out while a pitch glides up and return as it falls.
    for (std::size_t n = 1; n <= harmonics.size() && n * fundamental < highest_overtone; ++n) {
      signal.samples[i] += harmonics[n - 1] * std::sin(n * phase);
    }
    // Adding up the phase lets the pitch move without a jump in the wave. Multiplying the current
    // pitch by the time would not.
    phase += full_turn * fundamental / sample_rate;
  }
  return signal;
}

Signal saw(double seconds, const Curve& hz) {
  std::vector<double> harmonics(40);
  for (std::size_t i = 0; i < harmonics.size(); ++i) harmonics[i] = 1.0 / (i + 1);
  return tone(seconds, hz, harmonics);
}

Signal noise(double seconds, int seed) {
  Random random(seed);
  Signal signal = silence(seconds);
  for (double& sample : signal.samples) sample = any(random, -1, 1);
  return signal;
}

Signal clicks(double seconds, const Curve& rate) {
  Signal signal = silence(seconds);
  // The rate must stay above 0 for the time to advance. It is read at each click and sets the gap
  // to the next: 50 a second gives 0.02 seconds.
  for (double time = 0; samples_in(time) < signal.samples.size(); time += 1 / rate(time)) {
    signal.samples[samples_in(time)] = 1;
  }
  return signal;
}

Signal strike(const Body& body, double hz, double ring) {
  constexpr double contact = 0.0008;
  Signal signal;
  for (const Mode& mode : body) {
    // Each mode is made just long enough for its own decay, so the modes end at different times.
    signal.add(tone(ring * mode.ring, hz * mode.ratio, {mode.strength}).shaped(decay(contact, ring * mode.ring)));
  }
  return signal;
}

Signal pluck(double hz, double ring) {
  // A string lacks the harmonics that have a node where it is plucked, and loses the high ones first.
  constexpr double plucked_at = 0.22;
  Body string;
  for (double n = 1; n <= 12; ++n) {
    // The ninth harmonic almost vanishes, since 9 × 0.22 = 1.98 is nearly a whole number. The
    // twelfth rings about 0.18 times as long as the first.
    string.push_back({n, std::sin(n * std::numbers::pi * plucked_at) / std::pow(n, 1.5), std::pow(n, -0.7)});
  }
  return strike(string, hz, ring).shaped({{0, 0}, {0.004, 1}});
}

double any(Random& random, double low, double high) { return std::lerp(low, high, random.fraction()); }

Signal scatter(double seconds, int count, int seed, const std::function<Signal(Random&)>& grain) {
  Random random(seed);
  Signal signal;
  for (int i = 0; i < count; ++i) {
    // Each grain gets its own slot, so they never bunch up completely: 4 grains in 0.12 seconds
    // put the third between 0.06 and 0.09. Start, gain and grain draw from one generator, so
    // changing their order changes the sound.
    const double start = seconds * (i + random.fraction()) / count;
    // Squaring spreads the gains from 0.16 to 1 and favours the quiet ones.
    const double gain = std::pow(any(random, 0.4, 1), 2);
    signal.add(grain(random).shaped(gain), start);
  }
  return signal;
}

Signal arpeggio(std::string_view notes, double step, const std::function<Signal(double hz)>& instrument) {
  std::istringstream words{std::string{notes}};
  Signal signal;
  double start = 0;
  // Notes ring on over the following ones, and a step of 0 makes a chord.
  for (std::string note; words >> note; start += step) signal.add(instrument(pitch(note)), start);
  return signal;
}

}  // namespace tarnwick::art::synth
