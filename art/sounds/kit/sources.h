#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "art/sounds/kit/signal.h"
#include "util/random.h"

namespace tarnwick::art::synth {

/// The frequency of a note such as "A4", "F#5" or "Bb2".
double pitch(std::string_view note);

/// Harmonics of the given strengths, the fundamental first.
Signal tone(double seconds, const Curve& hz, const std::vector<double>& harmonics = {1});
Signal saw(double seconds, const Curve& hz);
Signal noise(double seconds, int seed);
/// Single clicks, `rate` of them a second.
Signal clicks(double seconds, const Curve& rate);

/// One of the ways in which a body vibrates, relative to its lowest.
struct Mode {
  double ratio;
  double strength;
  double ring;
};
using Body = std::vector<Mode>;

extern const Body wood;
extern const Body iron;
extern const Body stone;
extern const Body glass;
extern const Body bell;

/// A body that is struck once and rings for `ring` seconds.
Signal strike(const Body& body, double hz, double ring);
Signal pluck(double hz, double ring);

/// Uniform from `low` to `high`.
double any(Random& random, double low, double high);
/// `count` small sounds at random times within `seconds`, some much louder than others.
Signal scatter(double seconds, int count, int seed, const std::function<Signal(Random&)>& grain);
/// The blank-separated `notes` in turn, `step` seconds apart.
Signal arpeggio(std::string_view notes, double step, const std::function<Signal(double hz)>& instrument);

}  // namespace tarnwick::art::synth
