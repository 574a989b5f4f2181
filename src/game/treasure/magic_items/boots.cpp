/*
 * Supplies the boots for special_item as fixed rows, six lesser and three stronger, beside one
 * best pair. Some rows pay for a gain with a loss, like the heavy boots with their move of -1.
 */
#include "game/treasure/magic_items/tables.h"

namespace tarnwick {
namespace {

MagicItem boots_of_power(const Draw&) { return {"blundstones", "boots05", {{"init", 10}, {"dr", 2}}}; }

MagicItem low_power_boots(const Draw& draw) {
  return draw.one_of({
      {"light boots", "boots02", {{"move", 1}, {"init", 1}, {"charge", 2}}},
      {"fancy shoes", "boots01", {{"sneak", -2}, {"init", 4}}},
      {"soft boots", "boots01", {{"sneak", 2}, {"move", 1}}},
      {"tough boots", "boots02", {{"ac", 1}}},
      {"leather boots", "boots02", {{"move", 1}}},
      {"grounded boots", "boots01", {{"stable", 4}, {"er", 2}}},
  });
}

MagicItem high_power_boots(const Draw& draw) {
  return draw.one_of({
      {"elven boots", "boots03", {{"move", 2}, {"init", 2}}},
      {"heavy boots", "boots04", {{"move", -1}, {"str", 2}, {"stable", 4}, {"charge", 4}}},
      {"boots of speed", "boots03", {{"move", 4}, {"init", 4}}},
  });
}

}  // namespace

const MagicTable boots_table{boots_of_power, low_power_boots, high_power_boots};

}  // namespace tarnwick
