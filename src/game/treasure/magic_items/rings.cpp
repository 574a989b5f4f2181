/*
 * Supplies the rings for special_item, some of them scaled by the draw's power or by further
 * rolls. The lesser and stronger tables both roll a case and may pass the draw on to a helper that
 * makes one family of rings. Rings of regeneration are rationed through the world's record, which
 * outlives the single draw.
 */
#include "game/treasure/magic_items/tables.h"

namespace tarnwick {
namespace {

MagicItem ring_of_power(const Draw&) {
  return {.name = "ring of power",
          .proto = "ring02",
          .mods = {{"str", 4}, {"dex", 4}, {"int", 4}, {"init", 10}, {"move", 5}, {"dr", 5}, {"er", 5}},
          .grants = "kinesis",
          .power_level = 10};
}

// Halving drops the remainder before the multiplication, so the value moves in fives: 5 at power
// 3, 20 at 8 and 9, and 25 at 10.
MagicItem ring_of_shield(const Draw& draw) { return {"ring of shield", "ring03", {{"shield", 5 * (draw.power / 2)}}}; }

MagicItem ring_of_dark_or_light(const Draw& draw) {
  return draw.one_of({
      {"ring of dark", "ring01", {{"undead", 3}, {"darkvision", 4}}},
      {"ring of light", "ring03", {{"heal", 2}, {"flash", 4}}},
  });
}

MagicItem ring_of_regeneration(const Draw& draw) {
  constexpr int most_in_a_world = 3;
  // Once three have been drawn, the same roll yields an acolytes ring with a retain_spell of 4 to
  // 10.
  if (draw.record.regen >= most_in_a_world) {
    return {"acolytes ring", "ring01", {{"magic", 1}, {"retain_spell", 3 + draw.roll(7)}}};
  }
  // The record is a reference, so the count stays raised after this draw, until
  // PGCTreasure::reset. With the powers that lead here, regenerate is 1 at 4 and 5, 2 from 6 to 8,
  // and 3 above.
  ++draw.record.regen;
  return {.name = "ring of regeneration", .proto = "ring01", .mods = {{"regenerate", draw.power / 3}}, .cursed = true};
}

// clang-format off
MagicItem ring_of_hiding(const Draw& draw) {
  // Three in four are minor, with sneak 5 to 8 and darkvision 3 to 6; the full ring has 7 to 12
  // and 5 to 8.
  if (draw.roll(4) < 4) {
    return {"minor ring of hiding", "ring08",
            {{"sneak", 4 + draw.roll(4)}, {"darkvision", 2 + draw.roll(4)}, {"fast_hide", true}}};
  }
  return {"ring of hiding", "ring08",
          {{"sneak", 6 + draw.roll(6)}, {"darkvision", 4 + draw.roll(4)}, {"hyper_hide", true}}};
}

MagicItem low_power_ring(const Draw& draw) {
  switch (draw.roll(6)) {
    case 1: return {"ring of defense", "ring03", {{"dr", 1}}};
    case 2: return {"ring of protection", "ring03", {{"er", 3}}};
    case 3: return {.name = "ring of bolt", .proto = "ring08", .grants = "zap", .power_level = 1};
    case 4: return ring_of_dark_or_light(draw);
    case 5: return ring_of_shield(draw);
    default: return {"thiefs ring", "ring02", {{"sneak", 2}, {"pick_lock", 2}}};
  }
}

MagicItem high_power_ring(const Draw& draw) {
  // A switch builds just the ring that was rolled. In a one_of list, ring_of_regeneration would
  // run and count on each draw, whichever row was picked.
  switch (const int roll = draw.roll(10)) {
    // The roll also sets the strength: dr is 1 to 3 at power 4 and 3 to 5 at power 10.
    case 1: case 2: case 3: return {"ring of defense", "ring03", {{"dr", draw.power / 3 + roll - 1}}};
    case 4: return ring_of_regeneration(draw);
    case 5: return {.name = "ring of blink", .proto = "ring04", .mods = {{"init", 4}},
                    .grants = "blink", .power_level = 2};
    case 6: return {.name = "ring of fire", .proto = "ring05", .mods = {{"init", 4}}, .immune = {Effect::Fire},
                    .grants = "fireblast", .power_level = 1};
    case 7: return {"wizards ring", "ring09", {{"magic", 2}, {"retain_spell", 10 + draw.roll(25)}}};
    case 8: return {.name = "ring of kinesis", .proto = "ring09", .grants = "kinesis", .power_level = 4};
    case 9: return ring_of_shield(draw);
    default: return ring_of_hiding(draw);
  }
}
// clang-format on

}  // namespace

const MagicTable ring_table{ring_of_power, low_power_ring, high_power_ring};

}  // namespace tarnwick
