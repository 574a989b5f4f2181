#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "host/view/color.h"
#include "host/view/picture.h"
#include "util/geometry.h"

namespace tarnwick {

class Image;

/// Blits go eight pixels at a time where the processor has the registers for it, and four elsewhere, to the same
/// pixels. Four may be asked for on any processor, to compare the two, but not while anything is being drawn. Returns
/// whether they go eight at a time now.
bool blit_eight_at_a_time(bool wanted);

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

/// A gradient for each quarter of a picture, which meet at the point that it is drawn at. The picture is drawn as
/// though each quarter were drawn on its own with its gradient, clipped to it, but at less cost.
struct Quarters {
  /// How far each quarter reaches across and up or down. Nothing is drawn beyond.
  Size reach;
  /// Top left, top right, bottom left, bottom right.
  std::array<Gradient, 4> gradients;
};

/// Colours for a run of pixels, made ready once to be blended on many rows.
class Paints {
 public:
  Paints() = default;
  explicit Paints(std::span<const Color> colors) { assign(colors); }

  void assign(std::span<const Color> colors);
  /// The same colours the other way round.
  void assign_mirrored(const Paints& other);
  int size() const { return static_cast<int>(colors_.size()); }

 private:
  friend class Surface;

  std::vector<Color> colors_;
  /// As blend() lays them over a pixel, premultiplied.
  std::vector<std::uint32_t> paints_;
  /// All ones where the colour is drawn at all.
  std::vector<std::uint32_t> drawn_;
};

class Recording;

/// An opaque image, and the part of it that may be drawn on. A surface that records keeps what is drawn on it to be
/// drawn later, band by band.
class Surface {
 public:
  Surface(Image& image, Rect clip, Recording* recording = nullptr);

  Rect clip() const { return clip_; }
  Surface clipped(Rect area) const { return {*image_, overlap(clip_, area), recording_}; }

  void fill(Rect area, Color color) const;
  /// Colours of their own for the pixels from `at` rightwards, each blended exactly as a fill of that one pixel.
  void fill_row(Point at, const Paints& paints) const;
  void blit(const Picture& picture, Point at, Tint tint = {}) const { blit(picture, at, Gradient{tint}); }
  void blit(const Picture& picture, Point at, const Gradient& gradient) const;
  /// Each pixel is the nearest one of the picture in the nearest of its rows, which makes it fast and rough.
  void blit(const Picture& picture, Point at, const Gradient& gradient, const Stretch& stretch) const;
  void blit(const Picture& picture, Point at, const Quarters& quarters) const;

 private:
  friend class Recording;

  /// Only the rows of `band` are drawn, each exactly as it would be were the whole drawn.
  Surface(Image& image, Rect clip, Rect band);

  /// The rows of `area`, seen from its top, that lie in the band.
  std::pair<int, int> rows_of(Rect area) const;

  Image* image_;
  Rect clip_;
  Recording* recording_ = nullptr;
  int band_top_;
  int band_bottom_;
};

/// What was drawn on a recording surface, in the order drawn. The pictures drawn must outlive it unchanged.
class Recording {
 public:
  void clear() {
    commands_.clear();
    quarters_.clear();
  }
  /// Draws everything recorded that touches the band, clipped to its rows. Bands may be drawn at the same time.
  void play(Image& image, Rect band) const;

 private:
  friend class Surface;

  enum class Kind : std::uint8_t { Fill, Blit, Stretched, InQuarters };
  struct Command {
    Kind kind;
    Rect clip;
    /// The rows touched.
    int top;
    int bottom;
    Rect area;
    Color color;
    const Picture* picture;
    Point at;
    Gradient gradient;
    Stretch stretch;
    /// Where a blit in quarters keeps its gradients, apart from the commands since they are large.
    std::size_t quarters;
  };

  std::vector<Command> commands_;
  std::vector<Quarters> quarters_;
};

}  // namespace tarnwick
