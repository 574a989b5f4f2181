/*
 * Synthesises the short sounds of the interface and registers them by name. Each is built from a
 * few layers, with `at` delaying a layer and `level` setting its share.
 */
#include "art/sounds/kit/foley.h"
#include "art/sounds/sounds.h"

namespace tarnwick::art::synth {
namespace {

Signal click_down() { return knock(wood, 620, 0.09); }
Signal click_up() { return knock(wood, 930, 0.075); }

Signal button() {
  // The second note is a fifth above the first and follows 0.05 s later.
  return knock(wood, 330, 0.12) + pluck(pitch("D4"), 0.5).level(0.5) + pluck(pitch("A4"), 0.5).level(0.5).at(0.05);
}

Signal inventory() {
  const Signal buckle = rattle(iron, 0.08, 2, 2100, 3);
  // The thump and the buckle share one delay, so they land together while the rustle is still
  // going.
  return rustle(0.28, 800, 1) + thump(130, 0.1).level(0.7).at(0.17) + buckle.level(0.4).at(0.17);
}

Signal spellbook() {
  return rustle(0.16, 2400, 4) + rustle(0.2, 3000, 7).at(0.1) + chime(pitch("A5")).level(0.3).at(0.14);
}

// Two syllables: the pitch rises from 150 to 175, then falls from 185 to 140. The second starts at
// 0.11 s, just as the first ends.
Signal talk() {
  const Signal first = vowel(saw(0.11, glide(150, 175, 0.11)), glide(400, 650, 0.06), 1150).shaped(swell(0.03, 0.11));
  const Signal second = vowel(saw(0.15, glide(185, 140, 0.15)), 480, glide(1700, 1100, 0.15)).shaped(swell(0.04, 0.15));
  return first + second.at(0.11);
}

Signal blip() { return tone(0.05, glide(340, 300, 0.05), {1, 0.4, 0.25, 0.1}).shaped(swell(0.008, 0.05)); }

}  // namespace

void add_interface_sounds(Catalogue& catalogue) {
  add_effect(catalogue, "click-down", click_down);
  add_effect(catalogue, "click-up", click_up);
  add_effect(catalogue, "button", button);
  add_effect(catalogue, "inventory", inventory);
  add_effect(catalogue, "spellbook", spellbook);
  add_effect(catalogue, "talk", talk);
  add_effect(catalogue, "blip", blip);
}

}  // namespace tarnwick::art::synth
