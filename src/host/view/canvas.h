#pragma once

#include <optional>
#include <string_view>

#include "host/view/color.h"
#include "host/view/spot.h"
#include "host/view/sprite_id.h"
#include "util/geometry.h"

namespace tarnwick {

class Font;
class Image;
class Recording;
class Sprites;
class Surface;

struct TextStyle {
  Color color = palette::text;
  /// Times the ordinary size.
  double size = 1;
  /// A line round the letters, which keeps them legible over a picture.
  std::optional<Color> halo;
};

struct SpriteStyle {
  double opacity = 1;
  /// Times the picture's own size.
  double size = 1;
  /// Multiplies the picture's colours.
  Color tint = rgb(0xffffff);
  std::optional<Color> outline;
};

/// Draws on an opaque image, in interface units but at the image's own resolution. Every colour is blended by its
/// alpha. A canvas is a light handle: moved() and clipped() answer another one on the same image.
class Canvas {
 public:
  /// `scale` is in pixels to a unit.
  Canvas(Image& target, double scale, Sprites& sprites, Font& font);

  /// A canvas whose (0, 0) lies at `offset` of this one.
  Canvas moved(Point offset) const;
  /// A canvas that draws only inside `area`.
  Canvas clipped(Rect area) const;
  /// The same, for an area of the image's own pixels.
  Canvas clipped_to_pixels(Rect pixels) const;
  /// A canvas that keeps what is drawn on it in `recording`, to be drawn on the image later. Patterns cannot be
  /// recorded.
  Canvas recording_into(Recording& recording) const;

  void fill(Rect rect, Color color) const;
  void fill_rounded(Rect rect, double radius, Color color) const { fill_rounded(rect, radius, color, color); }
  /// Shaded from `top` to `bottom`.
  void fill_rounded(Rect rect, double radius, Color top, Color bottom) const;
  /// The line lies inside `rect`.
  void outline(Rect rect, Color color, double radius = 0, double thickness = 1) const;
  /// A soft shadow that reaches `spread` units beyond `rect`. When an opaque fill_rounded() of `rect` with the radius
  /// `covered` is to follow, the shadow is left out where that will hide it.
  void shadow(Rect rect, double spread, Color color, std::optional<double> covered = {}) const;

  /// One line, as it stands: line breaks and highlight marks are the caller's business.
  void text(Point top_left, std::string_view line, const TextStyle& style = {}) const {
    text_at(to_spot(top_left), line, style);
  }
  void text_at(Spot top_left, std::string_view line, const TextStyle& style) const;

  void sprite(SpriteId sprite, Point top_left, const SpriteStyle& style = {}) const;
  /// A figure or an object of the map is centred by its visible part, any other picture by its frame.
  void sprite_centered(SpriteId sprite, Point centre, const SpriteStyle& style = {}) const;
  /// Centred likewise, and made smaller if that is needed for it to fit.
  void sprite_fitted(SpriteId sprite, Rect box, const SpriteStyle& style = {}) const;
  /// Centred, and scaled so that it covers all of `box`; what sticks out is cut off.
  void sprite_covering(SpriteId sprite, Rect box) const;
  /// Repeats an opaque picture over `rect`.
  void tile(SpriteId sprite, Rect rect) const;

  /// For those who draw pixel by pixel.
  Surface surface() const;
  Sprites& sprites() const { return *sprites_; }
  Font& font() const { return *font_; }
  Image& image() const { return *target_; }
  double scale() const { return scale_; }
  Point to_pixels(Spot point) const;
  Rect to_pixels(Rect rect) const;

 private:
  Image* target_;
  Sprites* sprites_;
  Font* font_;
  double scale_;
  Point offset_;
  Rect clip_;
  Recording* recording_ = nullptr;
};

}  // namespace tarnwick
