#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/view/color.h"
#include "util/geometry.h"

namespace tarnwick {

/// Pixels row by row without padding, so that `data()` is the RGBA byte buffer that backends and PNG files use.
class Image {
 public:
  Image() = default;
  explicit Image(Size size, Color fill = palette::clear);

  Size size() const { return size_; }
  int width() const { return size_.w; }
  int height() const { return size_.h; }
  Rect bounds() const { return {0, 0, size_.w, size_.h}; }
  bool empty() const { return pixels_.empty(); }

  /// Unchecked, like row().
  Color& operator[](Point p) { return row(p.y)[p.x]; }
  const Color& operator[](Point p) const { return row(p.y)[p.x]; }
  Color* row(int y) { return pixels_.data() + static_cast<std::ptrdiff_t>(y) * size_.w; }
  const Color* row(int y) const { return pixels_.data() + static_cast<std::ptrdiff_t>(y) * size_.w; }
  Color* data() { return pixels_.data(); }
  const Color* data() const { return pixels_.data(); }

  auto begin() { return pixels_.begin(); }
  auto end() { return pixels_.end(); }
  auto begin() const { return pixels_.begin(); }
  auto end() const { return pixels_.end(); }

  /// The smallest rectangle that holds every pixel that is not wholly transparent.
  Rect visible_bounds() const;
  /// What lies outside the image comes out transparent.
  Image cropped(Rect area) const;

  friend bool operator==(const Image&, const Image&) = default;

 private:
  Size size_;
  std::vector<Color> pixels_;
};

/// Both throw Error when the file cannot be read or written. Saving needs the folder to exist.
Image load_png(const std::string& path);
void save_png(const Image& image, const std::string& path);

}  // namespace tarnwick
