/*
 * Declares the shared bodies and body proportions from which the creature sources build. The
 * presets in builds are constants that name only the fields they change, so the others follow
 * Build's defaults, and callers adapt them with times() or a local copy.
 */
#pragma once

#include "art/kits/figure.h"
#include "art/kits/heads.h"

// The undressed bodies that several families share.

namespace tarnwick::art {

namespace builds {

// Plain defaults, and the build that person() and vampire() fall back on.
inline constexpr Build man{};
// Only girth changes; size, head and stance stay as in man.
inline constexpr Build burly{.chest = 0.225, .belly = 0.165, .arm = 0.066, .leg = 0.076};
inline constexpr Build slender{
    .hips = 0.6, .shoulders = 1.01, .chest = 0.155, .belly = 0.11, .arm = 0.043, .leg = 0.054, .head = 0.142};
inline constexpr Build stout{.hips = 0.33,
                             .shoulders = 0.72,
                             .chest = 0.23,
                             .belly = 0.195,
                             .arm = 0.064,
                             .leg = 0.078,
                             .head = 0.155,
                             .reach = 0.85};
inline constexpr Build little{
    .size = 0.85, .hips = 0.38, .shoulders = 0.72, .chest = 0.16, .belly = 0.145, .head = 0.175, .reach = 0.85};
// The one preset here with a stoop, and the only one to set a reach above 1.
inline constexpr Build hulking{.size = 1.2,
                               .hips = 0.46,
                               .shoulders = 0.98,
                               .chest = 0.27,
                               .belly = 0.24,
                               .arm = 0.082,
                               .leg = 0.092,
                               .head = 0.14,
                               .reach = 1.1,
                               .stoop = 0.08};

}  // namespace builds

// Both arguments are optional, so person() alone gives a default face on builds::man.
Figure person(const Face& face = {}, const Build& build = builds::man);
Figure kobold(Rgb hide, double size = 1);
// The head and stoop of the build passed in are replaced.
Figure orc(Rgb skin, const Build& build = builds::burly);
// hair colours a crest that is already attached to the result.
Figure troll(Rgb skin, Rgb hair, double size = 1);
Figure vampire(Rgb skin, const Build& build = builds::man);

/// A ball of light to hold in a casting hand.
Model spell_light(Rgb color);
/// A small skull for the tip of a staff, or a pendant.
Model skull_charm(Rgb eyes, double radius = 0.085);

}  // namespace tarnwick::art
