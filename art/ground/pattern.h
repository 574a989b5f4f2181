#pragma once

#include <functional>

#include "art/model/noise.h"
#include "art/model/tiling.h"
#include "host/view/image.h"
#include "util/random.h"

namespace tarnwick::art {

/// A place on the map, in cells. Whole numbers are the corners of cells.
struct MapSpot {
  double x = 0;
  double y = 0;
};

inline constexpr Size tile_size{112, 56};
/// A ground pattern spans this many tiles each way; what is laid out on the map must repeat after as many cells.
inline constexpr int ground_period = 4;
inline constexpr Size ground_size{tile_size.w * ground_period, tile_size.h* ground_period};

MapSpot on_map(Spot spot);

/// Darker below 1, brighter above.
Color lit(Color color, double brightness);

struct Texel {
  Color color;
  /// In pixels. Slopes catch the light that falls from the upper left.
  double height = 0;
};

/// A picture that repeats: whatever is painted over one edge comes in at the other.
class Pattern {
 public:
  Pattern(Size size, const std::function<Texel(Spot)>& surface);

  /// Calls `paint` at `count` random pixels, thinned out to the share that `density` gives there.
  void sprinkle(int count, const std::function<double(Spot)>& density, const std::function<void(Point)>& paint);
  void sprinkle(int count, const std::function<void(Point)>& paint);

  Color at(Point p) const { return image_[wrapped(p)]; }
  void dab(Point p, Color color, double opacity = 1);
  /// A few blades from one root, dark there and light at the tips.
  void tuft(Point root, Color color, int length);
  /// A small rounded thing lying on the ground, with its shadow.
  void lump(Point centre, Color color, double radius);

  Random& random() { return random_; }
  const Image& image() const { return image_; }

 private:
  Point wrapped(Point p) const;

  Image image_;
  Random random_;
};

}  // namespace tarnwick::art
