/*
 * Builds functions of time that the rest of the kit uses for pitch, cutoff and gain. Each builder
 * captures its numbers by value, so a curve outlives its arguments and gives the same answer
 * whenever it is asked. Curves multiply, which is how a vibrato or a flutter is laid over a glide.
 */
#include "art/sounds/kit/curve.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "util/random.h"

namespace tarnwick::art::synth {
namespace {

// The clamp holds the ends level, so swell() stays at 0 after `end`.
double ease(double fraction) { return 0.5 - 0.5 * std::cos(std::clamp(fraction, 0.0, 1.0) * std::numbers::pi); }

// Needs at least one knot, with the times ascending. Two knots at the same time make a jump: the
// search takes the first strictly later knot, so the divisor is never 0.
double interpolate(const std::vector<Curve::Knot>& knots, double time) {
  const auto next = std::find_if(knots.begin(), knots.end(), [time](Curve::Knot knot) { return knot.time > time; });
  if (next == knots.begin()) return next->value;
  if (next == knots.end()) return knots.back().value;
  const Curve::Knot last = *std::prev(next);
  return std::lerp(last.value, next->value, (time - last.time) / (next->time - last.time));
}

}  // namespace

Curve::Curve(double constant) : function_{[constant](double) { return constant; }} {}

Curve::Curve(std::initializer_list<Knot> knots)
    : function_{[kept = std::vector<Knot>(knots)](double time) { return interpolate(kept, time); }} {}

Curve operator*(const Curve& a, const Curve& b) {
  return Curve{[=](double time) { return a(time) * b(time); }};
}

Curve glide(double from, double to, double seconds) {
  // Needs two nonzero values of the same sign. From 70 to 130, the halfway value is 70 ×
  // √(130/70), about 95, and not 100.
  return Curve{[=](double time) { return from * std::pow(to / from, std::min(time / seconds, 1.0)); }};
}

Curve waver(double hz, double depth) {
  return Curve{[=](double time) { return 1 + depth * std::sin(full_turn * hz * time); }};
}

Curve wander(double hz, double depth, int seed) {
  Random random(seed);
  // The stops are drawn once and then reused in a circle, `hz` of them a second: at 70 the pattern
  // repeats after 256 / 70, about 3.7 seconds.
  std::vector<double> stops(256);
  for (double& stop : stops) stop = 1 + depth * (2 * random.fraction() - 1);
  return Curve{[=](double time) {
    const auto index = static_cast<std::size_t>(time * hz);
    return std::lerp(stops[index % stops.size()], stops[(index + 1) % stops.size()], ease(time * hz - index));
  }};
}

Curve decay(double attack, double ring) {
  return Curve{
      [=](double time) { return time < attack ? ease(time / attack) : std::pow(1e-3, (time - attack) / ring); }};
}

Curve swell(double top, double end) {
  return Curve{[=](double time) { return ease(time < top ? time / top : (end - time) / (end - top)); }};
}

}  // namespace tarnwick::art::synth
