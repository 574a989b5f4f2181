#pragma once

#include <functional>
#include <initializer_list>
#include <numbers>
#include <utility>

namespace tarnwick::art::synth {

inline constexpr double full_turn = 2 * std::numbers::pi;

/// A pitch, a cutoff or a gain that changes with the time in seconds.
class Curve {
 public:
  struct Knot {
    double time;
    double value;
  };

  Curve(double constant);
  /// Straight from knot to knot, and level before the first and after the last.
  Curve(std::initializer_list<Knot> knots);
  explicit Curve(std::function<double(double)> function) : function_{std::move(function)} {}

  double operator()(double time) const { return function_(time); }

 private:
  std::function<double(double)> function_;
};

Curve operator*(const Curve& a, const Curve& b);

/// Moves by equal ratios, as the ear hears pitch, and then stays.
Curve glide(double from, double to, double seconds);
/// Swings round 1 by `depth`: vibrato on a pitch, tremolo on a gain.
Curve waver(double hz, double depth);
/// Like waver(), but aimless.
Curve wander(double hz, double depth, int seed);
/// Rises to 1 in `attack` seconds, and is 60 dB down `ring` seconds later.
Curve decay(double attack, double ring);
/// A smooth hill from 0 to 1 at `top` and back to 0 at `end`.
Curve swell(double top, double end);

}  // namespace tarnwick::art::synth
