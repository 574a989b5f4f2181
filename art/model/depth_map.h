#pragma once

#include <vector>

#include "art/model/shape.h"

namespace tarnwick::art {

/// A grid of parallel rays.
struct Lens {
  Vec3 right;
  Vec3 up;
  /// Towards the viewer.
  Vec3 back;
  Vec3 centre;
  /// The distance between neighbouring rays.
  double spacing = 0;
  int width = 0;
  int height = 0;

  /// The point on a ray that is `nearness` in front of the origin. Ray i passes through i + 0.5.
  Vec3 point(double column, double row, double nearness) const {
    return right * (dot(centre, right) + (column - width / 2.0) * spacing) +
           up * (dot(centre, up) - (row - height / 2.0) * spacing) + back * nearness;
  }
  double column(double rightwards) const { return (rightwards - dot(centre, right)) / spacing + width / 2.0; }
  double row(double upwards) const { return height / 2.0 - (upwards - dot(centre, up)) / spacing; }
};

/// What each ray of a lens meets first.
class DepthMap {
 public:
  struct Hit {
    double nearness = -1e9;
    const Shape* shape = nullptr;
  };

  /// The shapes must outlive the map.
  DepthMap(const Lens& lens, const std::vector<const Shape*>& shapes);

  const Lens& lens() const { return lens_; }
  /// Rays outside the lens meet nothing.
  Hit at(int column, int row) const {
    if (column < 0 || row < 0 || column >= lens_.width || row >= lens_.height) return {};
    return hits_[row * lens_.width + column];
  }

 private:
  void trace(const Shape& shape);
  void trace_tile(const Shape& shape, int left, int top, Extent depth);

  Lens lens_;
  std::vector<Hit> hits_;
};

}  // namespace tarnwick::art
