/*
 * Synthesises four background loops and registers them with their lengths. Steady noise is made
 * longer than the period by `bed_overlap` and passed through bed, while chirps, drips and bubbles
 * are spread over the period itself. Layers are then set to their levels and summed.
 */
#include "art/sounds/kit/foley.h"
#include "art/sounds/kit/mastering.h"
#include "art/sounds/sounds.h"

namespace tarnwick::art::synth {
namespace {

constexpr double night_period = 8;
constexpr double cave_period = 9;
constexpr double stream_period = 5;
constexpr double shore_period = 7;

// Band-passed noise whose pitch and loudness both wander. It draws on `seed` and `seed + 1`, so
// winds mixed together take seeds two apart.
Signal wind(double period, double hz, double q, int seed) {
  const Signal air = noise(period + bed_overlap, seed).bandpass(hz * wander(0.6, 0.3, seed), q).lowpass(3 * hz);
  return bed(air.shaped(wander(0.5, 0.35, seed + 1))).level(1);
}

Signal cricket(double hz, int chirps, int seed) {
  const auto chirp = [hz](Random& random) {
    // The pitch is drawn once per chirp and shared by its three strokes, which last 0.022 s and
    // start 0.032 s apart.
    const Signal stroke = tone(0.022, hz * any(random, 0.99, 1.01)).shaped(swell(0.008, 0.022));
    return stroke + stroke.at(0.032) + stroke.at(0.064);
  };
  return scatter(night_period, chirps, seed, chirp).level(1);
}

Signal night() {
  const Signal crickets =
      cricket(4100, 15, 1).level(0.5) + cricket(4650, 22, 2).level(0.25) + cricket(3600, 9, 3).level(0.2);
  const Signal leaves = wind(night_period, 2200, 0.7, 4).level(0.12);
  return wind(night_period, 380, 1, 6).level(0.7) + leaves + crickets.in_room(0.9, 0.4);
}

Signal cave() {
  const auto drip = [](Random& random) { return bubble(any(random, 750, 1700), 0.07); };
  const Signal drips = scatter(cave_period, 6, 11, drip).in_room(2.5, 0.45);
  return wind(cave_period, 130, 2, 12) + wind(cave_period, 340, 9, 14).level(0.35) + drips.level(1);
}

Signal stream() {
  const Signal rush =
      bed(noise(stream_period + bed_overlap, 21).bandpass(1400, 0.6).lowpass(4500).shaped(wander(11, 0.25, 22)));
  return rush.level(0.5) + bubbles(stream_period, 700, 500, 3200, 23) +
         bubbles(stream_period, 45, 260, 600, 24).level(0.5);
}

// The filter opens until `top`, when the wave breaks, and closes again after it. Foam starts at
// `top` and fills the rest, 2.9 s for a wave of 4.2 s breaking at 1.3, so `top` must be less than
// `seconds`.
Signal wave(double top, double seconds, int seed) {
  const Curve breaking{{0, 300}, {top, 1700}, {seconds, 700}};
  const Signal water = noise(seconds, seed).lowpass(breaking).highpass(150).shaped(wander(7, 0.2, seed)).level(1);
  const Signal lapping = bubbles(seconds, 90, 350, 2200, seed).level(0.45);
  const Signal foam = whoosh(0.4, seconds - top, 3800, seed).level(0.2);
  return (water + lapping).shaped(swell(top, seconds)) + foam.at(top);
}

Signal shore() {
  // The second wave sets in at 3.7 s, before the first ends at 4.2.
  return wind(shore_period, 300, 0.7, 31).level(0.3) + wave(1.3, 4.2, 33) + wave(1.1, 3.8, 34).level(0.8).at(3.7);
}

}  // namespace

// The period given here must be the one that the function builds with.
void add_ambience(Catalogue& catalogue) {
  add_loop(catalogue, "nightloop", night_period, night);
  add_loop(catalogue, "caveloop", cave_period, cave);
  add_loop(catalogue, "streamloop", stream_period, stream);
  add_loop(catalogue, "shoreloop", shore_period, shore);
}

}  // namespace tarnwick::art::synth
