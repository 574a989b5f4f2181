/*
 * Turns raw tones, noise, clicks and struck bodies into small reusable noises. Each one shapes its
 * source with filters and an envelope, then ends in level(1), so that recipes can balance layers
 * without knowing what the filters took away. Larger noises are built from smaller ones, often by
 * handing a grain to scatter().
 */
#include "art/sounds/kit/foley.h"

namespace tarnwick::art::synth {

Signal thump(double hz, double ring) {
  // The overtones carry it on loudspeakers too small for the fundamental.
  return tone(ring, glide(2 * hz, hz, ring / 5), {1, 0.45, 0.2}).shaped(decay(0.002, ring)).level(1);
}

Signal knock(const Body& body, double hz, double ring) {
  // The tick sits at three times the pitch and lasts a quarter as long. Its seed comes from the
  // pitch, so knocks of different pitch get different noise.
  return (strike(body, hz, ring).level(1) + burst(3 * hz, ring / 4, static_cast<int>(hz)).level(0.4)).level(1);
}

Signal burst(double hz, double ring, int seed) {
  return noise(ring, seed).bandpass(hz, 0.9).shaped(decay(0.001, ring)).level(1);
}

Signal whoosh(double top, double seconds, const Curve& hz, int seed) {
  const Curve hill = swell(top, seconds);
  // The lowpass moves with the band, three times as high, and trims the hiss that the broad
  // bandpass lets through.
  return noise(seconds, seed).bandpass(hz, 2.5).lowpass(hz * 3).shaped(hill * hill).level(1);
}

Signal rustle(double seconds, double hz, int seed) {
  // Two flutters of different speed multiply into an irregular crumpling. Seeds from `seed` to
  // `seed + 2` are used up here.
  const Curve crumple = wander(70, 0.8, seed) * wander(17, 0.6, seed + 1);
  return noise(seconds, seed)
      .bandpass(hz * wander(25, 0.4, seed + 2), 1)
      .lowpass(2.5 * hz)
      .shaped(crumple * swell(seconds / 3, seconds))
      .level(1);
}

Signal creak(double seconds, const Curve& rate, const Body& body, double hz) {
  const Signal slips = clicks(seconds, rate * wander(30, 0.07, static_cast<int>(hz)));
  Signal heard;
  // A click rings a band of fixed q more strongly the higher the band lies, so dividing by the
  // ratio evens this out. The q of 14 sets how long the modes ring; Mode::ring has no part here.
  for (const Mode& mode : body) heard.add(slips.bandpass(hz * mode.ratio, 14).shaped(mode.strength / mode.ratio));
  return heard.shaped(swell(seconds / 2, seconds) * wander(14, 0.35, 1)).level(1);
}

Signal crackle(double seconds, int count, int seed) {
  const auto snap = [](Random& random) {
    // Drawn in its own statement because the order in which arguments are evaluated is not fixed,
    // and a swap would change the sound.
    const double hz = any(random, 1200, 5000);
    return burst(hz, 0.012, random.roll(1000));
  };
  return scatter(seconds, count, seed, snap).level(1);
}

Signal flame(double top, double seconds, int seed) {
  const Curve heat{{0, 250}, {top, 1500}, {seconds, 300}};
  const Signal roar = noise(seconds, seed).lowpass(heat).highpass(90).shaped(wander(32, 0.55, seed)).level(1);
  // The count is cut to a whole number: 0.65 seconds gives 19 snaps. The swell over the mixture
  // also silences snaps that ring past the end.
  return (roar + crackle(seconds, static_cast<int>(30 * seconds), seed).level(0.2))
      .shaped(swell(top, seconds))
      .level(1);
}

Signal bubble(double hz, double ring) {
  return tone(ring, glide(hz, 2 * hz, ring)).shaped(decay(0.002, ring)).level(1);
}

Signal bubbles(double seconds, int count, double low_hz, double high_hz, int seed) {
  const auto one = [=](Random& random) {
    // Picks a pitch evenly by ratio: between 350 and 1300, a fraction of 0.5 gives about 675.
    const double hz = glide(low_hz, high_hz, 1)(random.fraction());
    // Higher bubbles are shorter and softer: with `low_hz` 350, one at 350 rings 0.106 seconds at
    // gain 0.5, one at 1300 rings 0.043 at 0.21.
    return bubble(hz, 0.02 + 30 / hz).shaped(low_hz / (low_hz + hz));
  };
  return scatter(seconds, count, seed, one).level(1);
}

Signal rattle(const Body& body, double seconds, int count, double hz, int seed) {
  const auto contact = [&](Random& random) { return knock(body, hz * any(random, 0.75, 1.3), 0.07); };
  return scatter(seconds, count, seed, contact).level(1);
}

Signal sparkle(double seconds, int count, int seed) {
  const auto glint = [](Random& random) { return strike(glass, any(random, 2200, 5200), 0.3); };
  return scatter(seconds, count, seed, glint).level(1);
}

Signal chime(double hz) { return strike(glass, hz, 0.9).level(1); }

Signal vowel(const Signal& source, const Curve& low_hz, const Curve& high_hz) {
  return (source.bandpass(low_hz, 5).level(1) + source.bandpass(high_hz, 7).level(0.5)).lowpass(3000).level(1);
}

}  // namespace tarnwick::art::synth
