/*
 * Keeps a rectangle's values in one vector, row after row, and turns cells into positions in it.
 * Access by brackets trusts the caller to stay inside, while at throws an Error and value_or falls
 * back to a given value. Iterating visits the values in the same order as iterating bounds()
 * visits the cells.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "util/error.h"
#include "util/geometry.h"

namespace tarnwick {

/// A value for every cell of a rectangle at the origin.
template <class T>
class Grid {
  static_assert(!std::is_same_v<T, bool>, "use std::uint8_t: a vector of bool has no element references");

 public:
  Grid() = default;
  explicit Grid(Size size, const T& value = T{}) : size_{size}, cells_(cell_count(size), value) {}

  Size size() const { return size_; }
  Rect bounds() const { return {0, 0, size_.w, size_.h}; }
  bool contains(Point cell) const { return bounds().contains(cell); }

  /// Unchecked, for loops that already keep to bounds().
  T& operator[](Point cell) { return cells_[index(cell)]; }
  const T& operator[](Point cell) const { return cells_[index(cell)]; }

  T& at(Point cell) { return cells_[checked_index(cell)]; }
  const T& at(Point cell) const { return cells_[checked_index(cell)]; }
  T value_or(Point cell, T outside) const { return contains(cell) ? (*this)[cell] : outside; }

  void fill(const T& value) { std::fill(cells_.begin(), cells_.end(), value); }
  /// The part of `rect` outside the grid is ignored.
  void fill(Rect rect, const T& value) {
    // Cutting the rectangle down to the grid first is what makes the unchecked access valid here.
    for (const Point cell : overlap(rect, bounds())) (*this)[cell] = value;
  }

  auto begin() { return cells_.begin(); }
  auto end() { return cells_.end(); }
  auto begin() const { return cells_.begin(); }
  auto end() const { return cells_.end(); }

  // The size counts too, so a 2 by 3 grid differs from a 3 by 2 grid with the same values.
  friend bool operator==(const Grid&, const Grid&) = default;

 private:
  static std::size_t cell_count(Size size) {
    // Checked before the casts, which would turn a negative side into a huge count.
    require(size.w >= 0 && size.h >= 0, "a grid cannot have a negative size");
    return static_cast<std::size_t>(size.w) * static_cast<std::size_t>(size.h);
  }
  // In a grid 5 wide, cell (2, 3) is at 17.
  std::size_t index(Point cell) const { return static_cast<std::size_t>(cell.y * size_.w + cell.x); }
  std::size_t checked_index(Point cell) const {
    // The cell is tested, not the index: in a grid 5 wide, (5, 0) would otherwise pass for (0, 1).
    require(contains(cell), "cell outside the grid");
    return index(cell);
  }

  Size size_;
  std::vector<T> cells_;
};

}  // namespace tarnwick
