/*
 * Finds the nearest shape on each ray of a lens by marching through distance fields from the
 * viewer's side. The constructor sorts the shapes and traces them in turn; a trace covers the part
 * of the grid that the shape's extents span, tile by tile. A hit replaces the stored one only if
 * it is nearer, so the sorting serves speed and the result does not rely on it.
 */
#include "art/model/depth_map.h"

#include <optional>

namespace tarnwick::art {
namespace {

constexpr int tile_side = 4;
constexpr int most_steps = 96;

/// The nearness at which a ray first comes within `tolerance` of the shape. It keeps `clearance` from it on the way.
std::optional<double> march(const Shape& shape, Vec3 origin, Vec3 back, Extent depth, double clearance,
                            double tolerance) {
  double nearness = depth.high;
  for (int step = 0; step < most_steps; ++step) {
    if (nearness < depth.low) return std::nullopt;
    const double gap = shape.distance(origin + back * nearness) - clearance;
    if (gap < tolerance) return nearness - gap;
    // The step is the whole free gap, so shape.distance() must not overstate the distance, or a
    // ray could jump through a thin part.
    nearness -= gap;
  }
  // Out of steps, as can happen when a ray grazes a surface: the place reached counts as a hit.
  return nearness;
}

}  // namespace

DepthMap::DepthMap(const Lens& lens, const std::vector<const Shape*>& shapes)
    : lens_{lens}, hits_(static_cast<std::size_t>(lens.width) * lens.height) {
  // Near shapes go first, so that the rays of those behind them end early.
  std::vector<const Shape*> ordered = shapes;
  std::stable_sort(ordered.begin(), ordered.end(), [&](const Shape* a, const Shape* b) {
    return dot(a->bound_centre, lens.back) > dot(b->bound_centre, lens.back);
  });
  for (const Shape* shape : ordered) trace(*shape);
}

void DepthMap::trace(const Shape& shape) {
  const Extent across = shape.extent(lens_.right);
  const Extent upwards = shape.extent(lens_.up);
  const Extent depth = shape.extent(lens_.back);
  const int left = std::max(0, static_cast<int>(lens_.column(across.low)));
  const int top = std::max(0, static_cast<int>(lens_.row(upwards.high)));
  const double right = std::min<double>(lens_.width, lens_.column(across.high));
  const double bottom = std::min<double>(lens_.height, lens_.row(upwards.low));
  for (int row = top; row < bottom; row += tile_side) {
    for (int column = left; column < right; column += tile_side) trace_tile(shape, column, row, depth);
  }
}

void DepthMap::trace_tile(const Shape& shape, int left, int top, Extent depth) {
  const int right = std::min(left + tile_side, lens_.width);
  const int bottom = std::min(top + tile_side, lens_.height);

  // One thick ray crosses the empty space for the whole tile.
  const double tile_radius = lens_.spacing * tile_side * 0.55;
  const Vec3 middle = lens_.point(left + tile_side / 2.0, top + tile_side / 2.0, 0);
  // The outermost ray centres lie 1.5 * sqrt(2), about 2.12 spacings, from the middle, and the
  // thick ray's radius is 2.2. It therefore covers the tile's rays, and a miss rules out the whole
  // tile.
  const auto start = march(shape, middle, lens_.back, depth, tile_radius, lens_.spacing);
  if (!start) return;

  for (int row = top; row < bottom; ++row) {
    for (int column = left; column < right; ++column) {
      Hit& hit = hits_[row * lens_.width + column];
      // Begins where the thick ray stopped and ends at the hit already stored. If that hit is
      // nearer than the start, the range is empty and the march gives up at once.
      const Extent open{std::max(depth.low, hit.nearness), std::min(*start, depth.high)};
      const Vec3 origin = lens_.point(column + 0.5, row + 0.5, 0);
      const auto nearness = march(shape, origin, lens_.back, open, 0, lens_.spacing * 0.12);
      if (nearness && *nearness > hit.nearness) hit = {*nearness, &shape};
    }
  }
}

}  // namespace tarnwick::art
