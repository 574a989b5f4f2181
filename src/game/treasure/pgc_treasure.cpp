/*
 * Turns a power and a kind into a finished magic item: special_item picks a source from the kind's
 * table, the source returns a row, and make_item writes that row onto a new copy of its prototype.
 * The draws share the world's record, through which the tables ration rare items. Food takes a
 * shorter path, a drawn ident and a stack sized by power.
 */
#include "game/treasure/pgc_treasure.h"

#include "game/base/entity.h"
#include "game/base/game.h"
#include "game/base/prototypes.h"
#include "game/treasure/magic_items/tables.h"
#include "game/treasure/quality.h"
#include "util/numbers.h"

namespace tarnwick {
namespace {

constexpr int greatest_low_power = 3;

// The tables stand in the order of SpecialKind, which serves as the index; two swapped entries
// would compile and give the wrong kind of item.
constexpr EnumArray<SpecialKind, const MagicTable*> tables{{&helm_table, &boots_table, &belt_table, &gloves_table,
                                                            &ring_table, &necklace_table, &robe_table, &cloak_table,
                                                            &wand_table, &staff_table}};

EntityRef make_item(Game& game, MagicItem row) {
  EntityRef made = game.items.make(row.proto);
  made->name = std::move(row.name);
  made->charges = row.charges;
  Item& fields = *made->item;
  // An empty field in the row keeps what the prototype has, and a filled one replaces it whole.
  // Charges, power level and the curse are always overwritten, even by nothing.
  if (!row.mods.empty()) fields.mods = std::move(row.mods);
  if (!row.immune.empty()) fields.immune = std::move(row.immune);
  if (!row.grants.empty()) fields.granted_powers = {std::move(row.grants)};
  fields.power_level = row.power_level;
  fields.cursed = row.cursed;
  return made;
}

EntityRef make_stack(Game& game, std::string_view ident, double power) {
  EntityRef food = game.items.make(ident);
  // Two points of power make one piece, rounded down but at least one: 7 gives 3, and 1.5 gives 1.
  food->item->stack = std::max(floor_int(power / 2), 1);
  return food;
}

}  // namespace

// The rations, key numbers and waiting keys belong to one world, so all three start afresh
// together; a count left over would cut the next world's share.
void PGCTreasure::reset() {
  record = {};
  keycodes_ = 1;
  keys.clear();
}

EntityRef PGCTreasure::special_item(int power, SpecialKind kind) {
  const MagicTable& table = *tables[kind];
  const Draw draw{game_.random, record, power};
  // The coin is tossed only at the greatest power, so other powers use up no roll here. If it
  // fails, the item comes from the stronger table.
  if (power == max_item_power && draw.roll(2) == 1) return make_item(game_, table.of_power(draw));
  return make_item(game_, power <= greatest_low_power ? table.low(draw) : table.high(draw));
}

EntityRef PGCTreasure::low_power_wand() { return special_item(greatest_low_power, SpecialKind::Wand); }

// One step past the lesser range is enough to reach the stronger table, and still too little for
// the best wand.
EntityRef PGCTreasure::high_power_wand() { return special_item(greatest_low_power + 1, SpecialKind::Wand); }

EntityRef PGCTreasure::make_fruits(double power) {
  constexpr auto fruits = names("apple", "mango", "redberries", "blueberries");
  return make_stack(game_, random_item(game_.random, fruits), power);
}

EntityRef PGCTreasure::make_shrooms(double power) {
  constexpr double patch_power = 5;
  std::vector<std::string_view> shrooms{"mushroomblack", "mushroomwhite", "mushroomred", "mushroomblue",
                                        "mushroomgreen"};
  // The patch joins only above 5, not at 5 itself, and is then one choice in six.
  if (power > patch_power) shrooms.push_back("mushroompatch");
  return make_stack(game_, random_item(game_.random, shrooms), power);
}

}  // namespace tarnwick
