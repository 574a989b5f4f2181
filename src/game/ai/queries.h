#pragma once

#include <optional>
#include <vector>

#include "game/base/entity.h"
#include "host/search/sight.h"
#include "util/lists.h"

namespace tarnwick {

enum class Style;

/// The conscious creatures that it knows and is hostile to, the one it personally hates most first.
std::vector<EntityRef> enemies(Entity& asker);
/// The conscious creatures that it knows and personally likes, whatever its party thinks of theirs.
std::vector<EntityRef> allies(const Entity& asker);
std::vector<EntityRef> allies_of_type(const Entity& asker, Style mode);

/// The creatures that stand around the cell, by default the asker's own, and that hate it or that it hates.
/// The asker need not have an AI.
std::vector<EntityRef> adjacent_enemies(const Game& game, Entity& asker, std::optional<Point> cell = {});

bool sees_wounded(const Entity& creature);
std::vector<EntityRef> vulnerable_enemies(const std::vector<EntityRef>& targets);
/// By base hit points, however hurt; null when there are none.
EntityRef weakest_enemy(const std::vector<EntityRef>& targets);

bool is_next_to(Point a, Point b);
bool has_clear_line(const Game& game, Point from, Point to);
/// The cells in the asker's sight from which a shot could be tried at `target`, the least obstructed first.
std::vector<Point> sniper_vantages(const Game& game, const Entity& asker, Point target, double range);

/// The cells that the creature sees within its vision range, taken afresh and kept.
const std::vector<SeenCell>& update_fov(const Game& game, Entity& creature);
/// Whether the kept view was taken from where the creature stands.
bool is_fov_valid(const Entity& creature);
/// The kept view, taken afresh only when the creature has moved since.
const std::vector<SeenCell>& get_valid_fov(const Game& game, Entity& creature);

/// Lowest key first; equal keys keep their order.
template <class T, class Key>
std::vector<T> sorted_by(const std::vector<T>& list, Key key) {
  const auto keyed = transformed_array(list, [&](const T& item) { return std::pair{key(item), item}; });
  return transformed_array(sorted(keyed, [](const auto& a, const auto& b) { return a.first < b.first; }),
                           [](const auto& entry) { return entry.second; });
}

std::vector<EntityRef> nearest_first(const std::vector<EntityRef>& creatures, Point from);

/// The first action that `attempt` answers for an element of the list, or null.
template <class List, class Attempt>
ActionRef first_action(const List& list, Attempt attempt) {
  for (const auto& item : list) {
    if (ActionRef action = attempt(item)) return action;
  }
  return nullptr;
}

}  // namespace tarnwick
