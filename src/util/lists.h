#pragma once

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "util/error.h"
#include "util/random.h"

namespace tarnwick {

template <class List>
int length(const List& list) {
  return static_cast<int>(std::size(list));
}

template <class List, class Item>
bool has_item(const List& list, const Item& item) {
  return std::find(std::begin(list), std::end(list), item) != std::end(list);
}

/// Removes the first element equal to `item`, if there is one.
template <class T, class Item>
void remove_item(std::vector<T>& list, const Item& item) {
  const auto found = std::find(list.begin(), list.end(), item);
  if (found != list.end()) list.erase(found);
}

template <class List, class Test>
bool any_of(const List& list, Test test) {
  return std::any_of(std::begin(list), std::end(list), test);
}

template <class List, class Test>
bool all_of(const List& list, Test test) {
  return std::all_of(std::begin(list), std::end(list), test);
}

template <class List, class Test>
int count_where(const List& list, Test test) {
  return static_cast<int>(std::count_if(std::begin(list), std::end(list), test));
}

/// A pointer to the first element that passes, or null.
template <class List, class Test>
auto* first(List& list, Test test) {
  const auto found = std::find_if(std::begin(list), std::end(list), test);
  return found == std::end(list) ? nullptr : &*found;
}

/// Counted from 0.
template <class List, class Test>
std::optional<int> array_index_of(const List& list, Test test) {
  const auto found = std::find_if(std::begin(list), std::end(list), test);
  if (found == std::end(list)) return std::nullopt;
  return static_cast<int>(found - std::begin(list));
}

template <class T, class List>
void insert_table(std::vector<T>& list, const List& more) {
  list.insert(list.end(), std::begin(more), std::end(more));
}

template <class T>
std::vector<T> combined_arrays(std::vector<T> list, const std::vector<T>& more) {
  insert_table(list, more);
  return list;
}

template <class T>
std::optional<T> pop_at(std::vector<T>& list, int index) {
  if (index < 0 || index >= length(list)) return std::nullopt;
  T item = std::move(*(list.begin() + index));
  list.erase(list.begin() + index);
  return item;
}

template <class T>
std::optional<T> pop_front(std::vector<T>& list) {
  return pop_at(list, 0);
}

template <class T, class Test>
std::optional<T> pop_first_where(std::vector<T>& list, Test test) {
  return pop_at(list, array_index_of(list, test).value_or(-1));
}

/// Draws no number for a list of one element or none.
template <class T>
std::optional<T> pop_random(Random& random, std::vector<T>& list) {
  return pop_at(list, list.size() <= 1 ? 0 : random.roll(length(list)) - 1);
}

/// A copy of a random element. An empty list is an Error.
template <class List>
auto random_item(Random& random, const List& list) {
  require(std::size(list) > 0, "nothing to pick from");
  return *std::next(std::begin(list), random.roll(length(list)) - 1);
}

/// Moves the last element to the front.
template <class T>
void rotate(std::vector<T>& list) {
  if (!list.empty()) std::rotate(list.begin(), list.end() - 1, list.end());
}

/// Every pair of elements, the earlier one first.
template <class T>
std::vector<std::pair<T, T>> combo2(const std::vector<T>& list) {
  std::vector<std::pair<T, T>> pairs;
  for (auto a = list.begin(); a != list.end(); ++a) {
    for (auto b = a + 1; b != list.end(); ++b) pairs.emplace_back(*a, *b);
  }
  return pairs;
}

template <class List, class Test>
auto filtered(const List& list, Test test) {
  std::vector<std::decay_t<decltype(*std::begin(list))>> kept;
  for (const auto& item : list) {
    if (test(item)) kept.push_back(item);
  }
  return kept;
}

template <class List, class Function>
auto transformed_array(const List& list, Function function) {
  std::vector<std::decay_t<decltype(function(*std::begin(list)))>> results;
  for (const auto& item : list) results.push_back(function(item));
  return results;
}

/// The elements by their key; iterating the result gives the bins in ascending order.
template <class T, class KeyOf>
auto bin_by(const std::vector<T>& list, KeyOf key_of) {
  std::map<std::decay_t<decltype(key_of(list.front()))>, std::vector<T>> bins;
  for (const T& item : list) bins[key_of(item)].push_back(item);
  return bins;
}

/// Keeps the first of equal elements, in order.
template <class T>
std::vector<T> unique_array(const std::vector<T>& list) {
  std::vector<T> distinct;
  for (const T& item : list) {
    if (!has_item(distinct, item)) distinct.push_back(item);
  }
  return distinct;
}

/// Stable, so that ties fall the same way with every standard library.
template <class T, class Less = std::less<>>
std::vector<T> sorted(std::vector<T> list, Less less = {}) {
  std::stable_sort(list.begin(), list.end(), less);
  return list;
}

/// Sorts by a lot from 1 to 1000 drawn for each element.
template <class T>
void shuffle(Random& random, std::vector<T>& list) {
  if (list.size() < 2) return;
  std::vector<std::pair<int, std::size_t>> lots;
  for (std::size_t index = 0; index < list.size(); ++index) lots.emplace_back(random.roll(1000), index);
  std::sort(lots.begin(), lots.end());
  list = transformed_array(lots, [&](const auto& lot) { return std::move(list[lot.second]); });
}

template <class T>
std::vector<T> shuffled(Random& random, std::vector<T> list) {
  shuffle(random, list);
  return list;
}

}  // namespace tarnwick
