/*
 * Makes new pictures out of premultiplied ones: scaled sharply or roughly, greyed, laid down,
 * outlined or with another's shape taken away. The operations leave their source unchanged and
 * return a corner with the pixels, which says where these lie about the picture's origin. Sharp
 * scaling and the resizing of patterns share one path: taps_along finds which old pixels each new
 * one covers along an axis, and resample_rows adds them up, first down the columns and then
 * across. Pictures built from an image and a corner alone are cropped and have their row spans
 * measured anew.
 */
#include "host/view/picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "util/error.h"
#include "util/numbers.h"

namespace tarnwick {
namespace {

/// A weighted sum of premultiplied pixels.
struct Sum {
  std::array<float, 4> channels{};

  void add(Color pixel, float weight) {
    channels[0] += pixel.r * weight;
    channels[1] += pixel.g * weight;
    channels[2] += pixel.b * weight;
    channels[3] += pixel.a * weight;
  }
  void add(const Sum& other, float weight) {
    for (std::size_t i = 0; i < channels.size(); ++i) channels[i] += other.channels[i] * weight;
  }
  // Rounds to the nearest by adding a half and cutting off. Nothing is clamped, so the weights
  // added up must not exceed 1 in total.
  Color color() const {
    const auto byte = [](float value) { return static_cast<std::uint8_t>(value + 0.5F); };
    return {byte(channels[0]), byte(channels[1]), byte(channels[2]), byte(channels[3])};
  }
};

// Beyond the edge there is either nothing, so that the rim fades out, or the opposite side, as in
// a pattern that repeats.
enum class Edges { Transparent, Wrapped };

using Tap = PatternResizer::Tap;

/// For each of `count` new pixels along an axis, the old ones that it covers. The first begins at `start` of the old.
std::vector<std::vector<Tap>> taps_along(int count, double start, double factor, int old_count, Edges edges) {
  // Half the width of the box that is averaged, in old pixels. At a factor of 0.5 it is 1, and new
  // pixel 0 takes half each of old 0 and 1. When enlarging it stays at 0.5, which blends
  // neighbours: at a factor of 2, new pixel 0 takes 0.25 of old -1 and 0.75 of old 0.
  const double reach = std::max(0.5, 0.5 / factor);
  std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(count));
  double centre = start + 0.5 / factor;
  for (std::vector<Tap>& pixel : taps) {
    for (int source = floor_int(centre - reach); source < centre + reach; ++source) {
      // The weights of the taps left out are not shared among the rest, so what is missing counts
      // as transparent.
      if (edges == Edges::Transparent && (source < 0 || source >= old_count)) continue;
      const double shared = std::min<double>(source + 1, centre + reach) - std::max<double>(source, centre - reach);
      pixel.push_back({floor_mod(source, old_count), static_cast<float>(shared / (2 * reach))});
    }
    centre += 1 / factor;
  }
  return taps;
}

/// Rows `first` to `last` of the image that the taps resample the source into, into `out`, row after row.
void resample_rows(const Image& source, const std::vector<std::vector<Tap>>& columns,
                   const std::vector<std::vector<Tap>>& rows, int first, int last, Color* out) {
  // The old rows that make up one new row, already summed but still as wide as the source. Kept as
  // floats, so that rounding happens only once, at the end. It starts afresh for each row, so any
  // range of rows can be made by itself.
  std::vector<Sum> line;
  for (int y = first; y < last; ++y) {
    line.assign(static_cast<std::size_t>(source.width()), Sum{});
    for (const Tap tap : rows[static_cast<std::size_t>(y)]) {
      const Color* pixel = source.row(tap.source);
      for (Sum& sum : line) sum.add(*pixel++, tap.weight);
    }
    for (const std::vector<Tap>& column : columns) {
      Sum sum;
      for (const Tap tap : column) sum.add(line[static_cast<std::size_t>(tap.source)], tap.weight);
      *out++ = sum.color();
    }
  }
}

// `start` is where the result's top left corner lies, in old pixels from the source's own.
Image resampled(const Image& source, Size size, Spot start, Spot factor, Edges edges) {
  const auto columns = taps_along(size.w, start.x, factor.x, source.width(), edges);
  const auto rows = taps_along(size.h, start.y, factor.y, source.height(), edges);
  Image result{size};
  resample_rows(source, columns, rows, 0, size.h, result.data());
  return result;
}

// Blends the up to four pixels around the point. A whole coordinate means exactly that pixel, and
// neighbours outside the image count as transparent.
Color interpolated(const Image& image, Spot at) {
  const Point low{floor_int(at.x), floor_int(at.y)};
  Sum sum;
  for (const Point p : overlap({low.x, low.y, 2, 2}, image.bounds())) {
    sum.add(image[p], static_cast<float>((1 - std::abs(at.x - p.x)) * (1 - std::abs(at.y - p.y))));
  }
  return sum.color();
}

// Clears only what is both faint and nearly black, so that the soft, coloured edges of a figure
// and its solid dark parts stay. The crop loses the old position, so the caller has to place the
// result itself.
Image without_shadow(Image image) {
  constexpr int darkest_color = 24;
  for (Color& pixel : image) {
    if (pixel.a <= shadow_alpha && std::max({pixel.r, pixel.g, pixel.b}) < darkest_color) pixel = palette::clear;
  }
  return image.cropped(image.visible_bounds());
}

}  // namespace

// The corner moves by as much as is cropped, so the pixels stay where they were. A transparent row
// inside the picture ends with begin equal to end, an empty span.
Picture::Picture(const Image& premultiplied, Point corner) {
  const Rect visible = premultiplied.visible_bounds();
  pixels_ = premultiplied.cropped(visible);
  corner_ = corner + visible.origin();
  rows_.reserve(static_cast<std::size_t>(visible.h));
  for (int y = 0; y < visible.h; ++y) {
    const Color* pixels = pixels_.row(y);
    Row row{0, visible.w};
    while (row.begin < row.end && pixels[row.begin].a == 0) ++row.begin;
    while (row.begin < row.end && pixels[row.end - 1].a == 0) --row.end;
    rows_.push_back(row);
  }
}

// Takes the pixels without cropping them and the spans as given: only their number is checked, so
// they must already fit the pixels.
Picture::Picture(Image premultiplied, Point corner, std::vector<Row> rows)
    : pixels_{std::move(premultiplied)}, corner_{corner}, rows_{std::move(rows)} {
  require(static_cast<int>(rows_.size()) == pixels_.height(), "a picture needs the columns of every row");
}

// `shift` is in pixels before scaling and may be a fraction, which the resampling then blends in.
Picture Picture::scaled(double factor, Spot shift) const {
  if (pixels_.empty() || factor <= 0) return {};
  const Spot low = to_spot(corner_) + shift;
  const Spot high = low + to_spot({pixels_.width(), pixels_.height()});
  // Half an old pixel is added on every side, since enlarging blends that far beyond the edge. A
  // picture 10 wide with its corner at 0, scaled by 2, covers -1 to 21. What stays transparent is
  // cropped by the constructor.
  const Point corner{floor_int((low.x - 0.5) * factor), floor_int((low.y - 0.5) * factor)};
  const Size size{ceil_int((high.x + 0.5) * factor) - corner.x, ceil_int((high.y + 0.5) * factor) - corner.y};
  return {resampled(pixels_, size, to_spot(corner) * (1 / factor) - low, {factor, factor}, Edges::Transparent), corner};
}

// Copies one old pixel for each new one instead of averaging, which is much less work but leaves
// jagged edges.
Picture Picture::roughly_scaled(double factor) const {
  if (pixels_.empty() || factor <= 0) return {};
  const Point corner{floor_int(corner_.x * factor), floor_int(corner_.y * factor)};
  const Size size{ceil_int((corner_.x + pixels_.width()) * factor) - corner.x,
                  ceil_int((corner_.y + pixels_.height()) * factor) - corner.y};
  // Which pixel of this each pixel of the new takes, or -1 for none.
  const auto sources = [&](int count, int first, int old_first, int old_count) {
    std::vector<int> taken(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      // The old pixel under the new one's centre, counted from the picture's origin and not from
      // its corner. At a factor of 0.5, with both corners at 0, new pixels 0 and 1 take old 1 and
      // 3. Because the size is rounded outwards, a centre at the rim can fall outside the old
      // pixels.
      const int source = floor_int((first + i + 0.5) / factor) - old_first;
      taken[static_cast<std::size_t>(i)] = source >= 0 && source < old_count ? source : -1;
    }
    return taken;
  };
  const std::vector<int> columns = sources(size.w, corner.x, corner_.x, pixels_.width());
  const std::vector<int> rows = sources(size.h, corner.y, corner_.y, pixels_.height());
  Image result{size};
  for (int y = 0; y < size.h; ++y) {
    if (rows[static_cast<std::size_t>(y)] < 0) continue;
    const Color* source = pixels_.row(rows[static_cast<std::size_t>(y)]);
    Color* target = result.row(y);
    for (const int column : columns) {
      if (column >= 0) *target = source[column];
      ++target;
    }
  }
  return {result, corner};
}

// The weights sum to 10, so 200, 100, 50 gives 125. The grey never exceeds the strongest channel,
// so the pixel stays validly premultiplied, and as alpha is unchanged the copied row spans still
// hold.
Picture Picture::greyed() const {
  Picture grey = *this;
  for (Color& pixel : grey.pixels_) {
    const auto lightness = static_cast<std::uint8_t>((pixel.r * 3 + pixel.g * 6 + pixel.b) / 10);
    pixel = {lightness, lightness, lightness, pixel.a};
  }
  return grey;
}

Picture Picture::lying() const {
  // Where a step to the right and a step down of the standing figure go: it lies along a diagonal of the cell.
  constexpr Spot right{0.62, -0.5};
  constexpr Spot down{0.8, 0.36};
  // Needed to turn the two steps round: the loop below goes over the new pixels and asks where
  // each came from, which leaves no holes.
  constexpr double determinant = right.x * down.y - right.y * down.x;
  constexpr int thickness = 4;

  // The shadow of the standing figure would be turned along with it, so it goes, and a new one is
  // made below.
  const Image figure = without_shadow(pixels_);
  const Spot middle{figure.width() / 2.0, figure.height() / 2.0};
  // Half the box around the turned figure. The minus makes the upward part of `right` add to the
  // height, and the extra rows leave room for the shadow.
  const Point half{ceil_int(middle.x * right.x + middle.y * down.x) + 1,
                   ceil_int(-middle.x * right.y + middle.y * down.y) + thickness};
  const auto fallen_at = [&](Point p) {
    const Spot to = to_spot(p - half);
    const Spot from{to.x * down.y - to.y * down.x, to.y * right.x - to.x * right.y};
    return interpolated(figure, middle + from * (1 / determinant));
  };
  Image fallen{{2 * half.x, 2 * half.y}};
  for (const Point p : fallen.bounds()) {
    const Color body = fallen_at(p);
    // The figure's own shape, 4 pixels lower and at half its alpha. It raises only the alpha,
    // which in premultiplied pixels means black, and only as far as the body lets through: nothing
    // under a solid pixel, 127 where the body is clear.
    const int shadow = fallen_at(p - Point{0, thickness}).a / 2;
    fallen[p] = body.with_alpha(body.a + shadow * (255 - body.a) / 255);
  }
  // Puts the figure's middle 4 pixels above the origin, and so the shadow's middle on it.
  return {fallen, {-half.x, -half.y - thickness}};
}

// The result is white and covers the picture's own shape as well as the line around it. Pixels
// with an alpha up to `threshold` get no line.
Picture Picture::outline(double width, int threshold) const {
  const int reach = ceil_int(width);
  const Rect brush{0, 0, 2 * reach + 1, 2 * reach + 1};
  std::vector<double> strengths;
  // Full up to `width` from the centre, then falling to 0 over one more pixel: for a width of 1.5,
  // 1 at a distance of 1 and 0.5 at a distance of 2.
  for (const Point p : brush) strengths.push_back(std::clamp(width + 1 - Distance(p, {reach, reach}), 0.0, 1.0));

  // Each pixel of the picture paints the brush round it at its own strength, and the line keeps the strongest. Within
  // `width` of its centre the brush is solid, and that part of the line is the strongest pixel in a disc, found a row
  // of the disc at a time from the strongest in runs of each length along the rows. Only the brush's soft rim is
  // painted pixel by pixel: at the greatest zoom the brush is hundreds of pixels, and its rim a few dozen.
  const Size size{pixels_.width() + 2 * reach, pixels_.height() + 2 * reach};
  const auto at = [&](int x, int y) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(size.w) + x; };
  // How strongly each pixel paints, with a margin of `reach` on all sides, so that the brush never
  // leaves the array. Alpha above the threshold is stretched to the full range: with a threshold
  // of 55, 155 becomes 127.
  std::vector<std::uint8_t> cover(static_cast<std::size_t>(size.w) * static_cast<std::size_t>(size.h), 0);
  for (const Point p : pixels_.bounds()) {
    if (pixels_[p].a > threshold) {
      cover[at(p.x + reach, p.y + reach)] =
          static_cast<std::uint8_t>((pixels_[p].a - threshold) * 255 / (255 - threshold));
    }
  }
  // For each row of the brush, how far its solid part reaches either side, or -1.
  std::vector<int> solid(static_cast<std::size_t>(brush.h), -1);
  std::vector<std::pair<Point, double>> rim;
  // For a width of 1.5 the five rows of `solid` become -1, 1, 1, 1, -1.
  for (const Point p : brush) {
    const double strength = strengths[static_cast<std::size_t>(p.y * brush.w + p.x)];
    int& reached = solid[static_cast<std::size_t>(p.y)];
    if (strength >= 1) {
      reached = std::max(reached, std::abs(p.x - reach));
    } else if (strength > 0) {
      rim.emplace_back(p - Point{reach, reach}, strength);
    }
  }
  // The strongest in the run of 2 * k + 1 pixels about each, for each k up to the widest row.
  const int widest = *std::max_element(solid.begin(), solid.end());
  std::vector<std::vector<std::uint8_t>> runs;
  if (widest >= 0) runs.push_back(cover);
  for (int k = 1; k <= widest; ++k) {
    // Refers into `runs`, so it must not be used after the push_back below, which may move the
    // elements.
    const std::vector<std::uint8_t>& shorter = runs.back();
    std::vector<std::uint8_t> run(shorter.size(), 0);
    for (int y = 0; y < size.h; ++y) {
      for (int x = 0; x < size.w; ++x) {
        // Two shorter runs, centred one pixel to the left and to the right, together cover the
        // longer one. Only for k = 1 are they single pixels that miss the middle, which is then
        // added here.
        std::uint8_t strongest = k == 1 ? shorter[at(x, y)] : 0;
        if (x > 0) strongest = std::max(strongest, shorter[at(x - 1, y)]);
        if (x + 1 < size.w) strongest = std::max(strongest, shorter[at(x + 1, y)]);
        run[at(x, y)] = strongest;
      }
    }
    runs.push_back(std::move(run));
  }
  std::vector<std::uint8_t> line(cover.size(), 0);
  for (int y = 0; y < size.h; ++y) {
    for (int dy = -reach; dy <= reach; ++dy) {
      const int k = solid[static_cast<std::size_t>(dy + reach)];
      if (k < 0 || y - dy < 0 || y - dy >= size.h) continue;
      const std::uint8_t* from = &runs[static_cast<std::size_t>(k)][at(0, y - dy)];
      std::uint8_t* to = &line[at(0, y)];
      for (int x = 0; x < size.w; ++x) to[x] = std::max(to[x], from[x]);
    }
  }
  for (const Point p : pixels_.bounds()) {
    const int strength = cover[at(p.x + reach, p.y + reach)];
    if (strength == 0) continue;
    // No bounds check is needed, thanks to the margin.
    for (const auto& [offset, share] : rim) {
      const auto alpha = static_cast<std::uint8_t>(strength * share);
      std::uint8_t& kept = line[at(p.x + reach + offset.x, p.y + reach + offset.y)];
      kept = std::max(kept, alpha);
    }
  }
  Image image{size};
  for (int y = 0; y < size.h; ++y) {
    for (int x = 0; x < size.w; ++x) {
      if (const std::uint8_t alpha = line[at(x, y)]; alpha > 0) image[{x, y}] = {alpha, alpha, alpha, alpha};
    }
  }
  return {image, corner_ - Point{reach, reach}};
}

// Both pictures are compared in the coordinates that their corners are given in, so they need not
// be of one size or place.
Picture Picture::outside(const Picture& other, int threshold) const {
  Image kept = pixels_;
  const Rect covered = other.bounds();
  for (const Point p : kept.bounds()) {
    const Point at = p + corner_;
    if (!covered.contains(at)) continue;
    const int alpha = other.pixels_[at - covered.origin()].a;
    if (alpha <= threshold) continue;
    // The counterpart of the strength in outline: for the same threshold the two add up to 255.
    // With a threshold of 55, an alpha of 155 leaves 128, and a channel of 200 becomes 100. All
    // four channels shrink alike, to stay premultiplied.
    const int left = 255 - (alpha - threshold) * 255 / (255 - threshold);
    const auto less = [left](std::uint8_t value) { return static_cast<std::uint8_t>(value * left / 255); };
    Color& pixel = kept[p];
    pixel = {less(pixel.r), less(pixel.g), less(pixel.b), less(pixel.a)};
  }
  return {kept, corner_};
}

// Adding 127 rounds to the nearest: 201 at an alpha of 128 gives 101. To be applied once only, as
// a second time would darken see-through pixels again.
Image premultiplied(Image image) {
  for (Color& pixel : image) {
    const auto scale = [alpha = pixel.a](int value) { return static_cast<std::uint8_t>((value * alpha + 127) / 255); };
    pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
  }
  return image;
}

Image resized_pattern(const Image& pattern, Size size) {
  Image result{size};
  PatternResizer{pattern, size}.rows(0, size.h, result.data());
  return result;
}

// The old pattern is stretched over exactly the new size, each axis by its own factor, and the
// edges blend with the opposite side, so the result still repeats without a seam. The taps are
// worked out once here and serve every call of rows.
PatternResizer::PatternResizer(const Image& pattern, Size size)
    : pattern_{pattern},
      columns_{taps_along(size.w, 0, 1.0 * size.w / pattern.width(), pattern.width(), Edges::Wrapped)},
      rows_{taps_along(size.h, 0, 1.0 * size.h / pattern.height(), pattern.height(), Edges::Wrapped)} {}

// `out` receives row `first` at its start and needs room for last - first full rows. Rows do not
// depend on each other, so separate ranges give the same pixels as one call.
void PatternResizer::rows(int first, int last, Color* out) const {
  resample_rows(pattern_, columns_, rows_, first, last, out);
}

}  // namespace tarnwick
