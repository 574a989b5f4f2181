#pragma once

#include <optional>
#include <set>
#include <string>

#include "game/base/mods.h"
#include "game/base/vocabulary.h"
#include "game/treasure/pgc_treasure.h"
#include "util/lists.h"

namespace tarnwick {

/// One row of a table: what is written onto a copy of the prototype.
struct MagicItem {
  std::string name;
  std::string proto;
  Mods mods;
  std::set<Effect> immune;
  /// The key of a granted power.
  std::string grants;
  std::optional<int> charges;
  std::optional<int> power_level;
  bool cursed = false;
};

/// What a table may consult. The fields of a braced row are evaluated in order, so a row may roll more than once.
struct Draw {
  Random& random;
  PGCTreasure::Rarities& record;
  int power;

  int roll(int sides) const { return random.roll(sides); }
  /// One of these rows, each as likely as the others.
  MagicItem one_of(std::initializer_list<MagicItem> rows) const { return random_item(random, rows); }
};

/// The three sources of one kind of magic item.
struct MagicTable {
  using Source = MagicItem (*)(const Draw&);

  Source of_power;
  Source low;
  Source high;
};

extern const MagicTable belt_table;
extern const MagicTable boots_table;
extern const MagicTable cloak_table;
extern const MagicTable gloves_table;
extern const MagicTable helm_table;
extern const MagicTable necklace_table;
extern const MagicTable ring_table;
extern const MagicTable robe_table;
extern const MagicTable staff_table;
extern const MagicTable wand_table;

}  // namespace tarnwick
