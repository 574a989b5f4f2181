/*
 * Keeps items in a container on a grid of cells, with stacks of one name merged into one entry.
 * ContainerStow checks for room, picks a cell and hands over to ContainerInsert, which checks
 * nothing. The inventory list and the item's holder must agree, so adding and removing change
 * both, and an item has to leave its old holder before it goes into another container.
 */
#include "game/character/containers.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "util/lists.h"

namespace tarnwick {
namespace {

// Cells count from (1, 1), not from (0, 0).
Rect grid_cells(Size space) { return {1, 1, space.w, space.h}; }

}  // namespace

int ContainerCapacity(const Entity& container) { return grid_cells(container.container->space).area(); }

int ContainerSpace(const Entity& container) {
  return ContainerCapacity(container) - length(container.container->inventory);
}

bool ContainerIsFreeSpot(const Entity& container, Point cell) {
  return !any_of(container.container->inventory, [&](const EntityRef& held) { return held->cell() == cell; });
}

std::optional<Point> ContainerFreeSpot(const Entity& container) {
  for (const Point cell : grid_cells(container.container->space)) {
    if (ContainerIsFreeSpot(container, cell)) return cell;
  }
  return std::nullopt;
}

bool ContainerHasOverlap(const Entity& container) {
  const auto& inventory = container.container->inventory;
  for (auto held = inventory.begin(); held != inventory.end(); ++held) {
    if (std::any_of(std::next(held), inventory.end(),
                    [&](const EntityRef& other) { return other->cell() == (*held)->cell(); }))
      return true;
  }
  return false;
}

EntityRef matching_stack(const Entity& container, const Entity& item) {
  if (!item.item.view().stack) return nullptr;
  const EntityRef* found = first(container.container->inventory, [&](const EntityRef& held) {
    // Leaving out the item itself keeps a held stack from being added to itself and doubled.
    return held.get() != &item && held->item.view().stack && held->name == item.name;
  });
  return found ? *found : nullptr;
}

void ContainerInsert(Entity& container, const EntityRef& item) {
  // On a merge, 3 added to a pile of 5 makes the pile 8, while the item passed in gets no holder
  // and stays off the list.
  if (const EntityRef pile = matching_stack(container, *item)) {
    *pile->item->stack += *item->item->stack;
  } else {
    container.container->inventory.push_back(item);
    item->item.ensure().holder = container.ref();
  }
  container.changed();
}

bool ContainerStow(Entity& container, const EntityRef& item) {
  if (!matching_stack(container, *item)) {
    const auto cell = ContainerFreeSpot(container);
    // Space counts items, not cells: with two cells and two items on one of them, a cell is free
    // but no space is left.
    if (!cell || ContainerSpace(container) <= 0) return false;
    item->set_cell(*cell);
  }
  ContainerInsert(container, item);
  return true;
}

void ContainerRemove(Entity& container, Entity& item) {
  const auto is_item = [&](const EntityRef& held) { return held.get() == &item; };
  if (const auto removed = pop_first_where(container.container->inventory, is_item)) {
    item.item.ensure().holder.reset();
    container.changed();
  }
}

// Sets cells and nothing else; the caller sees to the list and the holders.
void ContainerOrder(const std::vector<EntityRef>& items, Size space) {
  const Rect grid = grid_cells(space);
  if (grid.empty()) fail(fmt::format("Invalid container size of ({}x{})", space.w, space.h));
  auto cell = grid.begin();
  for (const EntityRef& item : items) {
    require(cell != grid.end(), "more items than the container has cells");
    item->set_cell(*cell);
    ++cell;
  }
}

}  // namespace tarnwick
