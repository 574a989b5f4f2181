/*
 * Supplies the gloves for special_item from fixed rows: one best pair, six lesser and four
 * stronger ones. Nothing is rolled inside a row, so the one random choice is which row is taken.
 */
#include "game/treasure/magic_items/tables.h"

namespace tarnwick {
namespace {

MagicItem gloves_of_power(const Draw&) {
  return {"gloves of heaven", "gloves04", {{"str", 4}, {"ac", 4}, {"charge", 8}}};
}

// The whole list is built before one row is picked and the rest are dropped, so a row must not
// change anything outside itself. The gauntlets carry losses as well as gains, which the signs
// alone tell apart.
MagicItem low_power_gloves(const Draw& draw) {
  return draw.one_of({
      {"light gloves", "gloves02", {{"dex", 1}}},
      {"thieves gloves", "gloves01", {{"dex", 1}, {"sneak", 2}, {"pick_lock", 2}}},
      {"gauntlets", "gloves03", {{"dex", -1}, {"init", -4}, {"block", 2}, {"charge", 2}, {"riposte", 5}}},
      {"thick gloves", "gloves02", {{"ac", 1}}},
      {"battle gloves", "gloves03", {{"attack", 1}, {"ac", 1}, {"charge", 2}}},
      {"archers gloves", "gloves02", {{"snipe", 1}, {"rapid_shots", 3}}},
  });
}

MagicItem high_power_gloves(const Draw& draw) {
  return draw.one_of({
      {"dwarven gloves", "gloves03", {{"dr", 1}, {"str", 1}, {"charge", 2}}},
      {"dragon gloves", "gloves03", {{"dr", 2}, {"er", 2}, {"fr", 2}, {"ac", 2}}},
      {"duelists gloves", "gloves03", {{"ac", 2}, {"riposte", 10}}},
      {"mighty gloves", "gloves04", {{"str", 4}, {"dex", -1}}},
  });
}

}  // namespace

const MagicTable gloves_table{gloves_of_power, low_power_gloves, high_power_gloves};

}  // namespace tarnwick
