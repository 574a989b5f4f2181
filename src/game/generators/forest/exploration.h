#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <unordered_set>
#include <vector>

#include "game/base/entity.h"
#include "util/grid.h"

namespace tarnwick {

enum class Locks { Ignored, NeedKeys };

/// Everywhere that a party can get to in the live map, if it finds every secret and wins every fight.
class Exploration {
 public:
  /// Goes on until nothing more can be reached, or until `enough` says so.
  Exploration(const Game& game, const std::vector<Point>& starts, Locks locks,
              const std::function<bool(const Exploration&)>& enough = {});
  /// Only where `known` has not been: what lies behind a door of it.
  Exploration(const Game& game, const std::vector<Point>& starts, Locks locks, const Exploration& known);

  bool reached(Point cell) const { return (reached_.value_or(cell, 0) & reached_mark) != 0; }
  /// A staircase that it took, or a container that it looked into.
  bool came_to(const Entity& entity) const { return used_.contains(&entity); }
  /// The doors and chests that it came to and found no key for.
  const std::vector<const Entity*>& unopened() const { return unopened_; }
  /// Those that it looked into, in the order that it came to them.
  const std::vector<const Entity*>& containers() const { return containers_; }

 private:
  static constexpr std::uint8_t reached_mark = 1;
  static constexpr std::uint8_t looked_mark = 2;
  static constexpr std::uint8_t walled_mark = 4;

  void explore(const std::vector<Point>& starts, const std::function<bool(const Exploration&)>& enough = {});
  void arrive(Point cell);
  void look_around(Point cell);
  void look_at(Point cell);
  bool can_step(Point from, Point to);
  bool is_barred(const Entity& entity) const;
  /// Takes the stairs, or the keys out of a container.
  void use(const Entity& entity);
  void open_what_the_keys_fit();

  const Game& game_;
  Locks locks_;
  const Exploration* known_ = nullptr;
  Entity walker_;
  Grid<std::uint8_t> reached_;
  std::vector<Point> frontier_;
  std::set<int> keycodes_;
  std::vector<const Entity*> unopened_;
  std::unordered_set<const Entity*> used_;
  std::vector<const Entity*> containers_;
};

}  // namespace tarnwick
