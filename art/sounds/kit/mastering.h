#pragma once

#include "art/sounds/kit/signal.h"

// The last step of every sound, which makes them all about as loud as each other and keeps them from clipping.
namespace tarnwick::art::synth {

/// Cut where it has died away, and brought to rest at both ends.
Clip master_effect(const Signal& signal);

/// Exactly `period` seconds long: whatever rings on past the end is laid over the beginning, so there is no seam.
Clip master_loop(const Signal& signal, double period);

/// How much longer than its loop a steady noise must be made for bed().
inline constexpr double bed_overlap = 0.5;
/// Fades the ends of a steady noise so that its power stays level where master_loop() overlaps them.
Signal bed(const Signal& steady);

}  // namespace tarnwick::art::synth
