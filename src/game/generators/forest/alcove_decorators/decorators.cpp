/*
 * Defines the kinds of small feature that alcoves can get. Each is an AlcoveDecorator value made
 * by a helper for one object, a template or a ruin, with its size, biomes and limit as data and
 * its building step as a callback. decorate_alcoves validates a site first and then calls that
 * step, so the callbacks take the site as fit. They mark the ground as a feature and clear what
 * stands in the way before they put anything down.
 */
#include "game/generators/forest/alcove_decorators/decorators.h"

#include "game/base/cells.h"
#include "game/base/game.h"
#include "game/character/map_checks.h"
#include "game/generators/forest/ground.h"
#include "game/generators/forest/plots.h"
#include "game/generators/forest/pools.h"
#include "game/generators/forest/regions.h"
#include "game/generators/templates/area_block.h"
#include "game/generators/templates/template_library.h"

namespace tarnwick {
namespace {

constexpr Size small{3, 3};
constexpr Size medium{5, 5};
constexpr Size large{7, 7};
constexpr int warp_stone_spacing = 20;
constexpr double ruins_rate = 0.35;

// Clearing has to come before the scenery is put, or it would remove the new object as well. The
// object is returned for callers that must set it up further, as black_stone does.
EntityRef put_object(Forest& forest, const AlcoveSite& site, std::string_view ident) {
  forest.mark_feature(site.bounding_rect);
  clear_entities(forest.game, site.bounding_rect);
  return put_scenery(forest.game, ident, site.centre());
}

// The lambda keeps a view of the ident, not a copy, so the text must outlive the decorator; string
// literals do.
AlcoveDecorator single_object(std::string_view name, std::string_view ident, std::optional<int> limit = {}) {
  const auto decorate = [ident](Forest& forest, const AlcoveSite& site) { put_object(forest, site, ident); };
  return {.name = name, .required_rect = small, .decorate_alcove = decorate, .limit = limit};
}

// An Error from loading is logged and becomes an empty answer, so one bad template costs a single
// decoration and not the whole forest.
std::optional<AreaBlock> load_decoration(Game& game, std::string_view name) {
  try {
    return load_template(game, fmt::format("{}decorators/{}.template", templates_folder(game), name));
  } catch (const Error& error) {
    game.log.line("{}", error.what());
    return std::nullopt;
  }
}

AlcoveDecorator from_template(std::string_view name, Size size, Pool templates, std::vector<Biome> biomes = {},
                              std::optional<int> limit = {}) {
  const auto decorate = [templates](Forest& forest, const AlcoveSite& site) {
    // The template is drawn anew for each site, so one decorator can give several looks.
    auto block = load_decoration(forest.game, random_item(forest.random, templates));
    // Leaves before anything is cleared or marked, so the alcove stays as it was.
    if (!block) return;
    // Things that can be walked over stay, and the template's entities come on top of them.
    clear_entities(forest.game, site.bounding_rect, true);
    block->apply_entities(forest.game, site.centre());
    forest.mark_feature(site.bounding_rect);
  };
  return {
      .name = name, .required_rect = size, .biomes = std::move(biomes), .decorate_alcove = decorate, .limit = limit};
}

// The whole rect is cleared, not just the bounding rect, because the building grows with the
// alcove and fills all but its rim.
void put_ruined_building(Forest& forest, const AlcoveSite& site) {
  forest.mark_feature(site.bounding_rect);
  clear_entities(forest.game, site.rect);
  const WallStyle walls{.ruins_rate = ruins_rate, .biome = biome_for_region(forest, *site.region)};
  put_building(forest, {.walls = walls}, RectInset(site.rect, 1, 1));
}

// Searches outward from the site and looks at the neighbours of each cell reached, so a stone is
// found even if the walk can't enter its own cell. It reads the live map, so stones put down
// earlier in the same run count too.
bool far_from_warp_stones(const Forest& forest, const AlcoveSite& site) {
  return !any_of(cells_in_range(forest.game, site.centre(), warp_stone_spacing), [&](const ReachedCell& reached) {
    return any_of(AdjacentSpaces(reached.cell, forest.map.bounds()), [&](Point cell) {
      const EntityRef object = entity_at(forest.game, cell, Layer::Object);
      return object && object->name == "warp stone";
    });
  });
}

}  // namespace

AlcoveDecorator black_stone(Rect zone) {
  const auto decorate = [zone](Forest& forest, const AlcoveSite& site) {
    const std::string_view ident = random_item(forest.random, names("menhirblack01", "menhirblack02"));
    // The zone is held by value in the callback, so each stone made by this decorator gets the
    // same one.
    put_object(forest, site, ident)->route.ensure().my_minimap_zone = zone;
  };
  return {.name = "black_stone", .required_rect = small, .accepts = far_from_warp_stones, .decorate_alcove = decorate};
}

// Every call gives a fresh list with all counts at zero. For the limits to hold across worlds, the
// caller has to keep one list and pass it each time.
std::vector<AlcoveDecorator> alcove_decorators() {
  const std::vector woods{Biome::Forest, Biome::DarkForest};
  return {
      black_stone(grown_overworld),
      from_template("boxes", medium, {"boxes01"}, {Biome::Cave}),
      single_object("campfire", "firepit"),
      from_template("deadtrees", medium, {"deadtrees01", "deadtrees02", "deadtrees03"}, woods),
      from_template("graveyard", large, {"graves01"}, woods, 1),
      single_object("jack-o-lantern", "jack_o_lantern"),
      single_object("obelisk", "obelisk01", 5),
      puddle(),
      {.name = "ruined_building", .required_rect = large, .decorate_alcove = put_ruined_building},
      from_template("ruins", medium, {"ruins01"}),
      from_template("stone_circle", large, {"stone_circle"}, {}, 1),
      single_object("well", "well"),
  };
}

}  // namespace tarnwick
