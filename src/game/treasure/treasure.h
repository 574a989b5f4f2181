#pragma once

#include <string_view>
#include <vector>

#include "game/base/fwd.h"
#include "util/enum_names.h"

namespace tarnwick {

enum class TreasureMode { Outdoor, Indoor, Vault };
constexpr auto enum_names(TreasureMode) { return names("outdoor", "indoor", "vault"); }

enum class TreasureKind {
  StatBooks,
  SkillBooks,
  CombatBooks,
  ArcanaBooks,
  SpellBooks,
  Elixers,
  Equip,
  Special,
  Magic,
  Lights,
  Lockpicks,
  Scrolls
};
constexpr auto enum_names(TreasureKind) {
  return names("stat_books", "skill_books", "combat_books", "arcana_books", "spell_books", "elixers", "equip",
               "special", "magic", "lights", "lockpicks", "scrolls");
}

/// An item in a pool. Only equipment and special and magic items are filed by subtype and level.
struct PooledItem {
  EntityRef item;
  std::string_view subtype;
  int level = 0;
};

using TreasurePool = std::vector<PooledItem>;

/// The loot of one pass over a new world. An item leaves its pool when it is handed out.
class Treasure {
 public:
  explicit Treasure(Game& game) : game_{game} {}

  TreasureMode mode = TreasureMode::Outdoor;

  /// Empties the pools.
  void reset(TreasureMode new_mode);
  /// Fills the pools for the mode.
  void gen_all(bool high_spells = false);

  /// An item at the level, one above it or a few below; null when there is none.
  EntityRef get_item(TreasureKind kind, int level, std::string_view subtype = {});
  /// `kind` is a subtype of one of the levelled pools, such as "ring" or "armor"; any other word gives null.
  EntityRef get_monster_equip(std::string_view kind, int level);
  /// Only a "chest" can be filled.
  void fill_container(Entity& container, int level);

  /// All that is left, kind by kind, for placing by hand. Levelled items get their `level` written.
  std::vector<EntityRef> remaining_items();
  /// Takes an item that was placed by hand out of its pool.
  void withdraw(const Entity& item);

 private:
  Game& game_;
  EnumArray<TreasureKind, TreasurePool> pools_;
};

}  // namespace tarnwick
