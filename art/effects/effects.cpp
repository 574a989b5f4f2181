/*
 * Draws short magical effects as numbered frames and registers them in a Catalogue under
 * "effects/". Each drawing function works out its whole picture from a colour and a time, with no
 * state carried from one frame to the next, so frames can be drawn in any order. Particles keep
 * their paths because their scatter and angles come from their index. Small timing curves shared
 * by the effects decide how things grow, slow down and vanish. Coordinates are centred on the
 * creature, and y grows downwards, so rising things subtract from it.
 */
#include "art/effects/effects.h"

#include "art/catalogue.h"
#include "art/flat/sketch.h"
#include "art/model/noise.h"

// An effect is drawn round a creature's chest, for a time that runs from 0 to 1.

namespace tarnwick::art {
namespace {

// Multiples of this angle spread motes evenly round a circle whatever their number: 0, 137.5, 275,
// then 412.5, which is 52.5, and so on without soon repeating.
constexpr double golden_angle = 137.5;
// The height of the creature's feet, below the centre because y grows downwards.
constexpr double ground = 34;

/// Rises from 0 to 1 and falls back while `time` runs from 0 to 1.
double swell(double time) { return std::sin(radians(180 * std::clamp(time, 0.0, 1.0))); }
// Starts fast and eases to a stop: at time 0.5 it has already reached 0.75.
double slowing(double time) { return 1 - (1 - time) * (1 - time); }
// The edges are given in reverse, so this stays at 1 until 0.55 and then falls. It would reach 0
// only at 1.05, which leaves a trace in the last frame.
double fading(double time) { return ease(1.05, 0.55, time); }
/// The own time of one of several motes, each of which lives for half the effect.
double staggered(double time, int mote, int count) { return 2 * time - 1.0 * mote / count; }
// Gives a mote the same sideways place in every frame, within half_width on either side.
double across(int mote, double half_width) { return half_width * std::sin(radians(mote * golden_angle)); }

// Each streak joins where the ember was at 0.7 of the time to where it is now, so its length
// follows its speed. The fall grows with the square of time, like gravity.
void embers(Sketch& sketch, Rgb color, double time) {
  for (int ember = 0; ember < 16; ++ember) {
    const Vec2 way = bearing(ember * golden_angle, 34 + 28 * scatter(ember));
    const Vec2 fall{0, 8 * time * time};
    sketch.ray({way * slowing(time * 0.7) + fall, way * slowing(time) + fall}, 2.4, color, fading(time));
  }
}

void blast(Sketch& sketch, Rgb color, double time) {
  const double radius = 18 + 34 * slowing(time);
  sketch.wash([&](Vec2 p) {
    // Dividing by the radius makes the noise pattern swell with the fireball. Time shifts the
    // pattern upwards and also moves through the third axis, so the flames churn as well as drift.
    const Vec3 gas{p.x / radius * 2.6 + 40, p.y / radius * 2.6 + 40 + time, time * 2};
    const double billow = 0.65 * lattice_noise(gas) + 0.35 * lattice_noise(gas * 2.3);
    // Heat drops with distance from a centre that rises by 8, and with age. With a billow of 0.5,
    // the centre has 0.6 + 0.5 = 1.1 at the start and 1.1 - 0.75 = 0.35 at the end, so the core
    // burns out before the rim colour does.
    const double heat = 0.6 + 1.0 * billow - std::hypot(p.x, p.y + 8 * time) / radius - 0.75 * time * time;
    const Rgb flame = mix_rgb(darker(color, 0.35), color, ease(0.05, 0.4, heat));
    // Setting the high green bits pushes warm colours towards yellow: 0xff6810 becomes 0xffe810.
    const Rgb core = mix_rgb(lighter(color | 0x00c000, 0.2), 0xffffff, ease(0.7, 1.05, heat));
    return Ink{mix_rgb(flame, core, ease(0.35, 0.75, heat)), ease(0, 0.22, heat) * ease(1.15, 0.7, time)};
  });
  embers(sketch, color, time);
}

void firecracker(Sketch& sketch, Rgb color, double time) {
  sketch.glow({}, 56, color, 0.8 * (1 - time));
  embers(sketch, color, time);
  for (int i = 0; i < 9; ++i)
    sketch.spark(bearing(i * golden_angle, 22 + 3 * i), 14 * swell(staggered(time, i, 9)), color);
}

void sparkle(Sketch& sketch, Rgb color, double time) {
  sketch.glow({}, 50, color, 0.4 * swell(time));
  for (int i = 0; i < 14; ++i) {
    // Ages run outside 0 to 1 before and after a mote's life, and the clamp in swell then gives it
    // no size. Mote 7 of 14 has age 2 * time - 0.5, so it shows from 0.25 to 0.75.
    const double age = staggered(time, i, 14);
    sketch.spark({across(i, 32), ground - 60 * scatter(i, 1) - 24 * age}, (8 + 7 * scatter(i)) * swell(age), color);
  }
}

/// A spark with a tail, circling upwards.
void comet(Sketch& sketch, Rgb color, double time, double phase, double radius) {
  // The position depends on time alone, so the tail is found by asking for earlier moments. The
  // path makes 560 degrees of turn, flattened to 0.4 in y to look like a tilted ring, and climbs
  // 76 from the ground.
  const auto at = [&](double when) {
    const Vec2 round = bearing(phase + 560 * when, radius);
    return Vec2{round.x, round.y * 0.4 + ground - 76 * when};
  };
  constexpr int links = 8;
  // Goes from the oldest link to the newest, so the brighter ones lie on top. Strength rises from
  // 1/9 at the tip to 8/9 next to the head.
  for (int link = links; link > 0; --link) {
    const double strength = 1 - 1.0 * link / (links + 1);
    sketch.ray({at(time - 0.028 * link), at(time - 0.028 * (link - 1))}, 4 * strength, color, strength * swell(time));
  }
  sketch.spark(at(time), 14 * std::sqrt(swell(time)), color);
}

void spark_orbit(Sketch& sketch, Rgb color, double time) {
  for (const double phase : {0, 120, 240}) comet(sketch, color, time, phase, 38);
}

// The colour tints only the glow, since the five comets have fixed hues. Their radius shrinks from
// 50 to 20, which draws the swirl inwards.
void rainbow_swirl(Sketch& sketch, Rgb color, double time) {
  sketch.glow({}, 52, color, 0.7 * swell(time));
  double phase = 0;
  for (const Rgb hue : {0xff4050, 0xffc030, 0x50e860, 0x40b0ff, 0xd060ff})
    comet(sketch, hue, time, phase += 72, 50 - 30 * time);
}

void zap(Sketch& sketch, Rgb color, double time) {
  // A whole number that changes between frames, so the arcs jump instead of gliding: with 7
  // frames, time * 50 moves by about 7 each time.
  const int flicker = static_cast<int>(time * 50);
  sketch.glow({}, 48, color, 0.6 * fading(time));
  for (int arc = 0; arc < 5; ++arc) {
    const Vec2 tip = bearing(72 * arc + 60 * scatter(flicker, arc), 36 + 20 * scatter(arc, flicker, 1));
    // Multiplying by 5, the number of arcs, gives each arc of each flicker step its own seed.
    sketch.ray(jagged({}, tip, 5, 9, flicker * 5 + arc), 3, color, fading(time));
  }
}

void bolt_swirl(Sketch& sketch, Rgb color, double time) {
  sketch.ray(jagged({0, -60}, {0, ground}, 8, 11, static_cast<int>(time * 50)), 5, color, swell(time));
  for (const double phase : {0, 180}) comet(sketch, color, time, phase, 40);
}

void strike(Sketch& sketch, Rgb color, double time) {
  const double reach = 20 + 22 * slowing(time);
  sketch.fill(placed(star({}, 7, reach * 0.75, reach * 0.24), {}, 12), {color, 0.9 * (1 - time)});
  // A two-pointed star whose waist narrows with time, which thins it to a sliver.
  sketch.fill(placed(star({}, 2, reach * 1.3, 6 * (1 - time)), {}, 42), {0xffffff, fading(time)});
  for (int i = 0; i < 7; ++i) {
    sketch.line({bearing(i * 51.4 + 38, reach * 0.7), bearing(i * 51.4 + 38, reach)}, 2, {color, fading(time)});
  }
}

void rain(Sketch& sketch, Rgb color, double time) {
  for (int drop = 0; drop < 18; ++drop) {
    // Ages 0 to 1 are the fall and later ones the splash. Drop 0 has age 3 * time, so it lands a
    // third of the way through.
    const double age = 1.5 * staggered(time, drop, 18);
    const Vec2 landing{across(drop, 42), ground - 12 + 24 * scatter(drop)};
    const Vec2 head = landing + Vec2{12, -76} * (1 - age);
    if (age > 0 && age < 1) sketch.ray({head + Vec2{2.5, -15}, head}, 3, color, ease(0, 0.3, age));
    // Subtracting 0.85 gives the ripple a small size at once, 3.6 by 1.8 at the moment of landing.
    if (age >= 1) sketch.line(oval(landing, Vec2{24, 12} * (age - 0.85)), 2, {color, ease(1.7, 1, age)});
  }
}

void bubbles(Sketch& sketch, Rgb color, double time) {
  for (int i = 0; i < 12; ++i) {
    const double age = staggered(time, i, 12);
    const double opacity = std::sqrt(swell(age));
    const double radius = 4 + 5 * scatter(i) + 3 * age;
    const Vec2 centre{across(i, 28) + 5 * std::sin(6 * age), 24 - 30 * scatter(i, 2) - 44 * age};
    sketch.disc(centre, radius, {color, 0.4 * opacity});
    sketch.line(oval(centre, {radius, radius}), 1.6, {lighter(color), opacity});
    sketch.disc(centre + bearing(-40, radius / 2), radius / 4, {0xffffff, opacity});
  }
}

void poison(Sketch& sketch, Rgb color, double time) {
  for (int puff = 0; puff < 9; ++puff) {
    const Vec2 centre = bearing(puff * golden_angle + 70 * time, 10 + 22 * time) + Vec2{0, 8 - 22 * time};
    sketch.glow(centre, 28, darker(color, 0.6 * scatter(puff)), 0.65 * swell(time));
  }
  // Drawn last so that the bubbles stand out in front of the clouds.
  bubbles(sketch, color, time);
}

void sonic_wave(Sketch& sketch, Rgb color, double time) {
  for (int ring = 0; ring < 3; ++ring) {
    // Rings start a sixth of the effect apart: the third begins at 1/3 and reaches full age just
    // at the end.
    const double age = 1.5 * time - 0.25 * ring;
    if (age > 0 && age < 1) sketch.ray(oval({}, Vec2{64, 46} * slowing(age)), 4.5 - 3 * age, color, fading(age));
  }
}

void speed(Sketch& sketch, Rgb color, double time) {
  for (int streak = 0; streak < 12; ++streak) {
    const double age = staggered(time, streak, 12);
    const Vec2 head{-30 + 84 * age, across(streak, 40) - 6};
    sketch.ray({head - Vec2{34, 0}, head}, 2.4, color, swell(age));
  }
}

void eye(Sketch& sketch, Rgb color, double time, double openness) {
  const double opacity = std::min(1.0, 2.5 * swell(time));
  Path lids;
  for (int degrees = 0; degrees < 360; degrees += 12) {
    const Vec2 way = bearing(degrees, 1);
    // Multiplying y by its own absolute value squares it but keeps its sign, which pinches the
    // oval into pointed corners. With openness 0 both lids collapse onto the line y = -20.
    lids.push_back({32 * way.x, -20 + 17 * openness * way.y * std::abs(way.y)});
  }
  sketch.glow({0, -20}, 50, color, 0.7 * opacity);
  sketch.fill(lids, {0xfff8ec, opacity});
  sketch.fill(oval({0, -20}, {13, 14 * openness}), {darker(color, 0.15), opacity});
  sketch.fill(oval({0, -20}, {5, 9 * openness}), {0x100808, opacity});
  sketch.line(closed(lids), 3, {0x281418, opacity});
}

void opening_eye(Sketch& sketch, Rgb color, double time) { eye(sketch, color, time, ease(0, 0.45, time)); }

void blinded_eye(Sketch& sketch, Rgb color, double time) {
  // The reversed edges close the lids between 0.35 and 0.9, while the slash below starts at 0.1,
  // so the eye shuts in answer to it.
  eye(sketch, color, time, ease(0.9, 0.35, time));
  const Vec2 start{26, -44};
  sketch.ray({start, start + Vec2{-52, 48} * ease(0.1, 0.5, time)}, 5, 0xff4030, swell(time));
}

}  // namespace

void add_effects(Catalogue& catalogue) {
  const auto add = [&](const std::string& name, void (*draw)(Sketch&, Rgb, double), Rgb color, int frames) {
    // Copies the function, colour and frame count into the callback, because references to the
    // parameters would dangle once add returns.
    catalogue.frames("effects/" + name, frames, [=](int frame) {
      Sketch sketch{{144, 144}};
      // Samples the middle of each frame: 9 frames run from 0.056 to 0.944, avoiding the exact
      // ends where swell is 0 and nothing would show.
      draw(sketch, color, (frame + 0.5) / frames);
      return sketch.image();
    });
  };
  constexpr Rgb red = 0xff3838, orange = 0xff6810, yellow = 0xffd030, green = 0x58e030, blue = 0x4098ff,
                purple = 0xb040f0;
  add("blast_blue", blast, blue, 9);
  add("blast_green", blast, green, 9);
  add("blast_orange", blast, orange, 9);
  add("blast_purple", blast, purple, 9);
  add("boltswirl_white", bolt_swirl, 0xc8d4ff, 12);
  add("bubbles", bubbles, 0xff80c8, 13);
  add("eye_blind", blinded_eye, 0x90a0b8, 12);
  add("eye_red", opening_eye, red, 12);
  add("firecracker_orange", firecracker, orange, 11);
  add("poison_green", poison, green, 12);
  add("rain_green", rain, green, 12);
  add("sonicwave", sonic_wave, 0xa8dcff, 9);
  add("sparkle_blue", sparkle, blue, 10);
  add("sparkle_green", sparkle, green, 10);
  add("sparkle_red", sparkle, red, 10);
  add("sparkle_yellow", sparkle, yellow, 10);
  add("sparkorbit_blue", spark_orbit, blue, 13);
  add("sparkorbit_green", spark_orbit, green, 13);
  add("sparkorbit_purple", spark_orbit, purple, 13);
  add("sparkorbit_yellow", spark_orbit, yellow, 13);
  add("speed", speed, 0x80f0e0, 9);
  add("strike_clear", strike, 0xfff0c0, 5);
  add("swirl_colorful", rainbow_swirl, 0xe0c8ff, 13);
  add("zap_blue", zap, blue, 7);
}

}  // namespace tarnwick::art
