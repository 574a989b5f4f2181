#pragma once

#include <vector>

#include "host/search/field_of_view.h"
#include "util/geometry.h"

namespace tarnwick {

class Light;
class Map;

struct SeenCell {
  Point cell;
  int light = 0;

  friend bool operator==(const SeenCell&, const SeenCell&) = default;
};

/// Lines of sight, with the light level of each cell. Cells without ground are never answered.
class Sight {
 public:
  static constexpr int hidden_light = -3;

  Sight(const Map& map, const Light& light) : map_{map}, light_{light} {}

  /// The cells of field_of_view(), in its order.
  std::vector<SeenCell> visible(Point origin, double radius, SightTest test) const;
  /// The same under the light's opacity test.
  std::vector<SeenCell> visible(Point origin, double radius) const;

  /// Every cell within the radius, walls or not. Those that visible() leaves out come last, with hidden_light.
  std::vector<SeenCell> all_within(Point origin, double radius) const;

  /// The cells beyond `origin` along `step`, one of neighbour_steps, no farther than `length` as the crow flies. It
  /// ends on the first blocking cell.
  std::vector<SeenCell> beam(Point origin, Point step, double length, SightTest test) const;

 private:
  std::vector<SeenCell> lit(const std::vector<Point>& cells) const;

  const Map& map_;
  const Light& light_;
};

/// The cells alone, in the same order.
std::vector<Point> cells_of(const std::vector<SeenCell>& seen);

}  // namespace tarnwick
