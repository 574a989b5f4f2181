#pragma once

#include <map>
#include <vector>

#include "game/generators/forest/locks.h"
#include "game/treasure/treasure.h"
#include "util/enum_names.h"

namespace tarnwick {

/// What sort of thing is kept in a container. A container may be of several kinds.
enum class ContainerKind { Book, Clothes, Arms, Potion, Secret, Food, Other };
constexpr auto enum_names(ContainerKind) {
  return names("book", "clothes", "arms", "potion", "secret", "food", "other");
}

using ByContainerKind = std::map<ContainerKind, std::vector<EntityRef>>;

/// Shares what is left in the treasure pools among containers. Collect every building first, then share, then fill.
class TreasurePass {
 public:
  TreasurePass(Game& game, Locksmith& locksmith);

  /// Above ground, where shelves are few.
  bool books_in_chests = false;

  void collect_containers_for_dungeon(const Building& building);
  void calculate_treasure_per_container();
  /// The building must have been collected, and have its level.
  void generate_treasure_in_dungeon(const Building& building, double lock_rate);
  /// Before the sharing, each kind of container there gets one item.
  void generate_treasure_in_rect(Rect rect, int level);
  void log_unused() const;

 private:
  struct Hoard {
    ByContainerKind containers;
    int level = 0;
    bool treasure_room = false;
  };

  ByContainerKind containers_for_rect(Rect rect) const;
  void lock_containers(const Building& building, double lock_rate);
  void choose_treasure_rooms(const Building& building, bool locked);
  void lock_nearest_door(const Room& room, int level);
  void fill(const Hoard& hoard);
  void fill_kind(const Hoard& hoard, ContainerKind kind);
  /// False when every candidate is full.
  bool stow(const EntityRef& item, std::vector<EntityRef>& candidates);

  Game& game_;
  Locksmith& locksmith_;
  ByContainerKind items_;
  std::map<const Room*, Hoard> hoards_;
  EnumArray<ContainerKind, int> container_count_;
  EnumArray<ContainerKind, double> items_per_container_;
};

}  // namespace tarnwick
