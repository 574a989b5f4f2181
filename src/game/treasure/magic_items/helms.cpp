/*
 * Supplies the helms for special_item. The best and some lesser rows roll their retain_spell
 * value, and the stronger helms are picked by a weighted roll instead of an even choice.
 */
#include "game/treasure/magic_items/tables.h"

namespace tarnwick {
namespace {

MagicItem helm_of_power(const Draw& draw) {
  // The rolled value runs from 6 to 15.
  return {"wizards cap", "hat03", {{"magic", 2}, {"int", 2}, {"er", 2}, {"retain_spell", 5 + draw.roll(10)}}};
}

// The acolytes cap rolls 2 to 6 even when another row is picked, since all rows are built first.
MagicItem low_power_helm(const Draw& draw) {
  return draw.one_of({
      {"sturdy cap", "cap01", {{"ac", 1}}},
      {"acolytes cap", "hat03", {{"magic", 1}, {"retain_spell", 1 + draw.roll(5)}}},
      {"skull cap", "cap01", {{"con", 1}, {"er", 1}}},
      {"rimmed cap", "cap02", {{"spot", 2}}},
  });
}

// clang-format off
MagicItem high_power_helm(const Draw& draw) {
  // The default takes rolls 4 to 6, so the strong helm is half of the draws and the other three
  // have a sixth each.
  switch (draw.roll(6)) {
    case 1: return {"generals helm", "helm02",
                    {{"str", 2}, {"vision", true}, {"spot", 4}, {"darkvision", 2}, {"ac", 1}, {"charge", 4}}};
    case 2: return {.name = "psychic helm", .proto = "helm01",
                    .mods = {{"str", -4}, {"dex", -4}, {"int", -4}, {"attack", -8}, {"magic", -2}},
                    .grants = "kinesis", .power_level = 10};
    case 3: return {"dwarf helm", "helm01", {{"ac", 6}, {"charge", 2}}};
    default: return {"strong helm", "helm01", {{"str", 2}, {"charge", 2}}};
  }
}
// clang-format on

}  // namespace

const MagicTable helm_table{helm_of_power, low_power_helm, high_power_helm};

}  // namespace tarnwick
