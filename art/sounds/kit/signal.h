#pragma once

#include <cstddef>
#include <vector>

#include "art/sounds/kit/curve.h"
#include "host/sound/wav.h"

namespace tarnwick::art::synth {

constexpr std::size_t samples_in(double seconds) { return static_cast<std::size_t>(seconds * sample_rate + 0.5); }
constexpr double time_of(std::size_t sample) { return static_cast<double>(sample) / sample_rate; }

/// A sound in the making. Each step answers a new one, so that a recipe reads as a chain; `+` mixes two.
struct Signal {
  static constexpr double flat = 0.707;

  std::vector<double> samples;

  /// Mixes `other` in from the time `start`, growing to hold it.
  void add(const Signal& other, double start = 0);

  Signal at(double start) const;
  Signal shaped(const Curve& gain) const;
  /// Scaled so that its loudest moment has this power. Layers are balanced by this, whatever their filters took.
  Signal level(double rms) const;
  Signal lowpass(const Curve& hz, double q = flat) const;
  Signal highpass(const Curve& hz, double q = flat) const;
  Signal bandpass(const Curve& hz, double q) const;
  /// Rounds the peaks off, which adds grit: 2 is warm, 10 is torn.
  Signal overdriven(double drive) const;
  Signal reversed() const;
  /// With the reverberation of a room that rings for `ring` seconds.
  Signal in_room(double ring, double wet) const;

  double peak() const;
  /// The greatest root mean square over any stretch of this many seconds.
  double loudest(double window) const;
};

Signal operator+(Signal a, const Signal& b);

}  // namespace tarnwick::art::synth
