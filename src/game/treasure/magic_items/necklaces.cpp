/*
 * Supplies the necklaces for special_item, with one best, five lesser and seven stronger rows. The
 * numbers are fixed except in the stronger chain of protection, which grows with the draw's power.
 */
#include "game/treasure/magic_items/tables.h"

namespace tarnwick {
namespace {

MagicItem necklace_of_power(const Draw&) { return {"holy necklace", "necklace07", {{"vision", true}, {"er", 20}}}; }

// The chain of freedom sets immunities and no modifiers, so its fields are named to step over
// mods.
MagicItem low_power_necklace(const Draw& draw) {
  return draw.one_of({
      {.name = "chain of freedom", .proto = "necklace03", .immune = {Effect::Web, Effect::Portal}},
      {"chain of fortune", "necklace01", {{"attack", 1}}},
      {"chain of protection", "necklace01", {{"er", 2}}},
      {"chain of fire", "necklace02", {{"fr", 7}, {"fireball", 1}, {"blast", 1}}},
      {"shadow chain", "necklace04", {{"sneak", 2}, {"darkvision", 4}}},
  });
}

// The division drops its remainder, so er rises in steps: 4 at powers 4 and 5, 5 from 6 to 8, and
// 6 at 9 and 10. The lesser chain of the same name has a fixed 2.
MagicItem high_power_necklace(const Draw& draw) {
  return draw.one_of({
      {"chain of protection", "necklace01", {{"er", draw.power / 3 + 3}}},
      {"chain of quickness", "necklace01", {{"move", 1}, {"init", 1}, {"flurry", 1}}},
      {"war chain", "necklace01", {{"str", 2}, {"critical", 1}}},
      {"elven charm", "necklace04", {{"dex", 2}, {"ac", 1}, {"dr", 1}, {"er", 1}, {"fr", 3}}},
      {"psychic gem", "necklace06", {{"int", 1}, {"push", 2}, {"psybomb", 2}, {"charm", 2}}},
      {"fencers charm", "necklace03", {{"ac", 1}, {"riposte", 5}}},
      {"chain of vision", "necklace05", {{"vision", true}, {"darkvision", 6}}},
  });
}

}  // namespace

const MagicTable necklace_table{necklace_of_power, low_power_necklace, high_power_necklace};

}  // namespace tarnwick
