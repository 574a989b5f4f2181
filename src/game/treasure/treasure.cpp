/*
 * Keeps a pool for each kind of treasure and hands items out of them. reset sets the mode and
 * empties the pools, and gen_all then stocks them for that mode, so reset has to come first.
 * Chests and monsters both draw through get_item, which pops the last item of an unfiled pool or
 * searches a filed one near the wanted level. What is left can be listed with remaining_items and
 * taken out with withdraw.
 */
#include "game/treasure/treasure.h"

#include "game/base/entity.h"
#include "game/base/game.h"
#include "game/character/containers.h"
#include "game/treasure/quality.h"
#include "game/treasure/stock.h"
#include "util/dice.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

using enum TreasureKind;

/// A chest has two tries at equipment.
const std::vector<TreasureKind> chest_policy{Elixers,     Equip,      Equip,  Magic,     Special,
                                             CombatBooks, SpellBooks, Lights, Lockpicks, Scrolls};

/// The last item that is filed there.
EntityRef take(TreasurePool& pool, std::string_view subtype, int level) {
  for (int index = length(pool) - 1; index >= 0; --index) {
    if (pool[index].subtype == subtype && pool[index].level == level) return pop_at(pool, index)->item;
  }
  return nullptr;
}

// For level 7 this tries 7, then 8 and 6 in random order, then 5, 4 and 3.
EntityRef take_near(Random& random, TreasurePool& pool, std::string_view subtype, int level) {
  constexpr int furthest_below = 4;
  if (EntityRef item = take(pool, subtype, level)) return item;

  const int side = d2.roll(random) == 1 ? 1 : -1;
  if (EntityRef item = take(pool, subtype, level + side)) return item;
  if (EntityRef item = take(pool, subtype, level - side)) return item;

  // Levels above the maximum get no deeper search: 11 can still find a 10 through the step to
  // either side, but 13 finds nothing, where the loop would have reached 9.
  if (level > max_item_power) return nullptr;
  for (int lower = level - 2; lower >= level - furthest_below; --lower) {
    if (EntityRef item = take(pool, subtype, lower)) return item;
  }
  return nullptr;
}

}  // namespace

void Treasure::reset(TreasureMode new_mode) {
  game_.log.line("Resetting treasure for mode {}", name_of(new_mode));
  mode = new_mode;
  pools_ = {};
}

void Treasure::gen_all(bool high_spells) {
  // Each pool is replaced, so a second call drops what was left from the first.
  for (const TreasureKind kind : every<TreasureKind>()) pools_[kind] = stock_pool(game_, kind, mode, high_spells);
}

EntityRef Treasure::get_item(TreasureKind kind, int level, std::string_view subtype) {
  TreasurePool& pool = pools_[kind];
  const std::vector<std::string_view> subtypes = subtypes_of(kind);
  // Level and subtype play no part for these kinds.
  if (subtypes.empty()) return pool.empty() ? nullptr : pop_at(pool, length(pool) - 1)->item;

  if (!subtype.empty()) {
    require(has_item(subtypes, subtype), fmt::format("No table for subtype {}", subtype));
    return take_near(game_.random, pool, subtype, level);
  }
  // A random order keeps the first subtype in the list from being used up before the others.
  for (const std::string_view each : shuffled(game_.random, subtypes)) {
    if (EntityRef item = take_near(game_.random, pool, each, level)) return item;
  }
  return nullptr;
}

EntityRef Treasure::get_monster_equip(std::string_view kind, int level) {
  for (const TreasureKind pool : {Special, Equip, Magic}) {
    if (has_item(subtypes_of(pool), kind)) return get_item(pool, level, kind);
  }
  return nullptr;
}

void Treasure::fill_container(Entity& container, int level) {
  require(container.name == "chest", "no treasure policy for a " + container.name);
  std::vector<EntityRef> gathered;
  for (const TreasureKind kind : shuffled(game_.random, chest_policy)) {
    // Only what the chest can hold leaves the pools; an item drawn beyond its space would be lost.
    if (length(gathered) >= ContainerSpace(container)) break;
    // Each entry of the policy has an even chance of being tried.
    if (d2.roll(game_.random) != 1) continue;
    if (EntityRef item = get_item(kind, level)) {
      game_.log.line("Got {} of level {}", name_of(kind), level);
      gathered.push_back(std::move(item));
    } else {
      game_.log.line("Can't get item {} of level {}", name_of(kind), level);
    }
  }
  for (const EntityRef& item : gathered) ContainerStow(container, item);
  if (ContainerHasOverlap(container)) game_.log.line("Filling treasure error! Two entities at the same location!");
}

std::vector<EntityRef> Treasure::remaining_items() {
  std::vector<EntityRef> items;
  for (const TreasurePool& pool : pools_) {
    for (const auto& [item, subtype, level] : pool) {
      // Unfiled items hold a pool level of 0, and writing that would wipe the level that a light
      // was given when stocked.
      if (!subtype.empty()) item->item->level = level;
      items.push_back(item);
    }
  }
  return items;
}

void Treasure::withdraw(const Entity& item) {
  for (TreasurePool& pool : pools_.values) {
    // Compares identity and not ident, since a pool can hold many copies of one item.
    std::erase_if(pool, [&](const PooledItem& pooled) { return pooled.item.get() == &item; });
  }
}

}  // namespace tarnwick
