/*
 * Works out the tint of cells, corners and objects from light level, ambient light and
 * exploration, and eases what is shown towards it over several frames. The queries pass through
 * updated(), which takes its goal from target() and moves the cell's remembered look towards it by
 * pace_. begin_frame() has to come before the queries of a frame, since it allocates the memory
 * and sets the pace.
 */
#include "host/view/shading.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "host/light/light.h"
#include "host/map/map.h"

namespace tarnwick {
namespace {

/// Cells share their memory with those this far away. Should both be on the screen, they only fail to fade.
constexpr int memory_span = 128;
constexpr float fade_ms = 70;
constexpr float veiled_opacity = 0.42F;

/// By light level.
constexpr std::array<float, Light::max_level + 1> brightness{0.46F, 0.56F, 0.67F, 0.79F, 0.90F, 0.95F,
                                                             0.98F, 1,     1,     1,     1};
/// By ambient level: night, deep dusk, dusk, sunset, day.
constexpr std::array<Tint, 5> sky_colors{
    {{0.62F, 0.72F, 1}, {0.66F, 0.75F, 1}, {0.78F, 0.80F, 1}, {1, 0.86F, 0.86F}, {1, 1, 0.97F}}};
constexpr Tint flame_color{1, 0.84F, 0.60F};
constexpr Tint remembered_by_night{0.21F, 0.25F, 0.38F};
constexpr Tint remembered_by_day{0.36F, 0.42F, 0.50F};
constexpr Tint sneaking_shade{0.68F, 0.70F, 0.84F};
/// Gradients between tints within these bounds cannot stray outside 0 to 1 by rounding.
constexpr float darkest = 0.012F;
constexpr float brightest = 0.99F;

Tint mixed(Tint from, Tint to, float amount) { return from + (to - from) * std::clamp(amount, 0.0F, 1.0F); }
Tint dimmed(Tint tint, float factor) { return tint * Tint{factor, factor, factor}; }

Tint bounded(Tint tint) {
  const auto bound = [](float value) { return std::clamp(value, darkest, brightest); };
  return {bound(tint.r), bound(tint.g), bound(tint.b)};
}

float daylight(int ambient) { return std::min(1.0F, static_cast<float>(ambient) / (sky_colors.size() - 1)); }

// The flame's share grows with the lead of the level over the ambient light: level 2 at ambient 0
// gives 2 / 3.5 = 0.57, then brightness 0.67. At ambient 4 that share is cut to a quarter. A level
// below the ambient gives a negative share, which mixed() clamps to 0.
Tint lit_color(int level, int ambient) {
  constexpr float levels_to_full_flame = 3.5F;
  const Tint sky = sky_colors[std::min<std::size_t>(static_cast<std::size_t>(ambient), sky_colors.size() - 1)];
  const float flame = std::min(1.0F, static_cast<float>(level - ambient) / levels_to_full_flame);
  return dimmed(mixed(sky, flame_color, flame * (1 - 0.75F * daylight(ambient))),
                brightness[static_cast<std::size_t>(std::clamp(level, 0, Light::max_level))]);
}

/// 0 near the viewer. It grows towards the limit of sight, so that the limit is no hard ring.
float haze(Point cell, Point viewer) {
  constexpr double clear_distance = 6;
  const double far =
      std::clamp((Distance(cell, viewer) - clear_distance) / (Light::view_radius - clear_distance), 0.0, 1.0);
  return static_cast<float>(0.65 * far * far);
}

}  // namespace

Shading::Shading(const Map& map, const Light& light) : map_{map}, light_{light} {}

void Shading::begin_frame(std::int64_t now) {
  if (memory_.bounds().empty()) memory_ = Grid<Memory>{{memory_span, memory_span}};
  // Exponential, so that the fade does not depend on the frame rate: two frames of 35 ms leave the
  // same rest as one of 70 ms, about 37%. A clock that runs backwards gives a pace of 0.
  pace_ = 1 - std::exp(-static_cast<float>(std::max<std::int64_t>(0, now - now_)) / fade_ms);
  now_ = now;
  ++frame_;
  fading_ = false;
}

CellTints Shading::ground_tints(Point cell) {
  const auto at_corner = [&](Point offset) {
    const Corner shared = corner(cell + offset);
    return bounded(dimmed(shared.tint, shared.presence));
  };
  CellTints tints{{}, at_corner({0, 0}), at_corner({1, 0}), at_corner({1, 1}), at_corner({0, 1})};
  const Cell& own = this->cell(cell);
  const Tint around = (tints.top + tints.right + tints.bottom + tints.left) * 0.25F;
  tints.centre = bounded(mixed(around, dimmed(own.tint, own.presence), 0.35F));
  return tints;
}

Tint Shading::object_tint(Point cell) {
  const Tint around = (corner(cell + Point{0, 1}).tint + corner(cell + Point{1, 0}).tint) * 0.5F;
  return bounded(mixed(around, this->cell(cell).tint, 0.6F));
}

float Shading::veil(Point cell, bool hides_somebody) {
  Memory& memory = updated(cell);
  if (std::exchange(memory.veil_decided, true)) return memory.veil;
  const float goal = hides_somebody ? veiled_opacity : 1;
  // A cell that was not asked for in the frame before has nothing to fade from and starts at its
  // goal.
  if (!memory.continued) memory.veil = goal;
  approach(memory.veil, goal);
  return memory.veil;
}

Shading::Memory& Shading::updated(Point cell) {
  if (!map_.contains(cell)) return outside_;
  Memory& memory = memory_[{cell.x % memory_span, cell.y % memory_span}];
  if (memory.frame == frame_ && memory.cell == cell) return memory;
  // Must be worked out before the frame and cell below are overwritten. A slot last used by
  // another cell, or two frames ago, does not count as continued.
  memory.continued = memory.frame + 1 == frame_ && memory.cell == cell;
  memory.frame = frame_;
  memory.cell = cell;
  memory.veil_decided = false;

  const Cell goal = target(cell);
  Cell& shown = memory.shown;
  if (!memory.continued) shown = goal;
  // A cell that was dark takes its colour at once and fades in by presence alone, not through a
  // stale tint.
  if (shown.presence == 0) shown.tint = goal.tint;
  shown.in_sight = goal.in_sight;
  approach(shown.tint.r, goal.tint.r);
  approach(shown.tint.g, goal.tint.g);
  approach(shown.tint.b, goal.tint.b);
  approach(shown.presence, goal.presence);
  return memory;
}

Shading::Cell Shading::target(Point cell) const {
  if (!light_.enabled()) return {Tint{}, 1, true};
  const std::optional<int> level = light_.displayed_level(cell);
  if (!level && !light_.explored(cell)) return {};

  const int ambient = map_.environment(cell) == Environment::OpenAir ? std::max(0, light_.ambient()) : 0;
  const Tint remembered = mixed(remembered_by_night, remembered_by_day, daylight(ambient));
  // Without a view point the cell stands in for the viewer, at distance 0, and so gets no haze.
  const Tint tint = level
                        ? mixed(lit_color(*level, ambient), remembered, haze(cell, light_.view_point().value_or(cell)))
                        : remembered;
  return {light_.shaded ? tint * sneaking_shade : tint, 1, level.has_value()};
}

Shading::Corner Shading::corner(Point cell) {
  // The presences gather in sum.a, so dividing by it gives the mean colour weighted by presence,
  // to which unexplored cells lend nothing. With presences 1, 1, 0.5 and 0 the divisor is 2.5.
  Tint sum{0, 0, 0, 0};
  float least_presence = 1;
  for (const Point meeting : Rect{cell.x - 1, cell.y - 1, 2, 2}) {
    const Cell& shown = this->cell(meeting);
    sum = sum + shown.tint * shown.presence;
    // The void is never explored, yet the ground beside it must not stay dark.
    if (shown.presence < least_presence && map_.has_ground(meeting)) least_presence = shown.presence;
  }
  return {sum.a > 0 ? sum * (1 / sum.a) : sum, least_presence};
}

void Shading::approach(float& value, float goal) {
  constexpr float unnoticed = 0.01F;
  value += (goal - value) * pace_;
  // The steps shrink with the distance left, so without this snap fading() would stay true long
  // after the change can be seen.
  if (std::abs(goal - value) < unnoticed) {
    value = goal;
  } else {
    fading_ = true;
  }
}

}  // namespace tarnwick
