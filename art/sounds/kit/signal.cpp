/*
 * Does the arithmetic on samples behind the kit: mixing, gain, filters, distortion, reverberation
 * and measuring. Apart from add(), which mixes into its own signal, the operations work on copies,
 * so a layer can be used again after it has been processed. Gains, filters and envelopes count
 * time from the signal's first sample, so shaping before at() differs from shaping after it.
 */
#include "art/sounds/kit/signal.h"

#include <algorithm>
#include <cmath>

namespace tarnwick::art::synth {
namespace {

constexpr double moment = 0.05;
// The tangent in filter() runs to infinity at half the sample rate, so the cutoff is held below
// that.
constexpr double highest_cutoff = 0.45 * sample_rate;

struct Bands {
  double low;
  double middle;
  double high;
};

/// A state-variable filter with trapezoidal integrators, which stays stable however fast its cutoff moves.
Signal filter(Signal signal, const Curve& hz, double q, double Bands::*kept) {
  double middle_state = 0;
  double low_state = 0;
  for (std::size_t i = 0; i < signal.samples.size(); ++i) {
    const double g = std::tan(std::numbers::pi * std::min(hz(time_of(i)), highest_cutoff) / sample_rate);
    // Solves for the high band from the current input and both states at once, which spares a
    // sample of delay in the feedback.
    const double high = (signal.samples[i] - (g + 1 / q) * middle_state - low_state) / (1 + g * (g + 1 / q));
    const double middle = g * high + middle_state;
    const double low = g * middle + low_state;
    middle_state = middle + g * high;
    low_state = low + g * middle;
    // Dividing the middle band by `q` keeps its gain at 1 at the cutoff, however narrow the band
    // is.
    signal.samples[i] = Bands{low, middle / q, high}.*kept;
  }
  return signal;
}

/// Echoes every `delay` samples, each duller than the last.
Signal echoes(const Signal& dry, std::size_t delay, double ring) {
  constexpr double brightness = 0.7;
  // The feedback makes the echoes fall by 60 dB in `ring` seconds. A delay of 0.02 seconds and a
  // ring of 0.8 give 40 passes at about 0.84 each.
  const double feedback = std::pow(1e-3, time_of(delay) / ring);
  Signal wet{std::vector<double>(dry.samples.size())};
  double dulled = 0;
  for (std::size_t i = delay; i < wet.samples.size(); ++i) {
    // Moves only part of the way to the new value, which takes the treble down further on each
    // pass but leaves the bass to `feedback`.
    dulled += brightness * (dry.samples[i - delay] + wet.samples[i - delay] - dulled);
    wet.samples[i] = feedback * dulled;
  }
  return wet;
}

/// An all-pass filter: it smears each echo into many without colouring it.
Signal diffused(const Signal& in, std::size_t delay) {
  constexpr double feedback = 0.6;
  Signal out = in.shaped(-feedback);
  for (std::size_t i = delay; i < in.samples.size(); ++i) {
    // Must run forwards, since it reads output that was finished `delay` samples earlier.
    out.samples[i] += in.samples[i - delay] + feedback * out.samples[i - delay];
  }
  return out;
}

}  // namespace

void Signal::add(const Signal& other, double start) {
  const std::size_t offset = samples_in(start);
  // Grows but never shrinks, and the new samples are 0. `start` may not be negative, as the offset
  // is unsigned.
  samples.resize(std::max(samples.size(), offset + other.samples.size()));
  for (std::size_t i = 0; i < other.samples.size(); ++i) samples[offset + i] += other.samples[i];
}

Signal operator+(Signal a, const Signal& b) {
  a.add(b);
  return a;
}

Signal Signal::at(double start) const {
  Signal result;
  result.add(*this, start);
  return result;
}

Signal Signal::shaped(const Curve& gain) const {
  Signal result = *this;
  for (std::size_t i = 0; i < samples.size(); ++i) result.samples[i] *= gain(time_of(i));
  return result;
}

// The signal must hold some sound, because its loudest moment is the divisor.
Signal Signal::level(double rms) const { return shaped(rms / loudest(moment)); }

Signal Signal::lowpass(const Curve& hz, double q) const { return filter(*this, hz, q, &Bands::low); }
Signal Signal::highpass(const Curve& hz, double q) const { return filter(*this, hz, q, &Bands::high); }
Signal Signal::bandpass(const Curve& hz, double q) const { return filter(*this, hz, q, &Bands::middle); }

Signal Signal::overdriven(double drive) const {
  // Scaling to the peak first makes the distortion depend on `drive` and not on how loud the
  // signal came in.
  Signal result = shaped(drive / peak());
  for (double& sample : result.samples) sample = std::tanh(sample);
  return result;
}

Signal Signal::reversed() const { return {{samples.rbegin(), samples.rend()}}; }

Signal Signal::in_room(double ring, double wet) const {
  Signal dry = *this;
  // The added silence gives the echoes room to die away, since echoes() returns no more samples
  // than it gets.
  dry.samples.resize(samples.size() + samples_in(ring));
  // The delays are prime, so that no two trains of echoes fall into step.
  Signal room;
  for (const std::size_t delay : {523, 601, 677, 769, 859, 947, 1049, 1163}) room.add(echoes(dry, delay, ring));
  for (const std::size_t delay : {59, 113, 181, 277}) room = diffused(room, delay);
  // Sets the reverberation against the dry sound: with `wet` at 0.3, its loudest moment has 0.3
  // times the level of the dry one.
  return dry + room.level(wet * loudest(moment));
}

double Signal::peak() const {
  double peak = 0;
  for (const double sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

double Signal::loudest(double window) const {
  const std::size_t width = samples_in(window);
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    // Dropping the sample that leaves the window keeps a running sum, so one pass is enough.
    if (i >= width) energy -= samples[i - width] * samples[i - width];
    most = std::max(most, energy);
  }
  // Divides by the full width even if the signal is shorter. A steady 0.01 seconds at level 1
  // measures about 0.45 in a window of 0.05.
  return std::sqrt(most / width);
}

}  // namespace tarnwick::art::synth
