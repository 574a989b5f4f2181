/*
 * Supplies the belts for special_item: one best belt, five lesser and four stronger ones. The rows
 * hold fixed numbers and ignore the draw's power, so powers 4 and 9 give the same odds.
 */
#include "game/treasure/magic_items/tables.h"

namespace tarnwick {
namespace {

MagicItem belt_of_power(const Draw&) {
  return {"utility belt", "belt04", {{"str", 2}, {"dex", 2}, {"con", 2}, {"int", 2}}};
}

MagicItem low_power_belt(const Draw& draw) {
  return draw.one_of({
      {"strong belt", "belt01", {{"str", 1}}},
      {"studded belt", "belt01", {{"ac", 1}}},
      {"theives belt", "belt02", {{"pick_lock", 2}, {"sneak", 2}}},
      {"silk belt", "belt02", {{"er", 1}}},
      {"lifters belt", "belt03", {{"stable", 2}, {"trip_attack", 2}}},
  });
}

MagicItem high_power_belt(const Draw& draw) {
  return draw.one_of({
      {"ogre's belt", "belt02", {{"str", 2}}},
      {"monks belt", "belt02", {{"dex", 2}, {"attack", 2}}},
      {"guardian belt", "belt02", {{"ac", 2}, {"dr", 2}, {"er", 2}}},
      {"giant's belt", "belt03", {{"str", 4}}},
  });
}

}  // namespace

// The three sources have the same type, so swapping them would compile and hand out belts of the
// wrong tier.
const MagicTable belt_table{belt_of_power, low_power_belt, high_power_belt};

}  // namespace tarnwick
