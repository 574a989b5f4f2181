#pragma once

#include <string_view>
#include <vector>

#include "game/base/entity.h"
#include "util/lists.h"

namespace tarnwick {

// What the steps of the forest generator ask of the live map, and do to it.

/// A new piece of terrain or a new object. An unknown ident is an Error.
EntityRef make_scenery(Game& game, std::string_view ident);
EntityRef put_scenery(Game& game, std::string_view ident, Point cell);

bool is_vacant(const Game& game, Point cell);
/// Those without any entity, row by row.
std::vector<Point> vacant_cells(const Game& game, Rect rect);

/// The mean height of the cells along the outside of the four sides, to the nearest whole level.
double rect_level(const Game& game, Rect rect);
void flatten(Game& game, Rect rect, double level);

enum class Lighting { Some, All };
void light_sources_in_rect(Game& game, Rect rect, Lighting lighting = Lighting::Some);

inline int area_of(Rect rect) { return rect.area(); }
template <class Place>
int area_of(const Place& place) {
  return place.rect.area();
}

/// For rects, and whatever has a `rect`.
template <class Place>
std::vector<Place> largest_first(std::vector<Place> places) {
  return sorted(std::move(places), [](const Place& a, const Place& b) { return area_of(a) > area_of(b); });
}

inline bool is_at_least(Rect rect, Size least) { return rect.w >= least.w && rect.h >= least.h; }

template <class Element>
std::vector<Element*> pointers_to(std::vector<Element>& list) {
  std::vector<Element*> pointers;
  for (Element& element : list) pointers.push_back(&element);
  return pointers;
}

}  // namespace tarnwick
