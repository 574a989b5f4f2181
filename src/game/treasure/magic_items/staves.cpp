/*
 * Supplies the staves for special_item, mostly with a granted power, a number of charges and a
 * power level. The best staff is fixed, while the others roll their numbers. One kind alternates
 * between working and spent by a flag in the world's record.
 */
#include "game/treasure/magic_items/tables.h"

namespace tarnwick {
namespace {

MagicItem staff_of_power(const Draw&) {
  return {.name = "burning staff",
          .proto = "staff05",
          .mods = {{"fr", 10}},
          .grants = "fireblast",
          .charges = 20,
          .power_level = 8};
}

// clang-format off
MagicItem low_power_staff(const Draw& draw) {
  return draw.one_of({
      {.name = "staff of bolt", .proto = "staff02", .grants = "zap",
       .charges = 10 + draw.roll(10), .power_level = 2 + draw.roll(6)},
      {.name = "staff of healing", .proto = "staff01", .grants = "minorheal",
       .charges = 10 + draw.roll(10), .power_level = 3 + draw.roll(4)},
  });
}

/// Every second one in a world is spent.
MagicItem staff_of_messiah(const Draw& draw) {
  // The flag starts out false and is flipped before the test, so the first staff in a world works,
  // with 8 to 13 charges, and the second is spent.
  draw.record.messiah = !draw.record.messiah;
  if (!draw.record.messiah) return {"spent staff", "staff05"};
  return {.name = "staff of messiah", .proto = "staff05", .grants = "heal_all_power",
          .charges = 7 + draw.roll(6), .power_level = 5};
}

MagicItem high_power_staff(const Draw& draw) {
  // Only the chosen staff may be made here, because making a staff of messiah flips the flag. Acid
  // has 13 to 22 charges and kinesis 11 to 16.
  switch (draw.roll(3)) {
    case 1: return {.name = "staff of acid", .proto = "staff04", .grants = "acid",
                    .charges = 12 + draw.roll(10), .power_level = 5 + draw.roll(6)};
    case 2: return {.name = "staff of kinesis", .proto = "staff03", .grants = "kinesis",
                    .charges = 10 + draw.roll(6), .power_level = 6 + draw.roll(10)};
    default: return staff_of_messiah(draw);
  }
}
// clang-format on

}  // namespace

const MagicTable staff_table{staff_of_power, low_power_staff, high_power_staff};

}  // namespace tarnwick
