#pragma once

#include <functional>

#include "art/flat/path.h"
#include "art/model/material.h"
#include "host/view/image.h"

namespace tarnwick::art {

struct Ink {
  Rgb color = 0;
  double opacity = 1;
  /// The width in pixels over which an edge fades.
  double blur = 1;
};

/// A flat picture painted stroke over stroke, with smooth edges. It starts transparent.
class Sketch {
 public:
  /// The origin is in the middle.
  explicit Sketch(Size size);
  Sketch(Size size, Vec2 origin);

  void fill(const Path& outline, Ink ink);
  void line(const Path& path, double width, Ink ink);
  void disc(Vec2 centre, double radius, Ink ink);
  /// Strongest at the centre and gone at the radius.
  void glow(Vec2 centre, double radius, Rgb color, double opacity = 1);
  /// A line with a white-hot core and a haze round it.
  void ray(const Path& path, double width, Rgb color, double opacity = 1);
  /// A four-pointed glint.
  void spark(Vec2 centre, double radius, Rgb color, double opacity = 1);
  /// Covers every pixel with the ink that `shader` gives for it.
  void wash(const std::function<Ink(Vec2)>& shader);
  void paste(const Image& image, Vec2 centre = {}, double opacity = 1);

  Image image() const;

 private:
  /// Premultiplied, with channels from 0 to 255.
  struct Pixel {
    Vec3 color{};
    double alpha = 0;
  };

  /// Shades the pixels within `reach` of the box round `points`.
  void paint(const Path& points, double reach, const std::function<Ink(Vec2)>& shader);

  Size size_;
  Vec2 origin_;
  std::vector<Pixel> pixels_;
};

}  // namespace tarnwick::art
