#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "game/base/fwd.h"
#include "game/treasure/quality.h"

namespace tarnwick {

/// An item to be made for a creature, in the words of `generate_equip`. The quality is the best that it may get.
struct EquipOrder {
  std::string_view category;
  std::string_view kind;
  Quality quality = Quality::Normal;
};

/// An item to be taken from the world's treasure pool.
struct LootOrder {
  std::string_view kind;
  /// A level, or a quality that stands for a range of them.
  std::variant<int, Quality> power;
  /// A d100 must come up below this.
  int chance = 100;
};

/// Makes the items and puts them on.
void gen_equip(Game& game, Entity& creature, const std::vector<EquipOrder>& orders);

/// Fills the pack. Whatever can be worn is put on half of the time; the rest is there to be stolen.
void gen_loot(Game& game, Entity& creature, const std::vector<LootOrder>& orders);

}  // namespace tarnwick
