/*
 * Opens the forest up between its settlements and then divides it into regions, working throughout
 * on one shared Woodland. Glades are placed clear of the settlements, ways then link both kinds of
 * site, and alcoves are budded off at a distance from the start location, so the settlements must
 * be founded first. The division into regions comes last, because it depends on all the digging
 * before it.
 */
#include "host/growers/forest/woodland.h"
#include "host/growers/shaping/alcoves.h"
#include "host/growers/shaping/marks.h"
#include "host/growers/shaping/regions.h"
#include "host/growers/shaping/shapes.h"
#include "host/growers/shaping/ways.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

/// So many patches of about one size. The large are placed first, while there is room for them.
struct Batch {
  int count;
  double radius;
};

constexpr Batch glade_batches[] = {{3, 15}, {8, 10}, {24, 6.5}};
constexpr Batch alcove_batches[] = {{14, 5.4}, {18, 4}, {22, 2.9}};
constexpr int glade_tries = 600;
constexpr int alcove_tries = 4000;
constexpr double woods_between_glades = 8;
// Grows with the alcove: one of radius 4 must have its centre at least 22 + 1.5 * 4 = 28 cells
// from the start location.
constexpr double safe_around_home = 22;

std::vector<Site> all_sites(const Woodland& wood) { return combined_arrays(wood.settlements, wood.glades); }

// Two glades of radius 10 need their centres 10 + 10 + 8 = 28 cells apart. Claimed ground may
// touch the outer part of a glade, but not the inner 60 percent of its radius.
bool has_room(const Woodland& wood, Site glade) {
  const auto is_apart = [&](const Site& other) {
    return Distance(glade.centre, other.centre) >= glade.radius + other.radius + woods_between_glades;
  };
  if (!all_of(wood.settlements, is_apart) || !all_of(wood.glades, is_apart)) return false;
  return wood.ground.is_untouched(glade.centre) &&
         all_of(disc(glade.centre, glade.radius * 0.6), [&](Point cell) { return !wood.ground.is_claimed(cell); });
}

/// The roughest ground of a glade stays wooded, which leaves copses in it and spurs along its edge.
void open_glade(Woodland& wood, Site glade) {
  constexpr double copse_roughness = 0.82;
  constexpr double open_middle = 4;
  Ground& ground = wood.ground;
  // Near the centre roughness is ignored. As has_room has found the centre itself untouched, the
  // clearing's heart can always be opened.
  const auto is_open = [&](Point cell) {
    return ground.is_untouched(cell) &&
           (ground.roughness[cell] < copse_roughness || Distance(cell, glade.centre) < open_middle);
  };
  ground.dig_clearing({glade.centre, blob(ground.random, glade.centre, glade.radius, is_open)});
  wood.glades.push_back(glade);
}

/// A glade as small as a grove would be taken for one, so it goes to its neighbours.
std::vector<GrownRegion> regions_without_scraps(Woodland& wood) {
  std::vector<Clearing>& clearings = wood.ground.clearings;
  const auto regions = divide_into_regions(wood.ground);
  // Region and clearing share an index, and walking backwards keeps that true for those still to
  // be visited when one is removed. Groves are told apart by their hearts, not by their size.
  for (int index = length(clearings) - 1; index >= 0; --index) {
    const bool is_grove = has_item(wood.groves, clearings[index].heart);
    if (!is_grove && length(regions[index].points) <= largest_grove) pop_at(clearings, index);
  }
  // Removing a clearing leaves its cells without a region of their own, so the ground is divided
  // again; otherwise the first division still holds.
  return clearings.size() == regions.size() ? regions : divide_into_regions(wood.ground);
}

}  // namespace

void open_glades(Woodland& wood) {
  Random& random = wood.ground.random;
  for (const Batch batch : glade_batches) {
    // Each batch counts from what is there already, so it does not make up for an earlier
    // shortfall: if 2 of the first 3 fit, the next batch aims for 2 + 8 = 10.
    const int wanted = length(wood.glades) + batch.count;
    for (int tries = 0; tries < glade_tries && length(wood.glades) < wanted; ++tries) {
      const Point centre = random_cell(random, grown_overworld);
      const Site glade{centre, batch.radius * random_between(random, 0.85, 1.15)};
      if (has_room(wood, glade)) open_glade(wood, glade);
    }
  }
}

void tread_ways(Woodland& wood) {
  constexpr double directness = 0.4;
  Ground& ground = wood.ground;
  const auto centres = transformed_array(all_sites(wood), [](const Site& site) { return site.centre; });
  for (const auto& [from, to] : links_between(centres, directness)) {
    const Way way = way_between(ground, centres[from], centres[to], digging_cost(ground));
    dig_way(ground, way, random_between(ground.random, 2, 3.2));
  }
}

void hollow_alcoves(Woodland& wood) {
  Ground& ground = wood.ground;
  for (const Batch batch : alcove_batches) {
    int hollowed = 0;
    for (int tries = 0; tries < alcove_tries && hollowed < batch.count; ++tries) {
      const Point centre = random_cell(ground.random, grown_overworld);
      // A centre too near home still uses up one of the tries, so the loop ends even when little
      // ground is left.
      if (Distance(centre, wood.grown.start_location) < safe_around_home + 1.5 * batch.radius) continue;
      if (bud_alcove(ground, centre, batch.radius)) ++hollowed;
    }
  }
}

void sow_regions(Woodland& wood) {
  wood.grown.regions = regions_without_scraps(wood);
  scatter_marks(wood.ground, wood.grown.regions,
                {{cells::ACCENT_BLOCKING, 0.02},
                 {cells::ACCENT_PASSABLE, 0.025},
                 {cells::FRUIT_BLOCKING, 0.004},
                 {cells::FRUIT_PASSABLE, 0.003},
                 {cells::MUSHROOM, 0.005}});
}

}  // namespace tarnwick
