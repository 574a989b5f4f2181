/*
 * Sculpts a translucent cube and two floating eye creatures, and registers the sculpting functions
 * themselves, so a model is built only when its picture is made. Both eye creatures start from the
 * same socket of radius 1, add their own appendages at that scale, and finish in one helper that
 * tilts, shrinks and lifts the whole.
 */
#include "art/creatures/bestiary.h"
#include "art/kits/heads.h"
#include "art/kits/weapons.h"
#include "art/model/noise.h"

namespace tarnwick::art {
namespace {

using namespace gear;

Model cube() {
  // The sword is scaled after it is moved, so its offset shrinks too: the lift of 0.2 becomes
  // 0.18.
  const Model swallowed = skull_head(0x303020).pitched(-25).rolled(20).scaled(0.16).moved({0.04, 0.05, 0.56}) +
                          sword({.blade = iron}).rolled(-35).moved({-0.08, -0.02, 0.2}).scaled(0.9) +
                          limb({0.12, 0.15, 0.2}, {0.34, 0.05, 0.34}, 0.025, 0.025, bone) +
                          round_shield(rust, iron, 0.12).pitched(-40).moved({0.02, 0.25, 0.2});
  Model bubbles;
  for (int i = 0; i < 9; ++i) {
    bubbles += ball({0.6 * scatter(i, 1) - 0.3, 0.6 * scatter(i, 2) - 0.3, 0.15 + 0.6 * scatter(i, 3)},
                    0.015 + 0.02 * scatter(i, 4), gloss(0xd0ffc0));
  }
  constexpr Material jelly = glass(0x70e8a0, 0.4);
  const Model body = box({0, 0, 0.44}, {0.4, 0.4, 0.44}, jelly, 0.09);
  const Model slime = box({}, {0.46, 0.46, 0.04}, gloss(0x38a058), 0.04).roughened(0.02, 0.1);
  // Only the swallowed things are turned to the camera here; body, slime and bubbles keep their
  // own axes.
  return body.roughened(0.016, 0.13) + slime + swallowed.facing_camera() + bubbles;
}

Model maw() {
  Model teeth;
  // Five teeth hang at -36, -18, 0, 18 and 36. The lower row skips the last step, so its four
  // stand in the gaps, at -27, -9, 9 and 27.
  for (int angle = -36; angle <= 36; angle += 18) {
    teeth += cone({0, 0.93, -0.36}, {0, 0.9, -0.62}, 0.09, 0.01, bone).turned(angle);
    if (angle < 36) teeth += cone({0, 0.68, -0.76}, {0, 0.87, -0.56}, 0.08, 0.01, bone).turned(angle + 9);
  }
  return teeth;
}

/// A body of radius 1 round a great eye.
Model eye_socket(Material hide, Rgb iris, Rgb white) {
  return ball({}, 1, hide).painted(ellipsoid({0, 0.8, -0.56}, {0.7, 0.6, 0.22}, plain(0x400c14))) + maw() +
         eyeball(iris, white).scaled(0.56).moved({0, 0.58, 0.16}) +
         curve({{{0, 1, 0.54}, 0.13}, {{0.36, 0.84, 0.62}, 0.14}, {{0.64, 0.7, 0.25}, 0.08}}, hide).paired();
}

// Expects a body centred on the origin with radius 1. Scaling comes before the lift, so the centre
// is raised by 0.85 whatever the radius.
Model hovering(const Model& body, double radius) {
  return body.pitched(-28).scaled(radius).moved({0, 0, 0.85}).turned(8).facing_camera();
}

Model gazer() {
  constexpr Material hide = scales(0x8c58a8);
  Model body = eye_socket(hide, 0x40c040, 0xf4ece0);
  // Six stalks fan out at rolls of -80, -48, -16, 16, 48 and 80, bending to alternate sides. Ball
  // and eye are both placed from tip, so they follow its scattered height.
  for (int i = 0; i < 6; ++i) {
    const double bend = i % 2 == 0 ? 0.2 : -0.2;
    const Vec3 tip{0, 0.3, 1.65 + 0.25 * scatter(i)};
    body += (curve({{{0, 0, 0.9}, 0.14}, {{bend, -0.05, 1.35}, 0.09}, {tip, 0.08}}, hide) + ball(tip, 0.21, hide) +
             eyeball(0xf0b020).scaled(0.18).moved(tip + Vec3{0, 0.1, 0}))
                .rolled(-80 + 32 * i);
  }
  return hovering(body, 0.36);
}

Model red_gazer() {
  constexpr Material hide = gloss(0xc03028);
  Model body = eye_socket(hide, 0xff5010, 0xffe8a0);
  for (int i = -2; i <= 2; ++i) {
    body += cone({0, 0, 0.9}, {0, 0, 1.5}, 0.18, 0, bone).rolled(32 * i);
    // x runs from -0.6 to 0.6 and spreads the tentacles as they fall. The added 0.12 and -0.1 keep
    // their sign on both sides, so all five sway the same way instead of mirroring.
    const double x = 0.3 * i;
    body += curve({{{x, 0, -0.7}, 0.17},
                   {{x * 1.5 + 0.12, 0.1, -1.3}, 0.12},
                   {{x * 1.4 - 0.1, 0.2, -1.7}, 0.08},
                   {{x * 1.9, 0.3, -2.05}, 0.02}},
                  hide);
  }
  // Tentacles reach 2.05 below the centre, about 0.64 after scaling by 0.31, and the extra 0.1
  // adds to the lift that hovering gives.
  return hovering(body, 0.31).moved({0, 0, 0.1});
}

}  // namespace

void add_abominations(Bestiary& bestiary) {
  bestiary.add("cube", cube);
  bestiary.add("gazer", gazer);
  bestiary.add("redeye", red_gazer);
}

}  // namespace tarnwick::art
