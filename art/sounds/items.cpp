/*
 * Mixes short foley layers into recipes for handling, reading and eating things, and registers
 * each recipe under a name. Within a recipe, level() sets the balance, at() sets the start in
 * seconds and `+` mixes. A layer without level() plays at the level 1 that the foley kit gives it.
 */
#include "art/sounds/kit/foley.h"
#include "art/sounds/sounds.h"

namespace tarnwick::art::synth {
namespace {

Signal bag() {
  return rustle(0.22, 1200, 11).level(0.8) + thump(120, 0.14).at(0.13) +
         rattle(iron, 0.12, 4, 2900, 12).level(0.35).at(0.14);
}

Signal putdown() {
  return thump(95, 0.16) + knock(wood, 240, 0.1).level(0.7) + knock(wood, 270, 0.07).level(0.3).at(0.085);
}

Signal book_open() {
  // The creak lasts 0.14 seconds, so the burst at 0.12 just overlaps its end and the rustle at
  // 0.15 follows on.
  const Signal spine = creak(0.14, glide(70, 130, 0.14), wood, 700);
  return spine.level(0.4) + burst(350, 0.12, 13).at(0.12) + rustle(0.3, 2600, 14).level(0.7).at(0.15);
}

Signal study() {
  const Signal insight = arpeggio("G4 D5 G5", 0.1, [](double hz) { return pluck(hz, 0.9); });
  return (rustle(0.2, 2600, 17).level(0.5) + insight.level(1).at(0.13)).in_room(0.6, 0.25);
}

Signal learn() {
  // The fifth note starts at 4 × 0.065 = 0.26 seconds, which leaves a short gap before the chime
  // at 0.34.
  const Signal flourish = arpeggio("D4 A4 D5 F#5 A5", 0.065, [](double hz) { return pluck(hz, 0.9); });
  return (flourish.level(1) + chime(pitch("D6")).level(0.7).at(0.34)).in_room(0.8, 0.3);
}

Signal fruit() {
  return rustle(0.24, 3200, 20).level(0.6) + knock(wood, 1300, 0.03).level(0.6).at(0.12) + bubble(420, 0.13).at(0.135);
}

Signal mushroom() {
  return burst(900, 0.08, 23).level(0.5) + bubble(230, 0.15).at(0.02) + bubble(370, 0.12).level(0.7).at(0.11);
}

}  // namespace

void add_item_sounds(Catalogue& catalogue) {
  add_effect(catalogue, "bag", bag);
  add_effect(catalogue, "putdown", putdown);
  add_effect(catalogue, "bookopen", book_open);
  add_effect(catalogue, "study", study);
  add_effect(catalogue, "learn", learn);
  add_effect(catalogue, "fruit", fruit);
  add_effect(catalogue, "mushroom", mushroom);
}

}  // namespace tarnwick::art::synth
