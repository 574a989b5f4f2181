/*
 * Supplies the cloaks for special_item, with one best cloak, four lesser and six stronger ones.
 * Beside modifiers, some rows grant a power or an immunity.
 */
#include "game/treasure/magic_items/tables.h"

namespace tarnwick {
namespace {

MagicItem cloak_of_power(const Draw&) {
  // The fields are named because immune stands between mods and grants in MagicItem. Named fields
  // must keep the order of the struct.
  return {.name = "loki's cloak", .proto = "cloak01", .mods = {{"dex", 4}, {"sneak", 16}}, .grants = "blink"};
}

MagicItem low_power_cloak(const Draw& draw) {
  return draw.one_of({
      {"elven cloak", "cloak04", {{"sneak", 4}}},
      {"assassin cloak", "cloak04", {{"snipe", 2}, {"sneak", 2}, {"pick_lock", 4}}},
      {"soldiers cloak", "cloak01", {{"ac", 1}, {"power_strike", 1}, {"spin_attack", 2}}},
      {"coated cloak", "cloak05", {{"er", 2}, {"fr", 5}}},
  });
}

// The spider cloak has no modifiers of its own, so make_item leaves those of its prototype in
// place.
MagicItem high_power_cloak(const Draw& draw) {
  return draw.one_of({
      {.name = "wizards cloak",
       .proto = "cloak02",
       .mods = {{"er", 2}, {"magic", 1}, {"retain_spell", 5}},
       .grants = "blink"},
      {"armor cloak", "cloak02", {{"dr", 1}, {"er", 1}, {"fr", 5}}},
      {"shadow cloak", "cloak03", {{"er", 2}, {"sneak", 4}, {"darkvision", 4}}},
      {"duelists cloak", "cloak03", {{"attack", 2}, {"ac", 2}, {"flurry", 2}}},
      {"shield cloak", "cloak02", {{"ac", 1}, {"shield", 5}}},
      {.name = "spider cloak", .proto = "cloak03", .immune = {Effect::Web}, .grants = "sticky", .power_level = 4},
  });
}

}  // namespace

const MagicTable cloak_table{cloak_of_power, low_power_cloak, high_power_cloak};

}  // namespace tarnwick
