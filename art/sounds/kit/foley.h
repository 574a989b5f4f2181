#pragma once

#include "art/sounds/kit/sources.h"

// The small noises that larger ones are made of. Each comes at level 1.
namespace tarnwick::art::synth {

/// A dull blow on something soft or heavy.
Signal thump(double hz, double ring);
/// A hard contact: the body's ring with the tick of the impact.
Signal knock(const Body& body, double hz, double ring);
/// A puff of noise round `hz`.
Signal burst(double hz, double ring, int seed);
/// Air rushing past, loudest at `top`.
Signal whoosh(double top, double seconds, const Curve& hz, int seed);
/// Cloth, paper or leaves, from low `hz` to high.
Signal rustle(double seconds, double hz, int seed);
/// A hinge that sticks and slips `rate` times a second, heard through a body.
Signal creak(double seconds, const Curve& rate, const Body& body, double hz);
Signal crackle(double seconds, int count, int seed);
Signal flame(double top, double seconds, int seed);
/// One bubble or drop, whose pitch rises as it closes.
Signal bubble(double hz, double ring);
Signal bubbles(double seconds, int count, double low_hz, double high_hz, int seed);
/// Small bodies of about `hz` hitting each other: keys, links, gravel, bones.
Signal rattle(const Body& body, double seconds, int count, double hz, int seed);
Signal sparkle(double seconds, int count, int seed);
Signal chime(double hz);
/// A buzz or a breath, as a mouth with these two resonances would shape it.
Signal vowel(const Signal& source, const Curve& low_hz, const Curve& high_hz);

}  // namespace tarnwick::art::synth
