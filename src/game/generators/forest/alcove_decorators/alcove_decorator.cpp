/*
 * Fills the alcoves of a forest with small features. decorate_alcoves shuffles both alcoves and
 * decorators, then offers each alcove a few decorators from a circling pool until one validates a
 * site there and builds on it. The pool holds pointers into the caller's vector, where the counts
 * of placements are kept, so that vector must not grow or shrink meanwhile.
 */
#include "game/generators/forest/alcove_decorators/alcove_decorator.h"

#include "game/base/cells.h"
#include "game/base/game.h"
#include "game/character/map_checks.h"
#include "game/generators/forest/ground.h"
#include "game/generators/forest/regions.h"
#include "host/growers/grid_operations.h"
#include "host/map/map.h"
#include "util/value.h"

namespace tarnwick {
namespace {

constexpr int tries_per_alcove = 4;

/// Hands the decorators out in a circle.
class DecoratorPool {
 public:
  DecoratorPool(const Log& log, std::vector<AlcoveDecorator*> decorators)
      : log_{log}, decorators_{std::move(decorators)} {
    log_.line("Choosing from {} decorators.", decorators_.size());
  }

  // With three decorators the position runs 1, 2, 3, 1. An empty pool answers null.
  AlcoveDecorator* next() {
    position_ = position_ < length(decorators_) ? position_ + 1 : 1;
    if (!decorators_.empty()) return *(decorators_.begin() + position_ - 1);
    log_.line("No decorator found at index {} of {}.", position_, decorators_.size());
    return nullptr;
  }

  // Takes out what the last next() handed out, so no other next() may come between. The position
  // steps back because the later ones move down: with the second of three removed it is 1, and
  // next() gives the former third.
  void remove_current() {
    const AlcoveDecorator* removed = *pop_at(decorators_, position_ - 1);
    log_.line("Removing decorator {} from pool.", removed->name);
    position_ = std::max(1, position_ - 1);
  }

 private:
  const Log& log_;
  std::vector<AlcoveDecorator*> decorators_;
  /// Counted from 1.
  int position_ = 0;
};

void log_placed(const Log& log, const Counts& counts) {
  Value table = Value::table();
  for (const auto& [name, count] : counts) table.set(name, count);
  log.line("Placed decorators: {}", Dump(table));
}

}  // namespace

std::optional<AlcoveSite> AlcoveDecorator::validate(const Forest& forest, const Region& region,
                                                    const GrownAlcove& alcove) const {
  // Sorted so that the first rect to pass every test is also the largest that does.
  const auto rects = largest_first(alcove.rects);
  const Rect* chosen = first(rects, [&](Rect rect) {
    return is_at_least(rect, required_rect) && forest.all_unclaimed(rect) &&
           (biomes.empty() || has_item(biomes, forest.biome_name(rect.origin()))) &&
           cells_where(rect, [&](Point cell) { return !forest.is_dry(cell); }).empty();
  });
  if (!chosen) return std::nullopt;
  const AlcoveSite site{
      &region, *chosen, {chosen->x, chosen->y, required_rect.w, required_rect.h}, level_for_region(forest, region)};
  // Asked last, as it needs the finished site. A refusal ends the matter for this alcove; its
  // smaller rects are not tried.
  if (accepts && !accepts(forest, site)) return std::nullopt;
  return site;
}

void clear_entities(Game& game, Rect rect, bool unpassable_only) {
  for (const Point cell : rect) {
    for (const EntityRef& entity : entities_at(game, cell)) {
      // Ends the work on this cell alone. Passability is tested again before each removal, so no
      // more goes than must.
      if (entity->layer() >= Layer::Creature || (unpassable_only && CheckPassable(game, cell))) break;
      game.map.remove(*entity);
    }
  }
}

std::vector<AlcoveSite> decorate_alcoves(Forest& forest, std::vector<AlcoveDecorator>& decorators) {
  const Log& log = forest.game.log;
  DecoratorPool pool{log, shuffled(forest.random, pointers_to(decorators))};
  const auto alcoves = shuffled(forest.random, alcoves_of(pointers_to(forest.regions)));
  log.line("Decorating {} alcoves.", alcoves.size());

  std::vector<AlcoveSite> sites;
  Counts counts;
  for (const auto& [region, alcove] : alcoves) {
    // The pool keeps its place between alcoves, so the next alcove starts with the decorator after
    // the last one tried.
    for (int tries = 0; tries < tries_per_alcove; ++tries) {
      AlcoveDecorator* decorator = pool.next();
      const auto site = decorator ? decorator->validate(forest, *region, *alcove) : std::nullopt;
      if (!site) continue;
      decorator->decorate_alcove(forest, *site);
      light_sources_in_rect(forest.game, site->rect, Lighting::All);
      sites.push_back(*site);
      ++counts[std::string{decorator->name}];
      // Counted before exhausted() is asked, so that this placement weighs against the limit.
      ++decorator->placed;
      if (decorator->exhausted()) pool.remove_current();
      break;
    }
  }
  log_placed(log, counts);
  return sites;
}

}  // namespace tarnwick
