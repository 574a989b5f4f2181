/*
 * Supplies the robes for special_item, with one best robe and five rows in each of the other two
 * tables. The draw's power is not consulted, and the mystic robe is the one whose modifiers vary.
 */
#include "game/treasure/magic_items/tables.h"

namespace tarnwick {
namespace {

MagicItem robe_of_power(const Draw&) {
  return {"sages robe", "robe03", {{"int", 4}, {"er", 5}, {"fr", 5}, {"magic", 2}}};
}

MagicItem low_power_robe(const Draw& draw) {
  // This is rolled before the row is chosen, so it uses up a random number even when another robe
  // comes out. Each form of the mystic robe is thus one draw in ten.
  const Mods mystic = draw.roll(2) == 1 ? Mods{{"int", 1}, {"psybomb", 2}} : Mods{{"int", 1}, {"bolt", 1}};
  return draw.one_of({
      {"mystic robe", "robe02", mystic},
      {"night robe", "robe02", {{"sneak", 2}, {"snipe", 2}}},
      {"soldiers robe", "robe02", {{"er", 2}, {"ac", 2}, {"fr", 2}}},
      {"flowing robe", "robe02", {{"sneak", -2}, {"ac", 2}}},
      {"heavy robe", "robe02", {{"dr", 1}, {"er", 1}, {"dex", -1}, {"init", -1}}},
  });
}

// The pyrocloak names its fields to reach immune, and its grants, charges and level stay empty.
MagicItem high_power_robe(const Draw& draw) {
  return draw.one_of({
      {"enchanted robe", "robe01", {{"int", 1}, {"er", 5}, {"darkvision", 2}, {"psybomb", 2}}},
      {"shadow robe", "robe01", {{"magic", 1}, {"sneak", 4}, {"darkvision", 4}}},
      {"death robe", "robe03", {{"er", 4}, {"magic", 1}, {"ac", -4}}},
      {.name = "pyrocloak", .proto = "robe02", .mods = {{"er", 2}, {"magic", 1}}, .immune = {Effect::Fire}},
      {"wizards robe", "robe03", {{"int", 1}, {"magic", 1}, {"er", 5}, {"fr", 5}, {"bolt", 1}, {"psybomb", 2}}},
  });
}

}  // namespace

const MagicTable robe_table{robe_of_power, low_power_robe, high_power_robe};

}  // namespace tarnwick
