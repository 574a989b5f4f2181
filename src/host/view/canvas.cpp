#include "host/view/canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/view/blit.h"
#include "host/view/font.h"
#include "host/view/picture.h"
#include "host/view/sprites.h"
#include "util/error.h"

namespace tarnwick {
namespace {

/// A rectangle of pixels with round corners.
struct RoundedBox {
  Rect rect;
  double radius;

  double corner() const { return std::min({radius, rect.w / 2.0, rect.h / 2.0}); }
  /// How far the centre of a pixel in that column lies beyond the straight part of the top and bottom edges.
  double across(int x, double corner) const {
    return std::abs(x + 0.5 - rect.x - rect.w / 2.0) - (rect.w / 2.0 - corner);
  }
  /// How far the centre of a pixel in that row lies beyond the straight part of the sides.
  double down(int y, double corner) const {
    return std::abs(y + 0.5 - rect.y - rect.h / 2.0) - (rect.h / 2.0 - corner);
  }

  /// How far inside the box the centre of the pixel lies. Negative outside.
  double depth(Point pixel) const {
    const double corner = this->corner();
    const double x = across(pixel.x, corner);
    const double y = down(pixel.y, corner);
    return corner - (x > 0 && y > 0 ? std::sqrt(x * x + y * y) : std::max(x, y));
  }

  /// Whether, in that row, the depth of every pixel whose column lies at least `least_across` across is that of
  /// the column alone, the same as in any other such row.
  bool level(int y, double least_across) const {
    const double beyond = down(y, corner());
    return beyond <= 0 && beyond <= least_across;
  }
};

/// For colours that hang on the depth alone.
int unvarying(int) { return 0; }

double coverage(double depth) { return std::clamp(depth + 0.5, 0.0, 1.0); }

/// Paints a box that is its own mirror image, and whose rows are even except within `margin` of their ends. A
/// pixel's colour comes from its depth and from what `row_key` answers for its row. The level rows share their
/// depths, so a level row with the key of the level row before it has the same colours, which are not worked out
/// again. Nothing is painted in `hidden`, which is to be painted over with opaque colours.
template <class RowKey, class ColorOf>
void paint_rows(const Surface& surface, const RoundedBox& box, int margin, RowKey row_key, ColorOf color_of,
                Rect hidden = {}) {
  const Rect area = box.rect;
  margin = std::min(margin, area.w / 2);
  const Rect shown = overlap(area, surface.clip());
  if (shown.empty()) return;
  // Both ends of a row, the right one mirroring the left, and the even part between them.
  std::vector<Color> end_colors(static_cast<std::size_t>(margin));
  Paints left;
  Paints right;
  Color middle;
  // The depths of a level row, from its left end to the first column of its even part.
  std::vector<double> level_depths;
  double least_across = box.across(area.x + margin, box.corner());
  for (int x = 0; x < margin; ++x) least_across = std::min(least_across, box.across(area.x + x, box.corner()));
  bool known = false;
  decltype(row_key(0)) known_key{};
  for (int y = shown.y; y < shown.bottom(); ++y) {
    const bool level = box.level(y, least_across);
    const auto key = row_key(y);
    if (!known || !level || !(key == known_key)) {
      if (level && level_depths.empty()) {
        for (int x = 0; x <= margin; ++x) level_depths.push_back(box.depth({area.x + x, y}));
      }
      const auto depth = [&](int x) {
        return level ? level_depths[static_cast<std::size_t>(x)] : box.depth({area.x + x, y});
      };
      for (int x = 0; x < margin; ++x) end_colors[static_cast<std::size_t>(x)] = color_of(key, depth(x));
      left.assign(end_colors);
      right.assign_mirrored(left);
      middle = color_of(key, depth(margin));
      known = level;
      known_key = key;
    }
    surface.fill_row({area.x, y}, left);
    surface.fill_row({area.right() - margin, y}, right);
    const int begin = area.x + margin;
    const int end = area.right() - margin;
    if (y >= hidden.y && y < hidden.bottom() && !hidden.empty()) {
      surface.fill({begin, y, std::min(end, hidden.x) - begin, 1}, middle);
      const int after = std::max(begin, hidden.right());
      surface.fill({after, y, end - after, 1}, middle);
    } else {
      surface.fill({begin, y, end - begin, 1}, middle);
    }
  }
}

void draw_sprite(const Canvas& canvas, SpriteId sprite, Spot at, Anchor anchor, const SpriteStyle& style) {
  const double scale = canvas.scale() * style.size;
  const Point pixel = canvas.to_pixels(at);
  const auto opacity = static_cast<float>(std::clamp(style.opacity, 0.0, 1.0));
  if (style.outline) {
    canvas.surface().blit(canvas.sprites().outline(sprite, scale, anchor), pixel, tint_of(*style.outline) * opacity);
  }
  canvas.surface().blit(canvas.sprites().picture(sprite, scale, anchor), pixel, tint_of(style.tint) * opacity);
}

Anchor centre_of(const Sprites& sprites, SpriteId sprite) {
  return sprites.stands(sprite) ? Anchor::VisibleCentre : Anchor::Centre;
}

Spot middle(Rect rect) { return {rect.x + rect.w / 2.0, rect.y + rect.h / 2.0}; }

}  // namespace

Canvas::Canvas(Image& target, double scale, Sprites& sprites, Font& font)
    : target_{&target}, sprites_{&sprites}, font_{&font}, scale_{scale}, clip_{target.bounds()} {}

Canvas Canvas::moved(Point offset) const {
  Canvas canvas = *this;
  canvas.offset_ = offset_ + offset;
  return canvas;
}

Canvas Canvas::clipped(Rect area) const {
  Canvas canvas = *this;
  canvas.clip_ = overlap(clip_, to_pixels(area));
  return canvas;
}

Canvas Canvas::clipped_to_pixels(Rect pixels) const {
  Canvas canvas = *this;
  canvas.clip_ = overlap(clip_, pixels);
  return canvas;
}

Canvas Canvas::recording_into(Recording& recording) const {
  Canvas canvas = *this;
  canvas.recording_ = &recording;
  return canvas;
}

void Canvas::fill(Rect rect, Color color) const { surface().fill(to_pixels(rect), color); }

void Canvas::fill_rounded(Rect rect, double radius, Color top, Color bottom) const {
  const RoundedBox box{to_pixels(rect), radius * scale_};
  paint_rows(
      surface(), box, ceil_int(box.radius),
      [&](int y) { return mix(top, bottom, (y - box.rect.y + 0.5) / box.rect.h); },
      [](Color shade, double depth) { return shade.faded(coverage(depth)); });
}

void Canvas::outline(Rect rect, Color color, double radius, double thickness) const {
  const RoundedBox box{to_pixels(rect), radius * scale_};
  const int width = std::max(1, round_int(thickness * scale_));
  paint_rows(surface(), box, std::max(ceil_int(box.radius), width), unvarying,
             [&](int, double depth) { return color.faded(coverage(depth) - coverage(depth - width)); });
}

void Canvas::shadow(Rect rect, double spread, Color color, std::optional<double> covered) const {
  const int reach = std::max(1, round_int(spread * scale_));
  const RoundedBox box{RectInset(to_pixels(rect), -reach, -reach), 1.5 * reach};
  // The cover paints every pixel at least its corners' reach inside its edges with an opaque colour.
  Rect hidden;
  if (covered) {
    const int corner = ceil_int(*covered * scale_);
    hidden = RectInset(to_pixels(rect), corner, corner);
  }
  paint_rows(
      surface(), box, ceil_int(box.radius), unvarying,
      [&](int, double depth) {
        const double nearness = std::clamp(depth / reach, 0.0, 1.0);
        return color.faded(nearness * nearness);
      },
      hidden);
}

void Canvas::text_at(Spot top_left, std::string_view line, const TextStyle& style) const {
  const Surface target = surface();
  const auto write = [&](const Picture& (Font::*shape)(char32_t, double), Color color) {
    Spot pen = top_left;
    for (std::string_view rest = line; !rest.empty(); pen.x += character_size.w * style.size) {
      target.blit((font_->*shape)(take_character(rest), scale_ * style.size), to_pixels(pen), tint_of(color));
    }
  };
  if (style.halo) write(&Font::halo, *style.halo);
  write(&Font::glyph, style.color);
}

void Canvas::sprite(SpriteId sprite, Point top_left, const SpriteStyle& style) const {
  draw_sprite(*this, sprite, to_spot(top_left), Anchor::TopLeft, style);
}

void Canvas::sprite_centered(SpriteId sprite, Point centre, const SpriteStyle& style) const {
  draw_sprite(*this, sprite, to_spot(centre), centre_of(*sprites_, sprite), style);
}

void Canvas::sprite_fitted(SpriteId sprite, Rect box, const SpriteStyle& style) const {
  const Size size = sprites_->stands(sprite) ? sprites_->visible_size(sprite) : sprites_->size(sprite);
  if (size.w == 0 || size.h == 0) return;
  SpriteStyle fitted = style;
  fitted.size = std::min({style.size, 1.0 * box.w / size.w, 1.0 * box.h / size.h});
  draw_sprite(*this, sprite, middle(box), centre_of(*sprites_, sprite), fitted);
}

void Canvas::sprite_covering(SpriteId sprite, Rect box) const {
  const Size size = sprites_->size(sprite);
  if (size.w == 0 || size.h == 0) return;
  // A unit to spare on each side keeps the picture's soft edge out of the box.
  const double factor = std::max((box.w + 2.0) / size.w, (box.h + 2.0) / size.h);
  draw_sprite(clipped(box), sprite, middle(box), Anchor::Centre, {.size = factor});
}

void Canvas::tile(SpriteId sprite, Rect rect) const {
  if (recording_) fail("a pattern cannot be recorded");
  const Image& pattern = sprites_->pattern(sprite, scale_);
  if (pattern[{0, 0}].a == 0) return;
  const Rect whole = to_pixels(rect);
  const Rect area = overlap(whole, clip_);
  for (int y = area.y; y < area.bottom(); ++y) {
    const Color* source = pattern.row((y - whole.y) % pattern.height());
    for (int x = area.x; x < area.right();) {
      const int column = (x - whole.x) % pattern.width();
      const int count = std::min(pattern.width() - column, area.right() - x);
      std::copy_n(source + column, count, target_->row(y) + x);
      x += count;
    }
  }
}

Surface Canvas::surface() const { return {*target_, clip_, recording_}; }

Point Canvas::to_pixels(Spot point) const { return rounded((point + to_spot(offset_)) * scale_); }

Rect Canvas::to_pixels(Rect rect) const {
  const Point low = to_pixels(to_spot(rect.origin()));
  const Point high = to_pixels(to_spot({rect.right(), rect.bottom()}));
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace tarnwick
