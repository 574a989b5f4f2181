/*
 * Supplies the wands for special_item, which differ in the granted power, the charges and the
 * power level. The best wand is fixed; the rest roll their charges, and most also their level.
 */
#include "game/treasure/magic_items/tables.h"

namespace tarnwick {
namespace {

MagicItem wand_of_power(const Draw&) {
  return {.name = "burning wand", .proto = "wand06", .grants = "fireblast", .charges = 10, .power_level = 5};
}

// clang-format off
MagicItem low_power_wand(const Draw& draw) {
  // Both rows roll before one is picked, so a draw always takes four rolls and then the choice.
  // Charges are 5 to 10 for either; the level is 1 to 6 for bolt and 2 to 4 for healing.
  return draw.one_of({
      {.name = "wand of bolt", .proto = "wand04", .grants = "zap",
       .charges = 4 + draw.roll(6), .power_level = draw.roll(6)},
      {.name = "wand of healing", .proto = "wand01", .grants = "minorheal",
       .charges = 4 + draw.roll(6), .power_level = 1 + draw.roll(3)},
  });
}

// Bolt returns with 11 to 16 charges and level 4 to 9. The wand of fire has 2 to 4 charges and
// sets no level, so make_item leaves its power level empty.
MagicItem high_power_wand(const Draw& draw) {
  return draw.one_of({
      {.name = "wand of bolt", .proto = "wand04", .grants = "zap",
       .charges = 10 + draw.roll(6), .power_level = 3 + draw.roll(6)},
      {.name = "wand of acid", .proto = "wand05", .grants = "acid",
       .charges = 4 + draw.roll(6), .power_level = 3 + draw.roll(4)},
      {.name = "wand of kinesis", .proto = "wand03", .grants = "kinesis",
       .charges = 2 + draw.roll(4), .power_level = 7},
      {.name = "wand of fire", .proto = "wand06", .grants = "fireblast",
       .charges = 1 + draw.roll(3)},
  });
}
// clang-format on

}  // namespace

const MagicTable wand_table{wand_of_power, low_power_wand, high_power_wand};

}  // namespace tarnwick
