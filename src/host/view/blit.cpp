#include "host/view/blit.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "host/view/image.h"
#include "host/view/picture.h"

namespace tarnwick {
namespace {

// Nearly all the time of a frame is spent here, so pixels go several at a time, in the compiler's portable vectors. A
// pixel is two 16-bit lanes: red and blue are their low bytes, green and alpha their high ones. Everything from the
// tint on is whole numbers, so a wider batch gives the very same pixels.
static_assert(std::endian::native == std::endian::little);
template <int width>
struct Vectors;
template <>
struct Vectors<4> {
  using Lanes = std::uint16_t __attribute__((vector_size(16)));
  using Pixels = std::uint32_t __attribute__((vector_size(16)));
};
template <>
struct Vectors<8> {
  using Lanes = std::uint16_t __attribute__((vector_size(32)));
  using Pixels = std::uint32_t __attribute__((vector_size(32)));
};
using Lanes = Vectors<4>::Lanes;
using Pixels = Vectors<4>::Pixels;
constexpr int batch = 4;

// Wide vectors go to the functions below only by reference: by value, they would be passed differently where the
// processor lacks the registers for them.

/// A tint for each pixel of a batch, in fixed point. Sums may wrap round on their way to a pixel that is drawn.
template <int width>
struct BatchFactors {
  static constexpr int fraction_bits = 7;
  using Lanes = typename Vectors<width>::Lanes;

  Lanes red_blue;
  Lanes green_alpha;

  void add(const BatchFactors& other) {
    red_blue += other.red_blue;
    green_alpha += other.green_alpha;
  }
  /// `start` moved on by `times` steps. Set vector by vector, since a copy of the whole is made by halves, which are
  /// slow to read back whole.
  void become(const BatchFactors& start, const BatchFactors& step, int times) {
    red_blue = start.red_blue + step.red_blue * static_cast<std::uint16_t>(times);
    green_alpha = start.green_alpha + step.green_alpha * static_cast<std::uint16_t>(times);
  }
  void add(const BatchFactors& other, int times) {
    red_blue += other.red_blue * static_cast<std::uint16_t>(times);
    green_alpha += other.green_alpha * static_cast<std::uint16_t>(times);
  }
};
using Factors = BatchFactors<4>;

Factors operator+(const Factors& x, const Factors& y) {
  return {x.red_blue + y.red_blue, x.green_alpha + y.green_alpha};
}
Factors operator*(const Factors& x, Lanes times) { return {x.red_blue * times, x.green_alpha * times}; }
Factors operator*(const Factors& x, int times) { return x * (Lanes{} + static_cast<std::uint16_t>(times)); }

Factors factors_of(Tint tint) {
  const auto pair = [](float low, float high) {
    constexpr float one = 256 << Factors::fraction_bits;
    const auto fixed = [](float value) { return static_cast<std::uint32_t>(static_cast<int>(value * one)) & 0xffffU; };
    return reinterpret_cast<Lanes>(Pixels{} + (fixed(low) | fixed(high) << 16));
  };
  return {pair(tint.r, tint.b), pair(tint.g, tint.a)};
}

/// The tints of a batch, from those of the first four pixels and the step from one column to the next.
template <int width>
[[gnu::always_inline]] inline void spread(const Factors& first, const Factors& per_column, BatchFactors<width>& into) {
  if constexpr (width == batch) {
    into = first;
  } else {
    for (int part = 0; part < width / batch; ++part) {
      const Factors tints = first + per_column * (part * batch);
      std::memcpy(reinterpret_cast<char*>(&into.red_blue) + part * sizeof tints.red_blue, &tints.red_blue,
                  sizeof tints.red_blue);
      std::memcpy(reinterpret_cast<char*>(&into.green_alpha) + part * sizeof tints.green_alpha, &tints.green_alpha,
                  sizeof tints.green_alpha);
    }
  }
}

template <typename Lanes>
[[gnu::always_inline]] inline void multiply(Lanes& pixels, const Lanes& red_blue, const Lanes& green_alpha) {
  pixels = ((pixels & 0xff) * red_blue) >> 8 | (((pixels >> 8) * green_alpha) & 0xff00);
}

/// Whether every pixel is fully opaque, which hides what lies below it entirely.
template <typename Pixels>
inline bool hides(const Pixels& pixels) {
  const Pixels alpha = pixels | 0x00ffffffU;
  std::uint64_t halves[sizeof alpha / sizeof(std::uint64_t)];
  std::memcpy(halves, &alpha, sizeof halves);
  std::uint64_t all = ~std::uint64_t{0};
  for (const std::uint64_t half : halves) all &= half;
  return all == ~std::uint64_t{0};
}

#if defined(__x86_64__)
// Where the wider registers are, one instruction tells whether all eight are opaque. The functions that use them
// build this into themselves whole.
template <>
[[gnu::target("avx2")]] inline bool hides(const Vectors<8>::Pixels& pixels) {
  return _mm256_testc_si256(reinterpret_cast<__m256i>(pixels), _mm256_set1_epi32(static_cast<int>(0xff000000U))) != 0;
}
#endif

/// Of `count` pixels, known beforehand so that they are copied in and out by registers alone.
/// Lays premultiplied pixels over opaque ones, which become what is shown.
template <int width>
[[gnu::always_inline]] inline void lay_over(const typename Vectors<width>::Lanes& top,
                                            typename Vectors<width>::Lanes& bottom) {
  using Lanes = typename Vectors<width>::Lanes;
  using Pixels = typename Vectors<width>::Pixels;
  const Pixels alpha = reinterpret_cast<Pixels>(top) >> 24;
  const auto cover = reinterpret_cast<Lanes>(alpha | alpha << 16);
  const Lanes rest = 256 - cover;
  multiply(bottom, rest, rest);
  bottom = reinterpret_cast<Lanes>(reinterpret_cast<Pixels>(top + bottom) | 0xff000000U);
}

template <int width, int count = width>
[[gnu::always_inline]] inline void blend(Color* target, const Color* source, const BatchFactors<width>& tint) {
  using Lanes = typename Vectors<width>::Lanes;
  using Pixels = typename Vectors<width>::Pixels;
  constexpr auto bytes = static_cast<std::size_t>(count) * sizeof(Color);
  Lanes top{};
  std::memcpy(&top, source, bytes);
  multiply(top, tint.red_blue >> BatchFactors<width>::fraction_bits,
           tint.green_alpha >> BatchFactors<width>::fraction_bits);
  // Over an opaque pixel, the share of the one below rounds away to nothing: the result is the pixel itself.
  if (count == width && hides(reinterpret_cast<Pixels>(top))) {
    std::memcpy(static_cast<void*>(target), &top, bytes);
    return;
  }
  Lanes bottom{};
  std::memcpy(&bottom, target, bytes);
  lay_over<width>(top, bottom);
  std::memcpy(static_cast<void*>(target), &bottom, bytes);
}

/// Fewer pixels than a batch: four at once where there are that many, and then one by one, since copying them by a
/// count not known beforehand goes through memory and waits there.
template <int width>
[[gnu::always_inline]] inline void blend_few(Color* target, const Color* source, int count,
                                             const BatchFactors<width>& tint) {
  using Pixels = typename Vectors<width>::Pixels;
  int done = 0;
  if constexpr (width > batch) {
    if (count >= batch) {
      Factors first;
      std::memcpy(&first.red_blue, &tint.red_blue, sizeof first.red_blue);
      std::memcpy(&first.green_alpha, &tint.green_alpha, sizeof first.green_alpha);
      blend<batch>(target, source, first);
      done = batch;
    }
  }
  const auto red_blue = reinterpret_cast<Pixels>(tint.red_blue);
  const auto green_alpha = reinterpret_cast<Pixels>(tint.green_alpha);
  for (; done < count; ++done) {
    const Factors alone{reinterpret_cast<Lanes>(Vectors<batch>::Pixels{} + red_blue[done]),
                        reinterpret_cast<Lanes>(Vectors<batch>::Pixels{} + green_alpha[done])};
    blend<batch, 1>(target + done, source + done, alone);
  }
}

/// What a blit works out before its rows, all of it whole numbers.
struct BlitRows {
  const Picture* picture;
  Image* image;
  Rect area;
  /// Of the picture, left of and above the area.
  Point skipped;
  int first;
  int last;
  Factors row_tint;
  Factors per_column;
  Factors per_row;
};

template <int width>
[[gnu::always_inline]] inline void blend_run(Color*& target, const Color*& source, int count, BatchFactors<width>& tint,
                                             const BatchFactors<width>& per_batch) {
  for (; count >= width; count -= width, source += width, target += width, tint.add(per_batch)) {
    blend(target, source, tint);
  }
  if (count > 0) blend_few(target, source, count, tint);
}

/// The pixels of a picture's row to draw, from column `x` of the area on.
struct Run {
  int x;
  int count;
};

/// Transparent pixels on either side make the run up to whole batches, wherever there is room for them. None where the
/// row shows nothing.
template <int width>
[[gnu::always_inline]] inline std::optional<Run> run_of(const Picture::Row& row, Point skipped, int area_width) {
  const int x = std::max(row.begin - skipped.x, 0);
  const int count = std::min(row.end - skipped.x, area_width) - x;
  if (count <= 0) return std::nullopt;
  const int whole = std::min((count + width - 1) / width * width, area_width);
  return Run{std::min(x, area_width - whole), whole};
}

template <int width>
[[gnu::always_inline]] inline void draw_rows(const BlitRows& rows) {
  const Picture& picture = *rows.picture;
  const Rect area = rows.area;
  BatchFactors<width> row_tint;
  spread(rows.row_tint, rows.per_column, row_tint);
  BatchFactors<width> per_column;
  spread(rows.per_column, Factors{}, per_column);
  BatchFactors<width> per_row;
  spread(rows.per_row, Factors{}, per_row);
  BatchFactors<width> per_batch{};
  per_batch.add(per_column, width);
  row_tint.add(per_row, rows.first);
  for (int y = rows.first; y < rows.last; ++y, row_tint.add(per_row)) {
    const auto run = run_of<width>(picture.row(rows.skipped.y + y), rows.skipped, area.w);
    if (!run) continue;
    const Color* source = picture.pixels().row(rows.skipped.y + y) + rows.skipped.x + run->x;
    Color* target = rows.image->row(area.y + y) + area.x + run->x;
    BatchFactors<width> tint;
    tint.become(row_tint, per_column, run->x);
    blend_run(target, source, run->count, tint, per_batch);
  }
}

/// What a blit in quarters works out before its rows. The tints of each quarter are those that its sums would come
/// to at the top left of the whole area, had they started there.
struct QuarterRows {
  const Picture* picture;
  Image* image;
  Rect area;
  Point skipped;
  /// Where the right and the bottom quarters begin, seen from the top left of the area.
  Point split;
  int first;
  int last;
  std::array<Factors, 4> corner_tints;
  std::array<Factors, 4> per_column;
  std::array<Factors, 4> per_row;
};

template <int width>
[[gnu::always_inline]] inline void draw_quarter_rows(const QuarterRows& rows) {
  using Lanes = typename Vectors<width>::Lanes;
  const Picture& picture = *rows.picture;
  const Rect area = rows.area;
  std::array<BatchFactors<width>, 4> corner_tints;
  std::array<BatchFactors<width>, 4> per_column;
  std::array<BatchFactors<width>, 4> per_row;
  std::array<BatchFactors<width>, 4> per_batch{};
  for (std::size_t quarter = 0; quarter < 4; ++quarter) {
    spread(rows.corner_tints[quarter], rows.per_column[quarter], corner_tints[quarter]);
    spread(rows.per_column[quarter], Factors{}, per_column[quarter]);
    spread(rows.per_row[quarter], Factors{}, per_row[quarter]);
    per_batch[quarter].add(per_column[quarter], width);
  }
  // The column of each lane's pixel in a batch.
  Lanes columns{};
  for (int lane = 0; lane < 2 * width; ++lane) columns[lane] = static_cast<std::uint16_t>(lane / 2);

  for (int y = rows.first; y < rows.last; ++y) {
    const auto run = run_of<width>(picture.row(rows.skipped.y + y), rows.skipped, area.w);
    if (!run) continue;
    int x = run->x;
    int left = run->count;

    const std::size_t west = y < rows.split.y ? 0 : 2;
    const std::size_t east = west + 1;
    const Color* source = picture.pixels().row(rows.skipped.y + y) + rows.skipped.x + x;
    Color* target = rows.image->row(area.y + y) + area.x + x;
    BatchFactors<width> west_tint;
    west_tint.become(corner_tints[west], per_row[west], y);
    west_tint.add(per_column[west], x);
    BatchFactors<width> east_tint;
    east_tint.become(corner_tints[east], per_row[east], y);
    // The batches wholly in the left quarter, then one that it may share with the right, then the right's.
    const int wholly_west = std::clamp(rows.split.x - x, 0, left) / width * width;
    blend_run(target, source, wholly_west, west_tint, per_batch[west]);
    x += wholly_west;
    left -= wholly_west;
    east_tint.add(per_column[east], x);
    if (left > 0 && x < rows.split.x) {
      const auto in_west =
          reinterpret_cast<Lanes>(columns + static_cast<std::uint16_t>(x) < static_cast<std::uint16_t>(rows.split.x));
      const BatchFactors<width> shared{(west_tint.red_blue & in_west) | (east_tint.red_blue & ~in_west),
                                       (west_tint.green_alpha & in_west) | (east_tint.green_alpha & ~in_west)};
      // The row may end within the batch, and then nothing is left to draw.
      if (left < width) {
        blend_few(target, source, left, shared);
        continue;
      }
      blend(target, source, shared);
      source += width;
      target += width;
      left -= width;
      east_tint.add(per_batch[east]);
    }
    blend_run(target, source, left, east_tint, per_batch[east]);
  }
}

#if defined(__x86_64__)
// Processors that have them draw eight pixels at a time in their wider registers.
[[gnu::target("avx2"), gnu::flatten]] void draw_rows_wide(const BlitRows& rows) { draw_rows<8>(rows); }
[[gnu::target("avx2"), gnu::flatten]] void draw_quarter_rows_wide(const QuarterRows& rows) {
  draw_quarter_rows<8>(rows);
}
const bool has_wide_registers = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
bool wide = has_wide_registers;
#endif

void draw_rows_of(const BlitRows& rows) {
#if defined(__x86_64__)
  if (wide) return draw_rows_wide(rows);
#endif
  draw_rows<batch>(rows);
}

void draw_quarter_rows_of(const QuarterRows& rows) {
#if defined(__x86_64__)
  if (wide) return draw_quarter_rows_wide(rows);
#endif
  draw_quarter_rows<batch>(rows);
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
  Lanes top = ~Lanes{};
  multiply(top, tint.red_blue >> Factors::fraction_bits, tint.green_alpha >> Factors::fraction_bits);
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
  auto blended = reinterpret_cast<Lanes>(below);
  lay_over<batch>(reinterpret_cast<Lanes>(top), blended);
  const Pixels result = (reinterpret_cast<Pixels>(blended) & mask) | (below & ~mask);
  std::memcpy(static_cast<void*>(target), &result, bytes);
}

}  // namespace

bool blit_eight_at_a_time([[maybe_unused]] bool wanted) {
#if defined(__x86_64__)
  wide = wanted && has_wide_registers;
  return wide;
#else
  return false;
#endif
}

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
    for (; left >= batch; left -= batch, target += batch) blend(target, source, tint);
    if (left > 0) blend_few(target, source, left, tint);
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
  const Factors row_tint = factors_of(gradient.origin + gradient.per_column * static_cast<float>(first.x) +
                                      gradient.per_row * static_cast<float>(first.y)) +
                           per_column * Lanes{0, 0, 1, 1, 2, 2, 3, 3};
  // A band starts part of the way down, where the sums have come to the same as they would row by row.
  const auto [first_row, last_row] = rows_of(area);
  draw_rows_of({&picture, image_, area, area.origin() - placed.origin(), first_row, last_row, row_tint, per_column,
                factors_of(gradient.per_row)});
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
      blend(target, reinterpret_cast<const Color*>(&top), tint);
    }
    if (x < end) {
      Pixels top{};
      for (int i = 0; i < end - x; ++i) top[i] = pixel(x + i);
      blend_few(target, reinterpret_cast<const Color*>(&top), end - x, tint);
    }
  }
}

void Surface::blit(const Picture& picture, Point at, const Quarters& quarters) const {
  const Rect placed = picture.bounds().moved(at);
  const Size reach = quarters.reach;
  const Rect area = overlap(overlap(placed, clip_), {at.x - reach.w, at.y - reach.h, 2 * reach.w, 2 * reach.h});
  if (area.empty()) return;
  if (recording_) {
    recording_->commands_.push_back({Recording::Kind::InQuarters,
                                     clip_,
                                     area.y,
                                     area.bottom(),
                                     {},
                                     {},
                                     &picture,
                                     at,
                                     {},
                                     {},
                                     recording_->quarters_.size()});
    recording_->quarters_.push_back(quarters);
    return;
  }

  const auto [first_row, last_row] = rows_of(area);
  QuarterRows rows{&picture, image_, area, area.origin() - placed.origin(), at - area.origin(), first_row, last_row};
  for (std::size_t quarter = 0; quarter < 4; ++quarter) {
    const Rect part = overlap(
        area, {quarter % 2 == 0 ? at.x - reach.w : at.x, quarter < 2 ? at.y - reach.h : at.y, reach.w, reach.h});
    if (part.empty()) continue;
    // Exactly as a blit of the quarter alone starts its sums, and then taken back to the corner of the whole.
    const Gradient& gradient = quarters.gradients[quarter];
    const Spot first = to_spot(part.origin() - at) + Spot{0.5, 0.5};
    const Factors per_column = factors_of(gradient.per_column);
    const Factors per_row = factors_of(gradient.per_row);
    rows.corner_tints[quarter] = factors_of(gradient.origin + gradient.per_column * static_cast<float>(first.x) +
                                            gradient.per_row * static_cast<float>(first.y)) +
                                 per_column * Lanes{0, 0, 1, 1, 2, 2, 3, 3} + per_column * (area.x - part.x) +
                                 per_row * (area.y - part.y);
    rows.per_column[quarter] = per_column;
    rows.per_row[quarter] = per_row;
  }
  draw_quarter_rows_of(rows);
}

void Recording::play(Image& image, Rect band) const {
  for (const Command& command : commands_) {
    if (command.bottom <= band.y || command.top >= band.bottom()) continue;
    const Surface surface{image, command.clip, band};
    switch (command.kind) {
      case Kind::Fill: surface.fill(command.area, command.color); break;
      case Kind::Blit: surface.blit(*command.picture, command.at, command.gradient); break;
      case Kind::Stretched: surface.blit(*command.picture, command.at, command.gradient, command.stretch); break;
      case Kind::InQuarters: surface.blit(*command.picture, command.at, quarters_[command.quarters]); break;
    }
  }
}

}  // namespace tarnwick
