#pragma once

#include <span>

#include "host/view/color.h"
#include "host/view/picture.h"
#include "util/geometry.h"

namespace tarnwick {

class Image;

/// Factors from 0 to 1 for the channels of a premultiplied pixel.
struct Tint {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  friend constexpr Tint operator+(Tint x, Tint y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend constexpr Tint operator-(Tint x, Tint y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend constexpr Tint operator*(Tint x, Tint y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  /// Also what makes a picture translucent.
  friend constexpr Tint operator*(Tint x, float factor) { return x * Tint{factor, factor, factor, factor}; }
};

/// Turns a white picture into one of that colour and opacity.
constexpr Tint tint_of(Color color) {
  return Tint{color.r / 255.F, color.g / 255.F, color.b / 255.F} * (color.a / 255.F);
}

/// A tint that changes evenly across a picture. On every pixel that is not transparent it must stay within 0 and 1.
struct Gradient {
  /// At the point that the picture is drawn at.
  Tint origin;
  Tint per_column{0, 0, 0, 0};
  Tint per_row{0, 0, 0, 0};
};

/// How a picture made at one scale is drawn at another. It is drawn on a shape of its own, that of the picture as it
/// would be made at the new scale, so that pictures which meet still meet.
struct Stretch {
  /// The scales, as whole numbers.
  int from;
  int to;
  /// Seen from the point that the picture is drawn at.
  Rect shape;
  /// The columns of each row of the shape.
  std::span<const Picture::Row> rows;
};

/// An opaque image, and the part of it that may be drawn on.
class Surface {
 public:
  Surface(Image& image, Rect clip);

  Rect clip() const { return clip_; }
  Surface clipped(Rect area) const { return {*image_, overlap(clip_, area)}; }

  void fill(Rect area, Color color) const;
  void blit(const Picture& picture, Point at, Tint tint = {}) const { blit(picture, at, Gradient{tint}); }
  void blit(const Picture& picture, Point at, const Gradient& gradient) const;
  /// Each pixel is the nearest one of the picture in the nearest of its rows, which makes it fast and rough.
  void blit(const Picture& picture, Point at, const Gradient& gradient, const Stretch& stretch) const;

 private:
  Image* image_;
  Rect clip_;
};

}  // namespace tarnwick
