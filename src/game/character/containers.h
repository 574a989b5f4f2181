#pragma once

#include <optional>
#include <vector>

#include "game/base/entity.h"

namespace tarnwick {

int ContainerCapacity(const Entity& container);
/// Free cells; a stack takes one.
int ContainerSpace(const Entity& container);
bool ContainerIsFreeSpot(const Entity& container, Point cell);
/// The first, row by row.
std::optional<Point> ContainerFreeSpot(const Entity& container);
/// Two held items on one cell: a fault of whoever put them there.
bool ContainerHasOverlap(const Entity& container);

/// The held stack that `item` would merge into, or null.
EntityRef matching_stack(const Entity& container, const Entity& item);

/// Merges into a stack of its name, or appends. The caller has checked for room and set the item's cell.
void ContainerInsert(Entity& container, const EntityRef& item);
/// As ContainerInsert, on the first free cell. False, and nothing changes, when it does not fit.
bool ContainerStow(Entity& container, const EntityRef& item);
void ContainerRemove(Entity& container, Entity& item);

/// Lays the items out row by row; more than fit is an Error.
void ContainerOrder(const std::vector<EntityRef>& items, Size space);

}  // namespace tarnwick
