#pragma once

#include <vector>

#include "game/base/fwd.h"
#include "util/enum_names.h"

namespace tarnwick {

enum class SpecialKind { Helm, Boots, Belt, Gloves, Ring, Necklace, Robe, Cloak, Wand, Staff };
constexpr auto enum_names(SpecialKind) {
  return names("helm", "boots", "belt", "gloves", "ring", "necklace", "robe", "cloak", "wand", "staff");
}

/// Makes magic items and food, and keeps the books of one world's generation. Nothing of it is saved.
class PGCTreasure {
 public:
  /// What the world has had of the items that are rationed.
  struct Rarities {
    int regen = 0;
    bool messiah = false;
  };

  explicit PGCTreasure(Game& game) : game_{game} {}

  Rarities record;
  /// Made for locks, and not yet placed.
  std::vector<EntityRef> keys;

  void reset();
  int next_keycode() { return keycodes_++; }

  /// The power runs from 1 to 10. Up to 3 it gives a lesser item, and only 10 can give the best of the kind.
  EntityRef special_item(int power, SpecialKind kind);
  EntityRef low_power_wand();
  EntityRef high_power_wand();

  EntityRef make_fruits(double power);
  EntityRef make_shrooms(double power);

 private:
  Game& game_;
  int keycodes_ = 1;
};

}  // namespace tarnwick
