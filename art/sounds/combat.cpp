/*
 * Synthesises three short combat sounds from layered impacts, plucks and whooshes, and registers
 * them by name.
 */
#include "art/sounds/kit/foley.h"
#include "art/sounds/sounds.h"

namespace tarnwick::art::synth {
namespace {

Signal hit() {
  const Signal blow = thump(110, 0.3) + burst(900, 0.22, 61) + burst(2800, 0.1, 62).level(0.5);
  // The iron ring is added after the overdrive, which would otherwise distort it together with the
  // blow.
  return blow.overdriven(2.5).level(1) + strike(iron, 1450, 0.4).level(0.22);
}

Signal miss() { return whoosh(0.09, 0.27, {{0, 500}, {0.09, 1800}, {0.27, 450}}, 63); }

Signal arrow() {
  const Signal bowstring = pluck(145, 0.25).overdriven(3).level(1) + knock(wood, 480, 0.04).level(0.6);
  return bowstring + whoosh(0.07, 0.32, glide(3800, 1500, 0.32), 64).level(0.6).at(0.01);
}

}  // namespace

void add_combat_sounds(Catalogue& catalogue) {
  add_effect(catalogue, "hit", hit);
  add_effect(catalogue, "miss", miss);
  add_effect(catalogue, "arrow", arrow);
}

}  // namespace tarnwick::art::synth
