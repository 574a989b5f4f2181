/*
 * Composes the sounds of spells and other magic from tones, voices, noise and foley, and registers
 * them by name. Many recipes end in one shared reverberation, applied to the whole mixture so that
 * its layers seem to sound in the same place. Layers are usually tied together by time: the swell
 * of one peaks where the next one starts. Changing a duration or a peak therefore often means
 * moving an at() as well.
 */
#include "art/sounds/kit/foley.h"
#include "art/sounds/sounds.h"

namespace tarnwick::art::synth {
namespace {

Signal enchanted(const Signal& signal) { return signal.in_room(0.8, 0.3); }

/// Three voices a little out of tune with each other.
Signal choir(double seconds, const Curve& hz) {
  // One voice sits 0.8% high, and the other two waver at different speeds, so the beating between
  // them keeps shifting.
  return saw(seconds, hz * waver(5.1, 0.006)) + saw(seconds, hz * 1.008) + saw(seconds, hz * waver(4.3, 0.005) * 0.993);
}

Signal acid() {
  // The flutter and the swell multiply into one gain: the hiss is loudest at 0.1 seconds and gone
  // at 0.75.
  const Signal sizzle = noise(0.75, 71).bandpass(4600, 1.2).shaped(wander(90, 0.6, 72) * swell(0.1, 0.75));
  return burst(1100, 0.15, 73) + sizzle.level(0.55) + bubbles(0.6, 22, 350, 1300, 74).level(0.8);
}

Signal blast() {
  const Signal roar = noise(1.2, 75).lowpass(glide(3500, 160, 0.7)).shaped(wander(28, 0.4, 76) * decay(0.004, 1.3));
  const Signal debris = crackle(0.7, 22, 77).shaped({{0, 1}, {0.7, 0.1}});
  // Roar and thump are overdriven together, so the heavy blow presses on the roar. The debris
  // joins afterwards and keeps its sharp edges.
  return (roar.level(1) + thump(52, 0.7).level(0.8)).overdriven(2.5).level(1) + debris.level(0.08).at(0.12);
}

Signal bolt() {
  // The pitch jitters by up to half and stays under 260 × 1.5 = 390 Hz. The highpass at 700 thus
  // weakens the fundamental and leaves mostly the buzzing overtones.
  const Signal arc = saw(0.4, wander(70, 0.5, 78) * glide(260, 90, 0.4)).highpass(700).overdriven(4);
  const Signal discharge = (arc.level(1) + crackle(0.4, 50, 79)).shaped(wander(45, 0.7, 80) * swell(0.01, 0.4));
  return (burst(3200, 0.1, 81) + discharge.level(1) + burst(160, 0.5, 82).level(0.5).at(0.03))
      .lowpass(7000)
      .in_room(0.5, 0.2);
}

Signal charm() {
  // Each note lasts 0.4 seconds but the next starts after 0.11, so the notes melt into each other.
  const auto coo = [](double hz) { return tone(0.4, hz * waver(7, 0.015), {1, 0.15}).shaped(swell(0.04, 0.4)); };
  return enchanted(arpeggio("E5 G#5 D#6 B5", 0.11, coo).level(1) + sparkle(0.5, 5, 83).level(0.15));
}

Signal curse() {
  // A curve of ratios, not of pitches. Both choirs are multiplied by it and fall together, so
  // their interval holds: C3 sinks from about 131 to 105 Hz.
  const Curve sinking = glide(1, 0.8, 0.8);
  const Signal tritone = choir(0.8, sinking * pitch("C3")) + choir(0.8, sinking * pitch("F#3"));
  return enchanted(tritone.lowpass(glide(1800, 300, 0.8), 2).shaped(swell(0.12, 0.8)).level(1) +
                   strike(bell, pitch("C4"), 1).level(0.7));
}

Signal drain() {
  // Pitch and gain waver at the same 13 Hz and in step, so each pulse is loudest where it is
  // highest. The whoosh rises while this tone falls.
  const Signal ebb =
      tone(0.7, glide(900, 140, 0.7) * waver(13, 0.06), {1, 0.4, 0.3}).shaped(waver(13, 0.5) * swell(0.3, 0.7));
  return enchanted(ebb.level(1) + whoosh(0.5, 0.65, glide(700, 2600, 0.6), 84).level(0.6));
}

Signal fireball() {
  // Flame and whoosh both peak at 0.12 seconds, after the thump has struck at the start.
  return flame(0.12, 0.65, 85) + whoosh(0.12, 0.5, glide(1500, 400, 0.5), 86).level(0.6) + thump(70, 0.25).level(0.5);
}

Signal flash() {
  // Climbs to its peak at 0.1 seconds, the moment at which the glare breaks in.
  const Signal charge = tone(0.12, glide(700, 3000, 0.12)).shaped(swell(0.1, 0.12));
  const Signal glare =
      burst(5000, 0.5, 87) + arpeggio("E6 B6 E7", 0.004, chime).level(0.9) + thump(160, 0.1).level(0.5);
  return enchanted(charge.level(0.4) + glare.at(0.1));
}

Signal heal() {
  // The step of 0 sounds both notes together as a chord, under chimes that enter one by one until
  // 0.27 seconds.
  const Signal warmth = arpeggio("F4 C5", 0, [](double hz) {
    return tone(0.75, hz, {1, 0.2}).shaped(swell(0.25, 0.75));
  });
  return enchanted(warmth.level(0.7) + arpeggio("F5 A5 C6 F6", 0.09, chime).level(1));
}

Signal ice_ray() {
  const Signal beam = tone(0.6, glide(2900, 1900, 0.6) * waver(31, 0.02)).shaped(swell(0.05, 0.6));
  // The contacts lie between 0.75 and 1.3 times 3600, that is from 2700 to 4680 Hz.
  const Signal frost = rattle(glass, 0.6, 26, 3600, 88);
  return enchanted(whoosh(0.1, 0.7, glide(5200, 2400, 0.7), 89) + beam.level(0.35) + frost.level(0.6).at(0.06));
}

Signal portal() {
  // Steers both layers: the tone takes it as its pitch and the whoosh follows four times higher,
  // from 640 up to 2480 Hz. Its top at 0.35 seconds is also the peak of both swells.
  const Curve opening{{0, 160}, {0.35, 620}, {0.7, 210}};
  const Signal vortex = tone(0.7, opening * waver(17, 0.12), {1, 0.5, 0.3}).shaped(swell(0.35, 0.7));
  return enchanted(vortex.level(1) + whoosh(0.35, 0.7, opening * 4, 90).level(0.7));
}

Signal push() {
  // A depth of 0.5 makes the gain throb between 0.5 and 1.5 before the swell is applied.
  const Signal wave = tone(0.45, glide(210, 55, 0.35), {1, 0.6, 0.35, 0.2}).shaped(waver(26, 0.5) * swell(0.03, 0.45));
  return wave.level(1) + whoosh(0.05, 0.5, glide(1300, 220, 0.4), 91);
}

Signal quicken() {
  // The seventh note starts at 6 × 0.04 = 0.24 seconds, just before the whoosh peaks at 0.26.
  const Signal run = arpeggio("A4 C#5 E5 A5 C#6 E6 A6", 0.04, [](double hz) { return pluck(hz, 0.3); });
  return enchanted(run.level(1) + whoosh(0.26, 0.4, glide(600, 5000, 0.35), 92).level(0.5));
}

Signal undead() {
  const Signal throat = choir(0.95, Curve{{0, 70}, {0.35, 98}, {0.95, 62}} * wander(22, 0.05, 93)) + noise(0.95, 94);
  // Both resonances rise until 0.4 seconds and fall again, like a mouth that opens and closes. The
  // voice itself is highest slightly earlier, at 0.35.
  const Signal moan = vowel(throat, {{0, 300}, {0.4, 680}, {0.95, 330}}, {{0, 750}, {0.4, 1100}, {0.95, 700}});
  return enchanted(moan.shaped(swell(0.35, 0.95)) + rattle(wood, 0.5, 9, 950, 95).level(0.3).at(0.15));
}

Signal vision() {
  const Signal chord = arpeggio("A3 E4 B4", 0.06, [](double hz) { return choir(0.8, hz).shaped(swell(0.3, 0.8)); });
  // The lower resonance glides while the upper one stays at 1250 Hz, so the vowel changes even
  // though the chord holds its pitch.
  return enchanted(vowel(chord, glide(400, 800, 0.5), 1250) + chime(pitch("B6")).level(0.3).at(0.25));
}

Signal warp_activate() {
  // The octave climb and the swell both arrive at 0.5 seconds, and the chimes at 0.48 lead into
  // that peak.
  const Signal hum =
      choir(0.8, glide(pitch("D2"), pitch("D3"), 0.5)).lowpass(glide(200, 2200, 0.6), 3).shaped(swell(0.5, 0.8));
  return enchanted(hum.level(0.8) + arpeggio("D5 A5 D6", 0.03, chime).level(1).at(0.48));
}

Signal warp_stone() {
  // Played backwards, the struck chord grows out of silence and breaks off at its attack after 0.5
  // seconds. The falling tone at 0.49 takes over there.
  const Signal gathering = arpeggio("D5 A5 E6", 0, [](double hz) { return strike(glass, hz, 0.5); }).reversed();
  const Signal away = tone(0.35, glide(1400, 120, 0.35), {1, 0.3}).shaped(swell(0.01, 0.35));
  return enchanted(gathering.level(0.8) + whoosh(0.48, 0.7, glide(300, 3500, 0.55), 96).level(0.7) +
                   away.level(1).at(0.49) + sparkle(0.25, 6, 97).level(0.3).at(0.52));
}

Signal web() {
  const Signal strands = creak(0.28, glide(220, 60, 0.28), wood, 1100);
  const Signal splat = burst(700, 0.12, 98) + bubbles(0.1, 5, 250, 700, 99).level(0.7);
  // The splat lands before the 0.18 seconds of the throw are over, and the creaking strands begin
  // 0.03 seconds after it.
  return whoosh(0.04, 0.18, glide(1800, 4800, 0.15), 100).level(0.8) + splat.at(0.13) + strands.level(0.45).at(0.16);
}

}  // namespace

void add_magic_sounds(Catalogue& catalogue) {
  add_effect(catalogue, "acid", acid);
  add_effect(catalogue, "blast", blast);
  add_effect(catalogue, "bolt", bolt);
  add_effect(catalogue, "charm", charm);
  add_effect(catalogue, "curse", curse);
  add_effect(catalogue, "drain", drain);
  add_effect(catalogue, "fireball", fireball);
  add_effect(catalogue, "flash", flash);
  add_effect(catalogue, "heal", heal);
  add_effect(catalogue, "iceray", ice_ray);
  add_effect(catalogue, "portal", portal);
  add_effect(catalogue, "push", push);
  add_effect(catalogue, "quicken", quicken);
  add_effect(catalogue, "undead", undead);
  add_effect(catalogue, "vision", vision);
  add_effect(catalogue, "warp_activate", warp_activate);
  add_effect(catalogue, "warp_stone", warp_stone);
  add_effect(catalogue, "web", web);
}

}  // namespace tarnwick::art::synth
