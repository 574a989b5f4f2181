/*
 * Composes the sounds of doors, chests, gates, locks, fire and stairs, and registers them by name.
 * A typical recipe sets a moving part, such as a creaking hinge, before or after a hard contact
 * made of knocks and thumps. Most of them then pass as a whole through one small room. Openings
 * and closings of the same thing share materials and hinge pitch, so a change to one usually calls
 * for a change to the other.
 */
#include "art/sounds/kit/foley.h"
#include "art/sounds/sounds.h"

namespace tarnwick::art::synth {
namespace {

Signal indoors(const Signal& signal) { return signal.in_room(0.45, 0.2); }

// Two clicks 0.045 seconds apart, the second lower and louder: 1300 Hz is followed by 936.
Signal latch(double hz) { return knock(iron, hz, 0.05).level(0.6) + knock(iron, 0.72 * hz, 0.09).at(0.045); }

Signal door_open() {
  // The rate of slipping is highest 0.3 seconds into the creak, so the hinge speeds up and then
  // eases off.
  return indoors(latch(1300).level(0.7) + creak(0.5, {{0, 45}, {0.3, 150}, {0.5, 115}}, wood, 420).at(0.08));
}

Signal door_close() {
  const Signal slam = thump(75, 0.25) + knock(wood, 150, 0.22) + latch(1300).level(0.3).at(0.02);
  // The slam at 0.17 cuts in before the creak of 0.2 seconds has ended, which leaves no gap
  // between them.
  return indoors(creak(0.2, glide(130, 60, 0.2), wood, 420).level(0.35) + slam.at(0.17));
}

Signal chest_open() {
  const Signal hinge = creak(0.34, glide(110, 290, 0.34), wood, 680);
  // The hinge runs from 0.08 to 0.42 seconds, and the knock at 0.39 marks the end of its travel.
  return indoors(latch(1900).level(0.8) + hinge.level(0.8).at(0.08) + knock(wood, 260, 0.1).level(0.7).at(0.39));
}

Signal chest_close() {
  // The second knock, softer and a little higher, comes 0.07 seconds later as a rebound, and the
  // latch follows it.
  return indoors(knock(wood, 205, 0.18) + thump(105, 0.15).level(0.6) + knock(wood, 225, 0.1).level(0.3).at(0.07) +
                 latch(1900).level(0.35).at(0.1));
}

Signal gate_open() {
  const Signal hinge = creak(0.6, {{0, 260}, {0.25, 520}, {0.6, 440}}, iron, 880);
  return indoors(knock(iron, 410, 0.3).level(0.8) + hinge.at(0.06) +
                 rattle(iron, 0.45, 7, 1400, 31).level(0.3).at(0.1));
}

Signal gate_close() {
  const Signal clang = knock(iron, 235, 0.8) + knock(iron, 590, 0.4).level(0.5) + thump(80, 0.2).level(0.5);
  return indoors(creak(0.22, glide(480, 290, 0.22), iron, 880).level(0.4) + clang.at(0.19));
}

Signal secret_door() {
  const Signal slab = noise(0.85, 33).lowpass(420, 1.5).shaped(wander(38, 0.7, 34)).level(1);
  const Signal grit = rattle(stone, 0.8, 45, 750, 35).level(0.4);
  // One envelope over both layers makes stone and grit start and stop together. It also mutes
  // contacts that still ring after 0.85 seconds.
  const Signal sliding = (slab + grit).shaped({{0, 0}, {0.12, 1}, {0.7, 1}, {0.85, 0}});
  // The final blow falls at 0.76, while the sliding is still fading out.
  return indoors(sliding + (thump(65, 0.3) + knock(stone, 170, 0.15)).at(0.76));
}

Signal lever() {
  // The contacts start within 0.12 seconds, ahead of the heavy clack at 0.14.
  const Signal ratchet = rattle(iron, 0.12, 4, 1500, 37);
  return indoors(ratchet.level(0.4) + (knock(iron, 520, 0.12) + knock(wood, 210, 0.1)).level(1).at(0.14));
}

Signal pick_lock() {
  const Signal scrape = rustle(0.2, 4200, 39).level(0.25);
  // The same scrape is used twice, while the two rattles differ in seed, count and pitch.
  return rattle(iron, 0.25, 4, 2600, 42) + scrape.at(0.2) + rattle(iron, 0.3, 5, 3000, 43).at(0.42) + scrape.at(0.6);
}

Signal unlock() {
  const Signal bolt = latch(1050) + knock(wood, 300, 0.09).level(0.6).at(0.045);
  // The rustle ends at 0.08 + 0.12 = 0.2 seconds, exactly where the bolt is thrown.
  return indoors(rattle(iron, 0.1, 3, 2700, 45).level(0.4) + rustle(0.12, 3500, 46).level(0.2).at(0.08) + bolt.at(0.2));
}

// The flame starts at 0.05 and peaks 0.1 seconds later, after the strike has passed.
Signal ignite() { return rustle(0.09, 4000, 49).level(0.7) + flame(0.1, 0.6, 52).at(0.05); }

Signal blow_out() {
  // The second whoosh is a faint hiss at a fixed 4500 Hz that outlasts the falling breath.
  return whoosh(0.05, 0.3, glide(1300, 500, 0.3), 53) + whoosh(0.1, 0.35, 4500, 54).level(0.12).at(0.1);
}

/// Five steps on stone that fade into the distance, each `rise` times as high as the last.
Signal stairs(double hz, double rise) {
  Signal steps;
  for (int step = 0; step < 5; ++step, hz *= rise) {
    const Signal boot =
        knock(stone, hz, 0.08) + thump(hz / 2.5, 0.09).level(0.6) + burst(2200, 0.06, step).level(0.2).at(0.025);
    // Steps start 0.16 seconds apart at levels 1, 0.84, 0.68, 0.52 and 0.36. The level would turn
    // negative from an eighth step on, so a longer flight needs a smaller drop.
    steps.add(boot.level(1 - 0.16 * step), 0.16 * step);
  }
  // The room comes after the fading, so the echoes of later steps grow fainter too.
  return steps.in_room(0.7, 0.3);
}

// Four changes of pitch take the steps from 370 down to about 222 Hz; going up, they climb from
// 240 to about 391.
Signal stairs_down() { return stairs(370, 0.88); }
Signal stairs_up() { return stairs(240, 1.13); }

}  // namespace

void add_object_sounds(Catalogue& catalogue) {
  add_effect(catalogue, "dooropen", door_open);
  add_effect(catalogue, "doorclose", door_close);
  add_effect(catalogue, "chestopen", chest_open);
  add_effect(catalogue, "chestclose", chest_close);
  add_effect(catalogue, "gateopen", gate_open);
  add_effect(catalogue, "gateclose", gate_close);
  add_effect(catalogue, "secretdoor", secret_door);
  add_effect(catalogue, "switch", lever);
  add_effect(catalogue, "picklock", pick_lock);
  add_effect(catalogue, "unlock", unlock);
  add_effect(catalogue, "ignite", ignite);
  add_effect(catalogue, "blowout", blow_out);
  add_effect(catalogue, "stairs_down", stairs_down);
  add_effect(catalogue, "stairs_up", stairs_up);
}

}  // namespace tarnwick::art::synth
