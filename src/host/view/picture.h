#pragma once

#include <vector>

#include "host/view/image.h"
#include "host/view/spot.h"
#include "util/geometry.h"

namespace tarnwick {

/// An image made ready for drawing: premultiplied by its alpha and without transparent margins.
class Picture {
 public:
  /// The columns of a row that hold anything.
  struct Row {
    int begin = 0;
    int end = 0;
  };

  Picture() = default;
  /// `corner` is where the image's top left pixel lies, seen from the point that the picture is drawn at.
  Picture(const Image& premultiplied, Point corner);
  /// Of an image that holds nothing outside the columns of its rows: it is taken as it is, untrimmed.
  Picture(Image premultiplied, Point corner, std::vector<Row> rows);

  const Image& pixels() const { return pixels_; }
  const Row& row(int y) const { return rows_[static_cast<std::size_t>(y)]; }
  /// What the pixels cover, seen from the point that the picture is drawn at.
  Rect bounds() const { return {corner_.x, corner_.y, pixels_.width(), pixels_.height()}; }

  /// Scaled about the point that it is drawn at, after moving it by `shift` of its own pixels.
  Picture scaled(double factor, Spot shift = {}) const;
  /// Scaled likewise, but each pixel is the nearest one: many times faster, and fit only to be seen briefly.
  Picture roughly_scaled(double factor) const;
  Picture greyed() const;
  /// A standing figure, fallen over on the ground that it stood on.
  Picture lying() const;
  /// A white line of that width around the pixels that are more opaque than `threshold`.
  Picture outline(double width, int threshold) const;
  /// What of this picture lies outside the pixels of `other` that are more opaque than `threshold`, both drawn at the
  /// same point: of an outline, the line alone, which leaves the figure that it goes round as it was.
  Picture outside(const Picture& other, int threshold) const;

 private:
  Image pixels_;
  Point corner_;
  std::vector<Row> rows_;
};

/// The shadow that a figure casts on the ground is never more opaque than this.
inline constexpr int shadow_alpha = 176;

Image premultiplied(Image image);
/// For opaque or premultiplied images. The edges wrap round, so that a repeating pattern stays seamless.
Image resized_pattern(const Image& pattern, Size size);

/// Resizes a repeating pattern as resized_pattern() does, a band of rows at a time, so that the bands of a large one
/// may be made on several threads at once. The pattern must outlive it.
class PatternResizer {
 public:
  PatternResizer(const Image& pattern, Size size);

  /// Rows `first` to `last`, into `out`, row after row.
  void rows(int first, int last, Color* out) const;

  /// A pixel of the pattern that a new one takes a share of.
  struct Tap {
    int source;
    float weight;
  };

 private:
  const Image& pattern_;
  std::vector<std::vector<Tap>> columns_;
  std::vector<std::vector<Tap>> rows_;
};

}  // namespace tarnwick
