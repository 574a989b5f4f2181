#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "game/generators/forest/forest.h"

namespace tarnwick {

/// Where a decoration goes.
struct AlcoveSite {
  const Region* region;
  /// The whole of the alcove's rect that was chosen.
  Rect rect;
  /// The part at its top left corner that the decoration needs.
  Rect bounding_rect;
  int level;

  /// Where a single object stands.
  Point centre() const { return RectInset(rect, 1, 1).origin(); }
};

/// One kind of small feature: a well, a graveyard, a puddle.
struct AlcoveDecorator {
  std::string_view name;
  Size required_rect{5, 5};
  /// Empty for any.
  std::vector<Biome> biomes;
  /// A last look at a site that is otherwise fit.
  std::function<bool(const Forest&, const AlcoveSite&)> accepts;
  std::function<void(Forest&, const AlcoveSite&)> decorate_alcove;
  /// Once it has been placed this often, in all the worlds of this run together, a world gets no more than one.
  std::optional<int> limit;
  int placed = 0;

  /// The alcove's largest rect that is big enough, dry, unclaimed and in the right biome.
  std::optional<AlcoveSite> validate(const Forest& forest, const Region& region, const GrownAlcove& alcove) const;
  bool exhausted() const { return limit && placed >= *limit; }
};

/// Spares creatures. With `unpassable_only`, each cell loses entities from the lowest layer up until it can be entered.
void clear_entities(Game& game, Rect rect, bool unpassable_only = false);

/// Offers the decorators in turn to the alcoves of the forest, and answers where they were placed.
std::vector<AlcoveSite> decorate_alcoves(Forest& forest, std::vector<AlcoveDecorator>& decorators);

}  // namespace tarnwick
