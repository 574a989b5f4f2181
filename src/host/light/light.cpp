/*
 * Keeps light levels per cell and the player's view of them. Each lamp remembers the cast it was
 * last computed from and the cells it lit, so update() redoes just the lamps whose cast differs
 * and then shines again those whose light may have been wiped. Levels from sources are stored in
 * cells_, while ambient light and set levels are mixed in on reading. The view is a list of cells
 * mirrored by their in_view flags, and seeing a bright enough cell reveals it on the minimap.
 */
#include "host/light/light.h"

#include <algorithm>
#include <utility>

#include "host/map/map.h"
#include "host/map/minimap.h"
#include "util/lists.h"
#include "util/numbers.h"

namespace tarnwick {
namespace {

/// 1 at the rim, and 1 more for each cell towards the source.
std::uint8_t brightness(double intensity, double distance) {
  // Intensity 4.5 at distance 2.2 gives floor(3.3) = 3. Clamping comes before the cast, so that a
  // negative or large value cannot wrap.
  return static_cast<std::uint8_t>(std::clamp(floor_int(intensity + 1 - distance), 0, Light::max_level));
}

std::optional<Point> position_of(const LightSource& source) {
  if (!source.carrier) return source.cell;
  const auto entity = source.carrier->entity.lock();
  if (!entity || !entity->on_map()) return std::nullopt;
  return entity->cell() + source.carrier->offset;
}

/// As !overlap(a, b).empty(), which every update asks of every lamp and every change.
bool meet(Rect a, Rect b) {
  // The comparison is strict, so rectangles that merely share an edge do not meet: one ending at 5
  // and one starting at 5 have no cell in common.
  return std::max(a.x, b.x) < std::min(a.right(), b.right()) && std::max(a.y, b.y) < std::min(a.bottom(), b.bottom());
}

}  // namespace

// The entity must already be owned by a shared_ptr, or shared_from_this() throws. The carrier
// holds it weakly and does not keep it alive.
void LightSource::follow(MapEntity& entity, Point offset) { carrier = Carrier{entity.shared_from_this(), offset}; }

Rect Light::Cast::area() const { return square_around(cell, floor_int(intensity)); }

Light::Light(const Map& map, Minimap& minimap)
    : map_{map},
      minimap_{minimap},
      opacity_test_{[](Point) { return Passage::Clear; }},
      kept_opacity_{map},
      cells_{map.size()} {}

void Light::set_opacity_test(OpacityTest test) {
  opacity_test_ = std::move(test);
  // The kept answers came from the old test. Lamps already cast are not redone here; reset() does
  // that.
  kept_opacity_.forget();
}

std::vector<Point> Light::in_sight(Point origin, double radius) const {
  return field_of_view(map_, origin, radius, kept_opacity_, opacity_test_);
}

std::shared_ptr<LightSource> Light::add_source(Point cell, double intensity) {
  auto source = std::make_shared<LightSource>(LightSource{.cell = cell, .intensity = intensity});
  lamps_.push_back({.source = source});
  return source;
}

void Light::remove_all_sources() {
  // Only the links are cut. The entries stay so that the next update() can darken their cells
  // before dropping them.
  for (Lamp& lamp : lamps_) lamp.source.reset();
}

void Light::set_ambient(int level) {
  level = std::clamp(level, 0, max_level);
  // Ambient light is not stored in the cells, so nothing is recast, but cells in view may now be
  // bright enough to explore.
  if (std::exchange(ambient_, level) != level) explore_view();
}

void Light::update() {
  set_levels_.clear();
  std::vector<Rect> changed;
  for (Lamp& lamp : lamps_) {
    const std::optional<Cast> cast = cast_of(lamp);
    // The cast includes the map's revision around the source, so a change of the ground or an
    // entity there also counts as a difference.
    if (cast == lamp.cast) continue;
    // Both the old and the new area are noted: lamps near the old one may have lost light to
    // darken(), and the lamp itself must shine in the new one.
    if (lamp.cast) changed.push_back(lamp.cast->area());
    if (cast) changed.push_back(cast->area());
    darken(lamp);
    if (cast) recast(lamp, *cast);
  }
  // Must follow the loop above, which still has to darken the cells of lamps whose source is gone.
  std::erase_if(lamps_, [](const Lamp& lamp) { return lamp.source.expired(); });
  // Shining waits until all darkening is done, or a later lamp could wipe what an earlier one had
  // just given.
  for (const Lamp& lamp : lamps_) {
    if (!lamp.cast) continue;
    const Rect area = lamp.cast->area();
    if (any_of(changed, [area](Rect other) { return meet(area, other); })) shine(lamp);
  }
  update_view();
}

void Light::reset() {
  kept_opacity_.forget();
  // Darkening also drops the cast, so update() finds each lit source changed and casts it again.
  for (Lamp& lamp : lamps_) darken(lamp);
  update();
}

void Light::set_level(Point cell, int level) {
  if (!cells_.contains(cell)) return;
  set_levels_[cell] = std::clamp(level, 0, max_level);
  if (level >= least_visible_level) minimap_.reveal(cell);
  ++revision_;
}

void Light::set_view_point(Point cell) {
  view_point_ = cell;
  update_view();
}

void Light::forget_view() {
  // view_ is the only record of which cells are flagged, so the flags go before the list does.
  for (const Point cell : view_) cells_[cell].in_view = false;
  view_.clear();
  view_point_.reset();
  // Without this, setting the same view point again could pass for an unchanged view and leave it
  // empty.
  view_seen_.reset();
  ++revision_;
}

bool Light::player_can_see(Point cell, int least_level) const {
  if (!cells_.contains(cell)) return false;
  return !enabled_ || (cells_[cell].in_view && level_for_player(cell) >= least_level);
}

bool Light::explored(Point cell) const { return minimap_.explored(cell); }

std::optional<int> Light::displayed_level(Point cell) const {
  if (!cells_.contains(cell)) return std::nullopt;
  if (!enabled_) return max_level;
  if (!cells_[cell].in_view && !set_levels_.contains(cell)) return std::nullopt;
  return level_for_player(cell);
}

void Light::set_enabled(bool enabled) {
  enabled_ = enabled;
  ++revision_;
}

std::optional<Light::Cast> Light::cast_of(const Lamp& lamp) const {
  const auto source = lamp.source.lock();
  if (!source || !source->lit || source->intensity <= 0) return std::nullopt;
  const std::optional<Point> cell = position_of(*source);
  if (!cell) return std::nullopt;
  Cast cast{*cell, source->intensity, source->is_virtual};
  // Set last, because the area depends on the cell and intensity filled in above.
  cast.map_revision = map_.revision(cast.area());
  return cast;
}

// This also takes away what other lamps gave the same cells, so those must shine again.
void Light::darken(Lamp& lamp) {
  for (const LitCell& lit : lamp.cells) cells_[lit.cell].level = cells_[lit.cell].level_with_virtual = 0;
  lamp.cells.clear();
  lamp.cast.reset();
}

// Only lists the cells and their brightness; shine() writes them to the grid.
void Light::recast(Lamp& lamp, const Cast& cast) {
  lamp.cast = cast;
  for (const Point cell : in_sight(cast.cell, cast.intensity)) {
    lamp.cells.push_back({cell, brightness(cast.intensity, Distance(cast.cell, cell))});
  }
}

void Light::shine(const Lamp& lamp) {
  for (const LitCell& lit : lamp.cells) {
    Cell& cell = cells_[lit.cell];
    cell.level_with_virtual = std::max(cell.level_with_virtual, lit.level);
    // A virtual source raises just the level used for the player. Taking the maximum makes the
    // order of lamps irrelevant: 4 and 7 give 7 either way.
    if (!lamp.cast->is_virtual) cell.level = std::max(cell.level, lit.level);
  }
}

void Light::update_view() {
  if (view_point_) {
    // Every update asks for the view again, though it seldom moves or opens up.
    kept_opacity_.renew(square_around(*view_point_, ceil_int(view_radius)), opacity_test_);
    // Read after the renewal, so that a change it has just found leads to a new view.
    const std::pair seen_from{*view_point_, kept_opacity_.changes()};
    if (seen_from != view_seen_) {
      for (const Point cell : view_) cells_[cell].in_view = false;
      view_ = in_sight(*view_point_, view_radius);
      for (const Point cell : view_) cells_[cell].in_view = true;
      view_seen_ = seen_from;
    }
  }
  explore_view();
}

// Runs even when the view itself is unchanged, since light may have reached cells that were dark
// in it.
void Light::explore_view() {
  for (const Point cell : view_) {
    if (level_for_player(cell) >= least_visible_level) minimap_.reveal(cell);
  }
  ++revision_;
}

// A set level wins even over brighter light. Otherwise, with ambient 5 and 3 from sources, a cell
// has 5 in open air and 3 indoors.
int Light::combined_level(Point cell, int from_sources) const {
  if (const auto set = set_levels_.find(cell); set != set_levels_.end()) return set->second;
  return map_.environment(cell) == Environment::OpenAir ? std::max(ambient_, from_sources) : from_sources;
}

int Light::level_for_player(Point cell) const { return combined_level(cell, cells_[cell].level_with_virtual); }

}  // namespace tarnwick
