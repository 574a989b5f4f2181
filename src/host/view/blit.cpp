#include "host/view/blit.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "host/view/image.h"
#include "host/view/picture.h"

namespace tarnwick {
namespace {

// Nearly all the time of a frame is spent here, so pixels go four at a time, in the compiler's portable vectors. A
// pixel is two 16-bit lanes: red and blue are their low bytes, green and alpha their high ones.
static_assert(std::endian::native == std::endian::little);
using Lanes = std::uint16_t __attribute__((vector_size(16)));
using Pixels = std::uint32_t __attribute__((vector_size(16)));
constexpr int batch = 4;

/// A tint for each of four pixels, in fixed point. Sums may wrap round on their way to a pixel that is drawn.
struct Factors {
  static constexpr int fraction_bits = 7;

  Lanes red_blue;
  Lanes green_alpha;

  Factors operator+(const Factors& other) const { return {red_blue + other.red_blue, green_alpha + other.green_alpha}; }
  Factors operator*(Lanes times) const { return {red_blue * times, green_alpha * times}; }
  Factors operator*(int times) const { return *this * (Lanes{} + static_cast<std::uint16_t>(times)); }
};

Factors factors_of(Tint tint) {
  const auto pair = [](float low, float high) {
    constexpr float one = 256 << Factors::fraction_bits;
    const auto fixed = [](float value) { return static_cast<std::uint32_t>(static_cast<int>(value * one)) & 0xffffU; };
    return reinterpret_cast<Lanes>(Pixels{} + (fixed(low) | fixed(high) << 16));
  };
  return {pair(tint.r, tint.b), pair(tint.g, tint.a)};
}

[[gnu::always_inline]] inline Lanes multiplied(Lanes pixels, Lanes red_blue, Lanes green_alpha) {
  return ((pixels & 0xff) * red_blue) >> 8 | (((pixels >> 8) * green_alpha) & 0xff00);
}

[[gnu::always_inline]] inline Lanes over(Lanes top, Lanes bottom) {
  const Pixels alpha = reinterpret_cast<Pixels>(top) >> 24;
  const auto cover = reinterpret_cast<Lanes>(alpha | alpha << 16);
  const Lanes rest = 256 - cover;
  return reinterpret_cast<Lanes>(reinterpret_cast<Pixels>(top + multiplied(bottom, rest, rest)) | 0xff000000U);
}

/// Whether every pixel is fully opaque, which hides what lies below it entirely.
[[gnu::always_inline]] inline bool hides(Lanes pixels) {
  const Pixels alpha = reinterpret_cast<Pixels>(pixels) | 0x00ffffffU;
  std::uint64_t halves[2];
  std::memcpy(halves, &alpha, sizeof halves);
  return (halves[0] & halves[1]) == ~std::uint64_t{0};
}

[[gnu::always_inline]] inline void blend(Color* target, const Color* source, int count, const Factors& tint) {
  const auto bytes = static_cast<std::size_t>(count) * sizeof(Color);
  Lanes top{};
  std::memcpy(&top, source, bytes);
  top = multiplied(top, tint.red_blue >> Factors::fraction_bits, tint.green_alpha >> Factors::fraction_bits);
  // Over an opaque pixel, the share of the one below rounds away to nothing: the result is the pixel itself.
  if (count == batch && hides(top)) {
    std::memcpy(static_cast<void*>(target), &top, bytes);
    return;
  }
  Lanes bottom{};
  std::memcpy(&bottom, target, bytes);
  bottom = over(top, bottom);
  std::memcpy(static_cast<void*>(target), &bottom, bytes);
}

/// Each byte over 255, as tint_of() divides it.
constexpr auto fractions = [] {
  std::array<float, 256> fractions{};
  for (int byte = 0; byte < 256; ++byte) fractions[static_cast<std::size_t>(byte)] = static_cast<float>(byte) / 255.F;
  return fractions;
}();

/// What fill() lays over a pixel for a colour: white tinted by it, or the colour itself where it is opaque.
std::uint32_t paint_of(Color color) {
  std::uint32_t paint;
  if (color.a == 255) {
    std::memcpy(&paint, &color, sizeof paint);
    return paint;
  }
  const Tint tinted = Tint{fractions[color.r], fractions[color.g], fractions[color.b]} * fractions[color.a];
  const Factors tint = factors_of(tinted);
  const Lanes top =
      multiplied(~Lanes{}, tint.red_blue >> Factors::fraction_bits, tint.green_alpha >> Factors::fraction_bits);
  return reinterpret_cast<Pixels>(top)[0];
}

/// Blends paints of their own over four of the image's pixels, or fewer at the end of a row. A pixel that is not
/// drawn stays as it was, as fill() leaves it for a transparent colour, even where the image is not opaque.
[[gnu::always_inline]] inline void blend_each(Color* target, const std::uint32_t* paints, const std::uint32_t* drawn,
                                              int count) {
  const auto bytes = static_cast<std::size_t>(count) * sizeof(Color);
  Pixels top{};
  Pixels mask{};
  Pixels below{};
  std::memcpy(&top, paints, bytes);
  std::memcpy(&mask, drawn, bytes);
  std::memcpy(&below, target, bytes);
  const Pixels blended = reinterpret_cast<Pixels>(over(reinterpret_cast<Lanes>(top), reinterpret_cast<Lanes>(below)));
  const Pixels result = (blended & mask) | (below & ~mask);
  std::memcpy(static_cast<void*>(target), &result, bytes);
}

}  // namespace

Surface::Surface(Image& image, Rect clip, Recording* recording)
    : image_{&image},
      clip_{overlap(clip, image.bounds())},
      recording_{recording},
      band_top_{std::numeric_limits<int>::min()},
      band_bottom_{std::numeric_limits<int>::max()} {}

Surface::Surface(Image& image, Rect clip, Rect band) : Surface{image, clip} {
  band_top_ = band.y;
  band_bottom_ = band.bottom();
}

std::pair<int, int> Surface::rows_of(Rect area) const {
  const int first = std::max(area.y, band_top_) - area.y;
  const int last = std::min(area.bottom(), band_bottom_) - area.y;
  return {first, std::max(first, last)};
}

void Surface::fill(Rect area, Color color) const {
  area = overlap(area, clip_);
  if (area.empty() || color.a == 0) return;
  if (recording_) {
    recording_->commands_.push_back({Recording::Kind::Fill, clip_, area.y, area.bottom(), area, color});
    return;
  }
  const auto [first, last] = rows_of(area);
  area = {area.x, area.y + first, area.w, last - first};
  const Color paint = color.a == 255 ? color : rgb(0xffffff);
  const Color source[batch] = {paint, paint, paint, paint};
  const Factors tint = factors_of(color.a == 255 ? Tint{} : tint_of(color));
  for (int y = area.y; y < area.bottom(); ++y) {
    Color* target = image_->row(y) + area.x;
    int left = area.w;
    if (color.a == 255) {
      for (; left >= batch; left -= batch, target += batch) std::memcpy(target, source, sizeof source);
    }
    for (; left >= batch; left -= batch, target += batch) blend(target, source, batch, tint);
    if (left > 0) blend(target, source, left, tint);
  }
}

void Surface::fill_row(Point at, const Paints& paints) const {
  if (recording_) {
    for (int x = 0; x < paints.size(); ++x) fill({at.x + x, at.y, 1, 1}, paints.colors_[static_cast<std::size_t>(x)]);
    return;
  }
  const Rect area = overlap({at.x, at.y, paints.size(), 1}, clip_);
  if (area.empty()) return;
  if (const auto [first, last] = rows_of(area); first == last) return;

  // Lanes blend pixel by pixel, so four pixels of different colours each come out as a lone fill makes them.
  const auto skipped = static_cast<std::size_t>(area.x - at.x);
  const std::uint32_t* source = paints.paints_.data() + skipped;
  const std::uint32_t* drawn = paints.drawn_.data() + skipped;
  Color* target = image_->row(area.y) + area.x;
  int left = area.w;
  for (; left >= batch; left -= batch, source += batch, drawn += batch, target += batch) {
    blend_each(target, source, drawn, batch);
  }
  if (left > 0) blend_each(target, source, drawn, left);
}

void Paints::assign(std::span<const Color> colors) {
  colors_.assign(colors.begin(), colors.end());
  paints_.resize(colors.size());
  drawn_.resize(colors.size());
  // The colours along a row change slowly, so the last one's paint is kept.
  Color last_color = palette::clear;
  std::uint32_t last_paint = 0;
  for (std::size_t index = 0; index < colors.size(); ++index) {
    const Color color = colors[index];
    if (color != last_color) {
      last_color = color;
      last_paint = paint_of(color);
    }
    paints_[index] = last_paint;
    drawn_[index] = color.a == 0 ? 0U : ~0U;
  }
}

void Paints::assign_mirrored(const Paints& other) {
  colors_.assign(other.colors_.rbegin(), other.colors_.rend());
  paints_.assign(other.paints_.rbegin(), other.paints_.rend());
  drawn_.assign(other.drawn_.rbegin(), other.drawn_.rend());
}

void Surface::blit(const Picture& picture, Point at, const Gradient& gradient) const {
  const Rect placed = picture.bounds().moved(at);
  const Rect area = overlap(placed, clip_);
  if (area.empty()) return;
  if (recording_) {
    recording_->commands_.push_back(
        {Recording::Kind::Blit, clip_, area.y, area.bottom(), {}, {}, &picture, at, gradient});
    return;
  }

  const Spot first = to_spot(area.origin() - at) + Spot{0.5, 0.5};
  const Factors per_column = factors_of(gradient.per_column);
  const Factors per_batch = per_column * batch;
  const Factors per_row = factors_of(gradient.per_row);
  Factors row_tint = factors_of(gradient.origin + gradient.per_column * static_cast<float>(first.x) +
                                gradient.per_row * static_cast<float>(first.y)) +
                     per_column * Lanes{0, 0, 1, 1, 2, 2, 3, 3};

  // A band starts part of the way down, where the sums have come to the same as they would row by row.
  const auto [first_row, last_row] = rows_of(area);
  row_tint = row_tint + per_row * first_row;
  const Point skipped = area.origin() - placed.origin();
  for (int y = first_row; y < last_row; ++y, row_tint = row_tint + per_row) {
    const Picture::Row& row = picture.row(skipped.y + y);
    int x = std::max(row.begin - skipped.x, 0);
    const int count = std::min(row.end - skipped.x, area.w) - x;
    if (count <= 0) continue;
    // Transparent pixels on either side make the run up to whole batches, wherever there is room for them.
    int left = std::min((count + batch - 1) / batch * batch, area.w);
    x = std::min(x, area.w - left);

    const Color* source = picture.pixels().row(skipped.y + y) + skipped.x + x;
    Color* target = image_->row(area.y + y) + area.x + x;
    Factors tint = row_tint + per_column * x;
    for (; left >= batch; left -= batch, source += batch, target += batch, tint = tint + per_batch) {
      blend(target, source, batch, tint);
    }
    if (left > 0) blend(target, source, left, tint);
  }
}

void Surface::blit(const Picture& picture, Point at, const Gradient& gradient, const Stretch& stretch) const {
  const Rect placed = stretch.shape.moved(at);
  const Rect area = overlap(placed, clip_);
  const Rect source = picture.bounds();
  if (area.empty() || source.empty()) return;
  if (recording_) {
    recording_->commands_.push_back(
        {Recording::Kind::Stretched, clip_, area.y, area.bottom(), {}, {}, &picture, at, gradient, stretch});
    return;
  }
  const auto [first_row, last_row] = rows_of(area);
  if (first_row >= last_row) return;

  const Spot first = to_spot(area.origin() - at) + Spot{0.5, 0.5};
  const Factors per_column = factors_of(gradient.per_column);
  const Factors per_row = factors_of(gradient.per_row);
  Factors row_tint = factors_of(gradient.origin + gradient.per_column * static_cast<float>(first.x) +
                                gradient.per_row * static_cast<float>(first.y)) +
                     per_column * Lanes{0, 0, 1, 1, 2, 2, 3, 3};
  // The pixel of the picture under the middle of a pixel drawn, along either axis, seen from the point drawn at.
  const auto source_of = [&](int pixel) { return floor_div((2 * pixel + 1) * stretch.from, 2 * stretch.to); };
  std::vector<int> columns(static_cast<std::size_t>(area.w));
  for (int x = 0; x < area.w; ++x) columns[static_cast<std::size_t>(x)] = source_of(area.x + x - at.x) - source.x;

  row_tint = row_tint + per_row * first_row;
  for (int y = area.y + first_row; y < area.y + last_row; ++y, row_tint = row_tint + per_row) {
    const Picture::Row& shape_row = stretch.rows[static_cast<std::size_t>(y - placed.y)];
    const int begin = std::max(area.x, placed.x + shape_row.begin) - area.x;
    const int end = std::min(area.right(), placed.x + shape_row.end) - area.x;
    if (begin >= end) continue;
    const int source_y = std::clamp(source_of(y - at.y), source.y, source.bottom() - 1) - source.y;
    const Picture::Row row = picture.row(source_y);
    if (row.begin >= row.end) continue;
    const Color* pixels = picture.pixels().row(source_y);
    const auto pixel = [&](int x) {
      std::uint32_t word;
      std::memcpy(&word, pixels + std::clamp(columns[static_cast<std::size_t>(x)], row.begin, row.end - 1),
                  sizeof word);
      return word;
    };

    Color* target = image_->row(y) + area.x + begin;
    Factors tint = row_tint + per_column * begin;
    int x = begin;
    for (; x + batch <= end; x += batch, target += batch, tint = tint + per_column * batch) {
      const Pixels top{pixel(x), pixel(x + 1), pixel(x + 2), pixel(x + 3)};
      blend(target, reinterpret_cast<const Color*>(&top), batch, tint);
    }
    if (x < end) {
      Pixels top{};
      for (int i = 0; i < end - x; ++i) top[i] = pixel(x + i);
      blend(target, reinterpret_cast<const Color*>(&top), end - x, tint);
    }
  }
}

void Recording::play(Image& image, Rect band) const {
  for (const Command& command : commands_) {
    if (command.bottom <= band.y || command.top >= band.bottom()) continue;
    const Surface surface{image, command.clip, band};
    switch (command.kind) {
      case Kind::Fill: surface.fill(command.area, command.color); break;
      case Kind::Blit: surface.blit(*command.picture, command.at, command.gradient); break;
      case Kind::Stretched: surface.blit(*command.picture, command.at, command.gradient, command.stretch); break;
    }
  }
}

}  // namespace tarnwick
