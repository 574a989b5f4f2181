#include "art/sounds/kit/foley.h"
#include "art/sounds/sounds.h"

namespace tarnwick::art::synth {
namespace {

constexpr int steps = 6;
constexpr double stride = 0.25;
/// Lets the loop fade in before the first step lands.
constexpr double lead_in = 0.03;

/// No two steps are alike, and the left foot is a little lighter and higher than the right.
Signal walk(Signal (*step)(double tuning, int seed)) {
  Random random{1};
  Signal signal;
  for (int i = 0; i < steps; ++i) {
    const bool left = i % 2 == 1;
    const double tuning = any(random, 0.95, 1.05) * (left ? 1.1 : 1);
    signal.add(step(tuning, 10 * i).level(left ? 0.8 : 1), lead_in + i * stride + any(random, 0, 0.015));
  }
  return signal;
}

Signal on_grass(double tuning, int seed) {
  return burst(190 * tuning, 0.12, seed).lowpass(600) + rustle(0.15, 2300 * tuning, seed).level(0.5);
}

Signal on_stone(double tuning, int seed) {
  const Signal heel = knock(stone, 290 * tuning, 0.06) + thump(105 * tuning, 0.08).level(0.7);
  return heel + burst(1900 * tuning, 0.07, seed).level(0.3).at(0.04);
}

Signal in_water(double tuning, int seed) {
  const Signal splash =
      rustle(0.2, 1900 * tuning, seed).level(0.7) + bubbles(0.17, 10, 500, 2200, seed).level(0.7).at(0.03);
  return bubble(210 * tuning, 0.1).level(0.6) + splash;
}

}  // namespace

void add_footsteps(Catalogue& catalogue) {
  add_loop(catalogue, "footsteps_grass_loop", steps * stride, [] { return walk(on_grass); });
  add_loop(catalogue, "footsteps_cave_loop", steps * stride, [] { return walk(on_stone).in_room(0.6, 0.22); });
  add_loop(catalogue, "footsteps_water_loop", steps * stride, [] { return walk(in_water); });
}

}  // namespace tarnwick::art::synth
