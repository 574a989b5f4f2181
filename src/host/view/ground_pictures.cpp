#include "host/view/ground_pictures.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#if defined(__x86_64__)
#include <xmmintrin.h>
#endif

#include "host/view/bands.h"
#include "host/view/blit.h"
#include "host/view/camera.h"
#include "host/view/sprites.h"

namespace tarnwick {
namespace {

using Surroundings = GroundPictures::Surroundings;
/// Where the painters take a texture's pattern from.
using PatternOf = std::function<const Image&(SpriteId)>;

constexpr Rect neighbourhood{-1, -1, 3, 3};
/// In cells: how far borders wander, how soft they are, and how far the marks of a rise or a drop reach.
constexpr float wander = 0.62F;
constexpr float softness = 0.13F;
constexpr float shade_reach = 0.5F;
constexpr float rim_reach = 0.24F;
constexpr float brink_width = 0.032F;
constexpr Tint foam_color{214, 232, 226};
/// Of the pictures scaled roughly while zooming, about this many pixels are painted anew in each frame once it settles.
constexpr int repainted_pixels_per_frame = 100'000;

double pixels_per_unit(int step) { return step * 2.0 / tile_size.h; }
/// As the camera reckons it at that step.
int height_in_pixels(double level, int step) { return round_int(level * level_height * pixels_per_unit(step)); }

/// How far a pixel lies from the middle of an even run of them: the two in the middle are 1 from it.
int from_middle(int pixel) { return pixel < 0 ? -pixel : pixel + 1; }
/// In the row `y` of a diamond.
int half_width(int step, int y) { return 2 * (step - from_middle(y)) + 1; }
/// The top of a cell is painted on an image of four steps by two, whose middle is the centre of the cell.
Rect diamond_bounds(int step) { return {-2 * step, -step, 4 * step, 2 * step}; }

std::vector<Picture::Row> diamond_rows(int step) {
  std::vector<Picture::Row> rows;
  rows.reserve(static_cast<std::size_t>(2 * step));
  for (int y = -step; y < step; ++y) rows.push_back({2 * step - half_width(step, y), 2 * step + half_width(step, y)});
  return rows;
}

Picture diamond(Image image, int step) { return {std::move(image), diamond_bounds(step).origin(), diamond_rows(step)}; }

/// How far the faces under the two front edges of a cell reach down, in pixels.
int left_drop(const Surroundings& around) { return -around[{0, 1}].rise; }
int right_drop(const Surroundings& around) { return -around[{1, 0}].rise; }

/// Whether each of the two faces is there in both, or in neither.
bool same_faces(const Surroundings& one, const Surroundings& other) {
  return (left_drop(one) > 0) == (left_drop(other) > 0) && (right_drop(one) > 0) == (right_drop(other) > 0);
}

/// Each pixel the nearest of the repeating image's, so fast that a frame of a zoom can afford it.
Image roughly_resized(const Image& image, Size size) {
  std::vector<int> columns(static_cast<std::size_t>(size.w));
  for (int x = 0; x < size.w; ++x) columns[static_cast<std::size_t>(x)] = x * image.width() / size.w;
  Image result{size};
  for (int y = 0; y < size.h; ++y) {
    const Color* source = image.row(y * image.height() / size.h);
    Color* target = result.row(y);
    for (const int column : columns) *target++ = source[column];
  }
  return result;
}

/// Of the noise, which repeats as often as the patterns of the ground's textures.
Size noise_size(int step) { return {16 * step, 8 * step}; }

/// An octave of the smooth noise: its knots, drawn from one generator octave after octave, and how much of the whole
/// it makes.
struct Octave {
  Image knots;
  int share;
};

std::array<Octave, 3> noise_octaves() {
  std::uint32_t seed = 1;
  const auto next = [&seed] { return static_cast<std::uint8_t>((seed = seed * 1664525U + 1013904223U) >> 24); };
  std::array<Octave, 3> octaves{Octave{Image{{10, 10}}, 140}, Octave{Image{{29, 29}}, 72}, Octave{Image{{83, 83}}, 44}};
  for (Octave& octave : octaves) {
    for (Color& knot : octave.knots) knot = {next(), next(), next()};
  }
  return octaves;
}

/// Makes those of the rows of `noise` at `step` that lie in `rows`, which may be made apart from the others: the noise
/// is large at the greatest zoom, and each band of them is made apart, on every thread of `bands`.
void make_noise_rows(Image& noise, int step, Rect rows, Bands* bands = nullptr) {
  const Size size = noise_size(step);
  const std::array<Octave, 3> octaves = noise_octaves();
  // Worked out once, since a browser's threads take turns at the allocator.
  const std::array<PatternResizer, 3> resizers{PatternResizer{octaves[0].knots, size},
                                               PatternResizer{octaves[1].knots, size},
                                               PatternResizer{octaves[2].knots, size}};
  const auto make_rows = [&](Rect band) {
    std::vector<Color> values(static_cast<std::size_t>(band.h) * static_cast<std::size_t>(size.w));
    for (std::size_t index = 0; index < octaves.size(); ++index) {
      const Octave& octave = octaves[index];
      resizers[index].rows(band.y, band.bottom(), values.data());
      const auto add = [&](std::uint8_t& sum, int value) {
        sum = static_cast<std::uint8_t>(sum + value * octave.share / 256);
      };
      const Color* value = values.data();
      for (int y = band.y; y < band.bottom(); ++y) {
        for (Color* sum = noise.row(y); sum != noise.row(y) + size.w; ++sum, ++value) {
          add(sum->r, value->r);
          add(sum->g, value->g);
          add(sum->b, value->b);
        }
      }
    }
  };
  if (bands) {
    bands->draw(rows, make_rows);
  } else {
    make_rows(rows);
  }
}

Image make_noise(int step, Bands* bands = nullptr) {
  Image noise{noise_size(step)};
  make_noise_rows(noise, step, noise.bounds(), bands);
  return noise;
}

bool is_water(GroundKind kind) { return kind == GroundKind::Water || kind == GroundKind::DeepWater; }
bool is_natural(GroundKind kind) { return kind != GroundKind::Hard && kind != GroundKind::Soft; }

float unit(float value) { return std::min(1.0F, std::max(0.0F, value)); }
/// From -0.5 to 0.5.
float signed_noise(std::uint8_t value) { return value / 255.F - 0.5F; }

Color opaque(Tint color, float light) {
  const auto byte = [light](float value) { return static_cast<std::uint8_t>(std::min(255.F, value * light)); };
  return {byte(color.r), byte(color.g), byte(color.b)};
}

// The top of a cell is painted four pixels of a row at a time, in the compiler's portable vectors. Each lane works its
// pixel out with the same sums in the same order as a pixel painted alone, so the pictures come out the same to the
// byte.
using Floats = float __attribute__((vector_size(16)));
using Masks = std::int32_t __attribute__((vector_size(16)));
constexpr int lanes = 4;

Floats all(float value) { return Floats{value, value, value, value}; }
Floats chosen(Masks where, Floats yes, Floats no) {
  return reinterpret_cast<Floats>((reinterpret_cast<Masks>(yes) & where) | (reinterpret_cast<Masks>(no) & ~where));
}
/// Lane by lane, as std::max(), std::min(), std::abs() and unit() have it. The processor's own minimum and maximum
/// choose just as they do, given the values the other way round.
#if defined(__x86_64__)
Floats greater(Floats a, Floats b) { return _mm_max_ps(b, a); }
Floats lesser(Floats a, Floats b) { return _mm_min_ps(b, a); }
#else
Floats greater(Floats a, Floats b) { return chosen(a < b, b, a); }
Floats lesser(Floats a, Floats b) { return chosen(b < a, b, a); }
#endif
Floats magnitude(Floats value) { return reinterpret_cast<Floats>(reinterpret_cast<Masks>(value) & 0x7fffffff); }
Floats unit(Floats value) { return lesser(all(1), greater(all(0), value)); }
/// Of the lanes of a comparison, each of which is all ones or all zeros: read in halves, which is quicker than in
/// lanes.
bool every(Masks where) {
  std::uint64_t halves[2];
  std::memcpy(halves, &where, sizeof halves);
  return (halves[0] & halves[1]) == ~std::uint64_t{0};
}
bool none(Masks where) {
  std::uint64_t halves[2];
  std::memcpy(halves, &where, sizeof halves);
  return (halves[0] | halves[1]) == 0;
}

/// The channels of four pixels, from 0 to 255.
struct Four {
  Floats r;
  Floats g;
  Floats b;
};

// Lanes are filled from values at hand rather than one by one in memory, which the processor reads back slowly.
static_assert(std::endian::native == std::endian::little && sizeof(Color) == sizeof(std::int32_t));
std::int32_t bits(Color color) {
  std::int32_t value = 0;
  std::memcpy(&value, &color, sizeof value);
  return value;
}
/// From 0 to 255.
Tint channels_of(Color color) { return {1.F * color.r, 1.F * color.g, 1.F * color.b}; }
Four channels_of(Masks pixels) {
  const auto channel = [](Masks value) { return __builtin_convertvector(value & 0xff, Floats); };
  return {channel(pixels), channel(pixels >> 8), channel(pixels >> 16)};
}
/// As signed_noise() has it.
Floats signed_noise(Floats value) { return value / all(255.F) - all(0.5F); }

/// Reads a repeating image by pixels counted from the centre of a cell.
class Texture {
 public:
  Texture() = default;
  Texture(const Image& image, Point origin)
      : image_{&image}, origin_{floor_mod(origin.x, image.width()), floor_mod(origin.y, image.height())} {}

  Color color(Point pixel) const { return row(pixel.y)[column(pixel.x)]; }

  /// For reading a row at a time: the pixels of the row, and where each pixel lies in it.
  const Color* row(int y) const { return image_->row(wrapped(origin_.y + y, image_->height())); }
  int column(int x) const { return wrapped(origin_.x + x, image_->width()); }

  /// Reads down a column, a row after another from `pixel` on, wrapping as it goes.
  class Column {
   public:
    Column(const Image& image, int column, int row) : image_{&image}, column_{column}, row_{row} {}

    Color next() {
      const Color found = image_->row(row_)[column_];
      if (++row_ == image_->height()) row_ = 0;
      return found;
    }

   private:
    const Image* image_;
    int column_;
    int row_;
  };
  Column down_from(Point pixel) const {
    return {*image_, column(pixel.x), wrapped(origin_.y + pixel.y, image_->height())};
  }

 private:
  /// A cell's pixels seldom reach more than one repeat beyond the image, and dividing costs more than the rest.
  static int wrapped(int value, int size) {
    if (value < 0) {
      value += size;
    } else if (value >= size) {
      value -= size;
    }
    return value >= 0 && value < size ? value : floor_mod(value, size);
  }

  const Image* image_ = nullptr;
  Point origin_;
};

/// Reads a texture along the rows of a cell's picture, with each column wrapped once for all the rows. It reads a few
/// pixels beyond the right edge too, for the lanes that a row's last pixels leave over.
class TextureRows {
 public:
  TextureRows(const Texture& texture, int step)
      : texture_{&texture}, columns_(static_cast<std::size_t>(4 * step + lanes)) {
    for (int x = -2 * step; x < 2 * step + lanes; ++x) {
      columns_[static_cast<std::size_t>(x + 2 * step)] = texture.column(x);
    }
    middle_ = columns_.data() + 2 * step;
  }
  /// A copy would read the columns of the original.
  TextureRows(const TextureRows&) = delete;
  TextureRows(TextureRows&&) = default;
  TextureRows& operator=(const TextureRows&) = delete;

  void start_row(int y) { row_ = texture_->row(y); }
  Color operator[](int x) const { return row_[middle_[x]]; }
  /// The pixels from `x` on, which mostly lie side by side in the texture.
  Masks four(int x) const {
    const int* columns = middle_ + x;
    if (columns[lanes - 1] - columns[0] != lanes - 1) {
      return Masks{bits(row_[columns[0]]), bits(row_[columns[1]]), bits(row_[columns[2]]), bits(row_[columns[3]])};
    }
    Masks pixels;
    std::memcpy(&pixels, row_ + columns[0], sizeof pixels);
    return pixels;
  }

 private:
  const Texture* texture_ = nullptr;
  std::vector<int> columns_;
  const int* middle_ = nullptr;
  const Color* row_ = nullptr;
};

class CellPainter {
 public:
  CellPainter(Point cell, const Surroundings& around, int step, Sprites& sprites, const PatternOf& pattern_of,
              const Image& noise)
      : around_{around},
        sprites_{sprites},
        step_{step},
        scale_{pixels_per_unit(step)},
        flat_{(cell.x - cell.y) * 2 * step_, (cell.x + cell.y) * step_},
        noise_{noise, flat_} {
    for (const Point offset : neighbourhood) {
      const Tile& tile = runs_into(offset) ? around[offset].tile : own();
      grounds_[offset.y + 1][offset.x + 1] = {texture_of(tile, pattern_of), is_water(tile.kind) ? 1.F : 0.F};
      mixed_ = mixed_ || tile != own();
      dry_ = dry_ && !is_water(tile.kind);
      if (around[offset].rise != 0) uneven_.push_back(slope(offset));
    }
    // Whatever comes from the pictures is fetched here, so that the painting may be done on any thread.
    if (left_drop(around_) > 0 || right_drop(around_) > 0) rock_ = rock_texture(pattern_of);
    plain_ = leaves_as_it_is(ground({0, 0}).wetness);
    natural_ = is_natural(own().kind);
  }

  Picture top() const {
    Image image{{4 * step_, 2 * step_}};
    if (!mixed_ && uneven_.empty()) {
      TextureRows texture{ground({0, 0}).texture, step_};
      for (int y = -step_; y < step_; ++y) {
        const int half = half_width(step_, y);
        Color* row = image.row(y + step_) + 2 * step_;
        texture.start_row(y);
        for (int x = -half; x < half; ++x) row[x] = texture[x].with_alpha(255);
      }
      return diamond(std::move(image), step_);
    }
    // Whatever is the same along a row or a column is worked out once for it.
    std::vector<float> across(static_cast<std::size_t>(4 * step_ + lanes));
    for (int x = -2 * step_; x < 2 * step_ + lanes; ++x) {
      across[static_cast<std::size_t>(x + 2 * step_)] = (static_cast<float>(x) + 0.5F) / static_cast<float>(4 * step_);
    }
    const float* across_middle = across.data() + 2 * step_;
    Readers read{noise_, step_};
    for (int offset = 0; offset < 9; ++offset) {
      read.grounds.emplace_back(grounds_[offset / 3][offset % 3].texture, step_);
    }
    for (int y = -step_; y < step_; ++y) {
      const int half = half_width(step_, y);
      Color* row = image.row(y + step_) + 2 * step_;
      const float down = (static_cast<float>(y) + 0.5F) / static_cast<float>(2 * step_);
      read.noise.start_row(y);
      for (TextureRows& ground : read.grounds) ground.start_row(y);
      for (int x = -half; x < half; x += lanes) paint(read, row, x, std::min(lanes, half - x), down, across_middle);
    }
    return diamond(std::move(image), step_);
  }

  Picture cliff() const {
    const int left = left_drop(around_);
    const int right = right_drop(around_);
    if (left <= 0 && right <= 0) return {};
    Image image{{4 * step_, step_ + std::max(left, right)}};
    const Face face{*this, std::max(left, right)};
    for (int x = -2 * step_; x < 2 * step_; ++x) {
      const int edge = step_ - from_middle(x) / 2;
      const int drop = x < 0 ? left : right;
      if (drop <= 0) continue;
      const float overhang = face.turfed ? 3.5F + 14 * signed_noise(noise_.color({x, edge}).b) : 0;
      Texture::Column bare = rock_.down_from({x, 0});
      Texture::Column grown = ground({0, 0}).texture.down_from({x, edge});
      for (int depth = 0; depth < drop; ++depth) {
        image[{x + 2 * step_, edge + depth}] = face.color(bare.next(), grown.next(), x, overhang, depth, drop);
      }
    }
    return {image, {-2 * step_, 0}};
  }

 private:
  struct Ground {
    Texture texture;
    float wetness = 0;
  };
  /// The textures that a top reads, by rows.
  struct Readers {
    Readers(const Texture& noise_texture, int step) : noise{noise_texture, step} { grounds.reserve(9); }

    TextureRows noise;
    /// Of each neighbour, as grounds_ holds them.
    std::vector<TextureRows> grounds;

    const TextureRows& ground(Point offset) const {
      return grounds[static_cast<std::size_t>((offset.y + 1) * 3 + offset.x + 1)];
    }
  };
  /// A neighbour that lies higher or lower, and how strongly it marks the ground near it.
  struct Slope {
    Point offset;
    bool rises;
    /// Of the shade at the foot of a rise, or of the dark line for a drop behind the cell.
    float shade;
    /// Of the light on the brink of a drop.
    float rim;
    /// A drop behind the cell shows no face, so a dark line stands for it.
    bool behind;
    /// A little beyond the farthest mark.
    float reach;
  };

  const Tile& own() const { return around_[{0, 0}].tile; }
  const Ground& ground(Point offset) const { return grounds_[offset.y + 1][offset.x + 1]; }
  int level_pixels() const { return ceil_int(level_height * scale_); }

  bool runs_into(Point offset) const {
    const Surroundings::Cell& other = around_[offset];
    const int greatest_rise = is_water(own().kind) || is_water(other.tile.kind) ? 0 : level_pixels();
    return is_natural(own().kind) && is_natural(other.tile.kind) && std::abs(other.rise) <= greatest_rise;
  }

  Texture texture_of(const Tile& tile, const PatternOf& pattern_of) const {
    const Image& image = pattern_of(tile.sprite);
    const bool single_tile = image.width() <= 4 * step_;
    return {image, single_tile ? Point{2 * step_, step_} : flat_};
  }

  Texture rock_texture(const PatternOf& pattern_of) const {
    const SpriteId rock = sprites_.wall_set(static_cast<int>(around_.wall));
    return rock ? Texture{pattern_of(rock), {flat_.x, 0}} : ground({0, 0}).texture;
  }

  Slope slope(Point offset) const {
    const float levels = static_cast<float>(around_[offset].rise) / static_cast<float>(level_pixels());
    constexpr float margin = 1.001F;
    if (levels > 0) return {offset, true, std::min(0.5F, 0.18F + 0.12F * levels), 0, false, shade_reach * margin};
    return {offset,
            false,
            std::min(0.7F, 0.3F - 0.1F * levels),
            std::min(0.34F, 0.12F - 0.05F * levels),
            offset.x + offset.y < 0,
            rim_reach * margin};
  }

  /// Paints `count` pixels of a row from `x` on.
  void paint(const Readers& read, Color* row, int x, int count, float down, const float* across) const {
    const Four noise = channels_of(read.noise.four(x));
    Floats along;
    std::memcpy(&along, across + x, sizeof along);
    const Masks own_pixels = read.ground({0, 0}).four(x);
    const Floats place_x = all(down) + along;
    const Floats place_y = all(down) - along;
    const Floats light = relief(place_x, place_y, natural_ ? all(1) + all(1.6F) * signed_noise(noise.b) : all(1));
    // Away from its borders, ground that is neither damp nor foaming is its own texture, copied as it is where no mark
    // lights or shades it.
    const auto own_texture = [&] {
      if (!every(light == all(1))) return show(lit(channels_of(own_pixels), light), row + x, count);
      const Masks shown = own_pixels | static_cast<std::int32_t>(0xff000000U);
      std::memcpy(static_cast<void*>(row + x), &shown, static_cast<std::size_t>(count) * sizeof(Color));
    };
    if (!mixed_) return own_texture();
    const Floats wandered_x = place_x + all(wander) * signed_noise(noise.r);
    const Floats wandered_y = place_y + all(wander) * signed_noise(noise.g);
    const Floats share_x = share(wandered_x);
    const Floats share_y = share(wandered_y);
    if (plain_ && every((share_x == all(0)) & (share_y == all(0)))) return own_texture();
    show(lit(blend(read, x, wandered_x, wandered_y, share_x, share_y), light), row + x, count);
  }

  static void show(const Four& color, Color* pixels, int count) {
    const Masks shown = __builtin_convertvector(color.r, Masks) | __builtin_convertvector(color.g, Masks) << 8 |
                        __builtin_convertvector(color.b, Masks) << 16 | static_cast<std::int32_t>(0xff000000U);
    std::memcpy(static_cast<void*>(pixels), &shown, static_cast<std::size_t>(count) * sizeof(Color));
  }

  /// As opaque() does it.
  static Four lit(const Four& color, Floats light) {
    const auto byte = [light](Floats value) { return lesser(all(255), value * light); };
    return {byte(color.r), byte(color.g), byte(color.b)};
  }

  /// How much of a neighbour's ground shows beside a border.
  static Floats share(Floats along) { return unit((magnitude(along) - all(0.5F) + all(softness)) / all(2 * softness)); }

  Four blend(const Readers& read, int x, Floats place_x, Floats place_y, Floats share_x, Floats share_y) const {
    const Floats weights[4]{(all(1) - share_x) * (all(1) - share_y), share_x * (all(1) - share_y),
                            (all(1) - share_x) * share_y, share_x * share_y};
    const Masks left = place_x < all(0);
    const Masks up = place_y < all(0);
    // Mostly the lanes all lie on the same side of the middle, and read the same neighbours.
    const bool together = (every(left) || none(left)) && (every(up) || none(up));
    Four color{all(0), all(0), all(0)};
    Floats wetness = all(0);
    // The grounds that a lane does not reach add nothing, with a weight of 0.
    for (int which = 0; which < 4; ++which) {
      if (every(weights[which] == all(0))) continue;
      const auto offset = [&](int lane) {
        return Point{which % 2 == 1 ? (left[lane] != 0 ? -1 : 1) : 0, which >= 2 ? (up[lane] != 0 ? -1 : 1) : 0};
      };
      Masks pixels;
      Floats wet;
      if (together) {
        pixels = read.ground(offset(0)).four(x);
        wet = all(ground(offset(0)).wetness);
      } else {
        const auto pixel = [&](int lane) { return bits(read.ground(offset(lane))[x + lane]); };
        const auto wet_at = [&](int lane) { return ground(offset(lane)).wetness; };
        pixels = Masks{pixel(0), pixel(1), pixel(2), pixel(3)};
        wet = Floats{wet_at(0), wet_at(1), wet_at(2), wet_at(3)};
      }
      const Four added = channels_of(pixels);
      const Floats weight = weights[which];
      color = {color.r + added.r * weight, color.g + added.g * weight, color.b + added.b * weight};
      wetness = wetness + wet * weight;
    }
    return dry_ ? color : wet(color, wetness);
  }

  /// Ground is damp along a shore, and foams where it meets the water.
  static Four wet(const Four& color, Floats wetness) {
    const Floats damp = unit(all(1) - magnitude(wetness - all(0.3F)) * all(3.4F));
    const Floats foam = unit(all(1) - magnitude(wetness - all(0.72F)) * all(5));
    const Floats foaming = all(0.4F) * foam;
    const Floats dimming = all(1) - all(0.3F) * damp;
    const auto mixed = [&](Floats channel, float foam_channel) {
      return (channel + (all(foam_channel) - channel) * foaming) * dimming;
    };
    return {mixed(color.r, foam_color.r), mixed(color.g, foam_color.g), mixed(color.b, foam_color.b)};
  }
  /// Whether wet() leaves the colour of ground as wet as the cell's own as it is, as it does for ground that is dry
  /// or under water: the foam adds nothing and the damp darkens by a factor of 1.
  static bool leaves_as_it_is(float wetness) {
    const float damp = unit(1 - std::abs(wetness - 0.3F) * 3.4F);
    const float foam = unit(1 - std::abs(wetness - 0.72F) * 5);
    return 0.4F * foam == 0 && 1 - 0.3F * damp == 1;
  }

  /// Ground is darker at the foot of a rise, and catches the light on the brink of a drop. Each mark fades to nothing
  /// within its reach, so where no lane is within it, it is left out.
  Floats relief(Floats place_x, Floats place_y, Floats stretch) const {
    Floats shade = all(0);
    Floats rim = all(0);
    for (const Slope& slope : uneven_) {
      const Point offset = slope.offset;
      const Floats x = offset.x == 0 ? all(0) : all(0.5F) - place_x * all(static_cast<float>(offset.x));
      const Floats y = offset.y == 0 ? all(0) : all(0.5F) - place_y * all(static_cast<float>(offset.y));
      Floats distance;
      if (offset.x == 0 || offset.y == 0) {
        distance = (x + y) * stretch;
      } else {
        // The distance to a corner is no shorter than that along either side, so the roots are seldom needed; the
        // margin is far wider than the rounding of either.
        if (every((x > all(0)) & (y > all(0)) & (greater(x, y) * stretch > all(slope.reach)))) continue;
        const Floats squares = x * x + y * y;
        const Floats roots{std::sqrt(squares[0]), std::sqrt(squares[1]), std::sqrt(squares[2]), std::sqrt(squares[3])};
        distance = chosen((x == all(0)) | (y == all(0)), x + y, roots) * stretch;
      }
      if (slope.rises) {
        if (every(distance >= all(shade_reach))) continue;
        const Floats nearness = unit(all(1) - distance / all(shade_reach));
        shade = greater(shade, nearness * nearness * all(slope.shade));
      } else {
        if (every(distance >= all(rim_reach))) continue;
        rim = greater(rim, unit(all(1) - distance / all(rim_reach)) * all(slope.rim));
        if (slope.behind) shade = greater(shade, unit(all(2) - distance / all(brink_width)) * all(slope.shade));
      }
    }
    return (all(1) - shade) * (all(1) + rim);
  }

  /// Turf hangs raggedly over the face under natural ground. What depends only on the depth is worked out once.
  struct Face {
    Face(const CellPainter& painter, int deepest)
        : turfed{is_natural(painter.own().kind) && !is_water(painter.own().kind)},
          downs(static_cast<std::size_t>(deepest)),
          growths(static_cast<std::size_t>(deepest)),
          feet(static_cast<std::size_t>(deepest) + 1) {
      for (int depth = 0; depth < deepest; ++depth) {
        const float down = static_cast<float>(depth) / static_cast<float>(painter.scale_);
        downs[static_cast<std::size_t>(depth)] = down;
        growths[static_cast<std::size_t>(depth)] = unit(down / 5);
      }
      // By how far the face goes on below.
      for (int below = 0; below <= deepest; ++below) {
        feet[static_cast<std::size_t>(below)] =
            0.78F + 0.22F * unit(static_cast<float>(below) / static_cast<float>(painter.level_pixels()));
      }
    }

    Color color(Color rock, Color turf_grown, int x, float overhang, int depth, int drop) const {
      const float side_light = x < 0 ? 0.92F : 0.66F;
      const float down = downs[static_cast<std::size_t>(depth)];
      const float turf = unit(overhang - down);
      const float under_turf = turfed ? 0.7F + 0.3F * unit((down - overhang) / 3) : 1;
      const float foot = feet[static_cast<std::size_t>(drop - depth)];
      const Tint bare = channels_of(rock) * (side_light * under_turf * foot);
      const Tint grown =
          channels_of(turf_grown) * (1.05F + (side_light - 1.25F) * growths[static_cast<std::size_t>(depth)]);
      return opaque(bare + (grown - bare) * turf, 1);
    }

    bool turfed;
    std::vector<float> downs;
    std::vector<float> growths;
    std::vector<float> feet;
  };

  const Surroundings& around_;
  Sprites& sprites_;
  int step_;
  double scale_;
  /// Where the cell's centre would be on a flat map, in pixels.
  Point flat_;
  Texture noise_;
  Ground grounds_[3][3];
  Texture rock_;
  bool mixed_ = false;
  /// Whether the cell's own ground, where no other runs into it, is its texture as it is.
  bool plain_ = false;
  /// Whether no ground about it is wet, which leaves the wetness of every blend at 0, where wet() changes nothing.
  bool dry_ = true;
  /// Whether it is rough, which makes the marks of rises and drops ragged.
  bool natural_ = false;
  /// The neighbours that lie higher or lower.
  std::vector<Slope> uneven_;
};

/// In pixels at one step: how far a mass of rock rises above its foot, and how far its faces reach down below it.
struct RockPixels {
  int height;
  int depth;

  RockPixels(RockSize size, int step)
      : height{round_int(size.height * pixels_per_unit(step))},
        depth{height_in_pixels(size.top, step) - height_in_pixels(size.bottom, step)} {}

  /// Of the column `x`, from its top down to where its faces end.
  int top(int step, int x) const { return -height - half(step, x); }
  int bottom(int step, int x) const { return half(step, x) + step / 2 + depth; }
  static int half(int step, int x) { return step - from_middle(x) / 2; }
};

/// A block of rock whose top darkens towards the back, so that the rock seems to go on into the dark; a low one is
/// only a rim of the floor, and lit like it. The faces are lit from the floor below them and fade upwards.
Picture paint_rock(Point cell, RockPixels size, int step, const Texture& rock, const Texture& noise) {
  const int height = size.height;
  const bool rim = height < step;
  const float top_light = rim ? 1.0F : 0.45F;
  const float back_light = rim ? 0.8F : 0.14F;
  const int margin = step / 2 + size.depth;
  const Point corner{-2 * step, -height - step};
  Image image{{4 * step, height + 2 * step + margin}};
  const Point flat{(cell.x - cell.y) * 2 * step, (cell.x + cell.y) * step};
  // Of each value of the noise, worked out once rather than for every pixel.
  static const std::array<float, 256> grain_of = [] {
    std::array<float, 256> grains{};
    for (std::size_t value = 0; value < grains.size(); ++value) {
      grains[value] = 0.85F + 0.3F * signed_noise(static_cast<std::uint8_t>(value));
    }
    return grains;
  }();
  for (int x = -2 * step; x < 2 * step; ++x) {
    const int half = RockPixels::half(step, x);
    const float side_light = x < 0 ? 0.9F : 0.62F;
    const int top = size.top(step, x);
    Texture::Column grains = noise.down_from(Point{x, top} + flat);
    Texture::Column tops = rock.down_from(Point{x, top} - corner);
    Texture::Column faces = rock.down_from({x, top + height});
    for (int y = top; y < size.bottom(step, x); ++y) {
      const Point pixel{x, y};
      const float grain = grain_of[grains.next().b];
      const Color on_top = tops.next();
      const Color on_face = faces.next();
      if (y < -height + half) {
        const float backness = unit(static_cast<float>(-height + half - y) / static_cast<float>(2 * half + 1));
        image[pixel - corner] = opaque(channels_of(on_top), grain * (top_light + (back_light - top_light) * backness));
        continue;
      }
      const float up = unit(static_cast<float>(half - y) / static_cast<float>(height));
      const float foot = y > half ? 0.7F : 1;
      image[pixel - corner] = opaque(channels_of(on_face), side_light * grain * foot * (1 - 0.55F * up));
    }
  }
  return {image, corner};
}

/// Scales by whole pixels from one step to another, so fast that a frame of a zoom can afford it for every cell. The
/// picture takes the exact shape that it would have if painted at the new step, so that cells still meet without
/// gaps, and every pixel of it is taken from the nearest pixel of the old shape.
class RoughScale {
 public:
  RoughScale(const Picture& painted, int from, int to) : painted_{painted}, from_{from}, to_{to} {}

  /// Where `pixel` of the new lies in the old, no further than `low` and `high`.
  int source(int pixel, int low, int high) const {
    return std::clamp(floor_div((2 * pixel + 1) * from_, 2 * to_), low, high);
  }
  Color color(Point old_pixel) const {
    const Rect bounds = painted_.bounds();
    const int x = std::clamp(old_pixel.x - bounds.x, 0, bounds.w - 1);
    const int y = std::clamp(old_pixel.y - bounds.y, 0, bounds.h - 1);
    return painted_.pixels()[{x, y}];
  }

  /// Each face is stretched from its old depth to its new one.
  Picture cliff(const Surroundings& old_around, const Surroundings& around) const {
    const int left = left_drop(around);
    const int right = right_drop(around);
    if (left <= 0 && right <= 0) return {};
    Image image{{4 * to_, to_ + std::max(left, right)}};
    for (int x = -2 * to_; x < 2 * to_; ++x) {
      const int drop = x < 0 ? left : right;
      const int old_x = source(x, -2 * from_, 2 * from_ - 1);
      const int old_drop = std::max(1, old_x < 0 ? left_drop(old_around) : right_drop(old_around));
      const int edge = to_ - from_middle(x) / 2;
      const int old_edge = from_ - from_middle(old_x) / 2;
      for (int depth = 0; depth < drop; ++depth) {
        const int old_depth = std::clamp(floor_div((2 * depth + 1) * old_drop, 2 * drop), 0, old_drop - 1);
        image[{x + 2 * to_, edge + depth}] = color({old_x, old_edge + old_depth});
      }
    }
    return {image, {-2 * to_, 0}};
  }

  Picture rock(RockPixels old_size, RockPixels size) const {
    const Point corner{-2 * to_, -size.height - to_};
    Image image{{4 * to_, size.height + 2 * to_ + to_ / 2 + size.depth}};
    for (int x = -2 * to_; x < 2 * to_; ++x) {
      const int old_x = source(x, -2 * from_, 2 * from_ - 1);
      const int old_top = old_size.top(from_, old_x);
      const int old_bottom = old_size.bottom(from_, old_x) - 1;
      for (int y = size.top(to_, x); y < size.bottom(to_, x); ++y) {
        image[Point{x, y} - corner] = color({old_x, source(y, old_top, old_bottom)});
      }
    }
    return {image, corner};
  }

 private:
  const Picture& painted_;
  int from_;
  int to_;
};

}  // namespace

void GroundPictures::begin_frame(Repainting repainting, int step) {
  step_ = step;
  if (diamond_step_ != step) {
    diamond_step_ = step;
    diamond_ = diamond_rows(diamond_step_);
  }
  // While zooming, the cells that go off the screen are soon wanted again.
  if (repainting != Repainting::Least && kept_.size() + rocks_.size() > used_ + used_ / 2) {
    std::erase_if(kept_, [this](const auto& entry) { return entry.second.frame != frame_; });
    std::erase_if(rocks_, [this](const auto& entry) { return entry.second.frame != frame_; });
  }
  // While the zoom changes, what is painted is painted at one step for as long as the frame's stays within a quarter
  // of it.
  if (repainting != Repainting::Least || 4 * painting_step_ > 5 * step || 4 * step > 5 * painting_step_) {
    painting_step_ = step;
  }
  // Rough patterns serve only the steps that a zoom paints at.
  std::erase_if(rough_patterns_, [&](const auto& entry) {
    return repainting != Repainting::Least || (entry.first.second != painting_step_ && entry.first.second != step);
  });
  repainting_ = repainting;
  pixels_left_ = repainted_pixels_per_frame;
  rough_ = false;
  ++frame_;
  used_ = 0;
}

ShownGround GroundPictures::picture(Point cell, Sprites& sprites) {
  const int step = step_;
  const Surroundings around = surroundings(cell, step);
  const auto [entry, is_new] = kept_.try_emplace(key(cell));
  KeptGround& kept = entry->second;
  ++used_;
  // What was painted roughly is painted again as the repainting of a settled zoom reaches it.
  if ((is_new && take_ahead(cell, step, around, kept)) ||
      (!is_new && kept.step == step && kept.surroundings == around && !(kept.rough && repaints(8 * step * step)))) {
    kept.frame = frame_;
    rough_ = rough_ || kept.rough;
    return {kept.picture.top, step, kept.picture.cliff};
  }
  kept.frame = frame_;

  const Surroundings& old = kept.surroundings;
  const bool scalable = !is_new && kept.step != step && old == surroundings(cell, kept.step) && same_faces(old, around);
  if (!scalable || repaints(8 * step * step)) {
    const Painting painting = painting_of(cell, around);
    const PatternOf pattern_of = [&](SpriteId texture) -> const Image& {
      return pattern(texture, painting.step, sprites);
    };
    const CellPainter painter{cell, painting.around, painting.step, sprites, pattern_of, noise(painting.step)};
    static_cast<Kept<GroundPicture>&>(kept) = {{painter.top(), painter.cliff()}, painting.step};
    kept.surroundings = painting.around;
    kept.rough = paints_roughly(painting.step);
    if (!kept.rough) sharp_step_ = painting.step;
    kept.frame = frame_;
    if (painting.step == step) return {kept.picture.top, step, kept.picture.cliff};
  }
  // The top is stretched as it is drawn, which costs less than keeping another picture of it.
  const GroundPicture& faces = scaled(kept, step, [&](const GroundPicture& painted) {
    return GroundPicture{{}, RoughScale{painted.cliff, kept.step, step}.cliff(old, around)};
  });
  return {kept.picture.top, kept.step, faces.cliff};
}

void GroundPictures::prepaint(const std::vector<Point>& cells, Sprites& sprites, Bands& bands) {
  const int step = step_;
  const int painted_at = painting_step_;
  std::vector<Job> jobs;
  // Those whose faces would not scale from the painting step.
  std::vector<Job> at_camera_step;
  for (const Point cell : cells) {
    if (!map_.has_ground(cell)) continue;
    const Surroundings around = surroundings(cell, step);
    const auto [entry, is_new] = kept_.try_emplace(key(cell));
    KeptGround& kept = entry->second;
    if (is_new && take_ahead(cell, step, around, kept)) {
      kept.frame = frame_;
      continue;
    }
    if (!is_new && kept.surroundings == (kept.step == step ? around : surroundings(cell, kept.step))) {
      // Either at hand, or scaled roughly unless the frame's share of repainting reaches it, as picture() would have
      // it: after a zoom, the cells that it repaints are many.
      if (kept.step == step ? !kept.rough || !repaints(8 * step * step)
                            : same_faces(kept.surroundings, around) && !repaints(8 * step * step)) {
        continue;
      }
    }
    const Painting painting = painting_of(cell, around);
    (painting.step == painted_at ? jobs : at_camera_step).push_back({&kept, cell, painting.around});
  }
  paint(jobs, painted_at, sprites, bands);
  paint(at_camera_step, step, sprites, bands);
}

void GroundPictures::paint_ahead(const std::vector<Point>& cells, Sprites& sprites, Bands& bands, int pixels) {
  // While the zoom changes, what is painted now is soon of no use.
  if (repainting_ == Repainting::Least) return;
  const int step = step_;
  std::vector<Job> jobs;
  for (const Point cell : cells) {
    if (!map_.has_ground(cell) || kept_.contains(key(cell))) continue;
    const auto [entry, is_new] = ahead_.try_emplace(key(cell));
    KeptGround& ahead = entry->second;
    const Surroundings around = surroundings(cell, step);
    if (!is_new && ahead.step == step && ahead.surroundings == around) {
      ahead.frame = frame_;
    } else if (pixels > 0) {
      pixels -= 8 * step * step;
      jobs.push_back({&ahead, cell, around});
    } else {
      ahead_.erase(entry);
    }
  }
  paint(jobs, step, sprites, bands);
  std::erase_if(ahead_, [this](const auto& entry) { return entry.second.frame != frame_; });
}

bool GroundPictures::take_ahead(Point cell, int step, const Surroundings& around, KeptGround& kept) {
  const auto found = ahead_.find(key(cell));
  if (found == ahead_.end()) return false;
  const bool current = found->second.step == step && found->second.surroundings == around;
  if (current) kept = std::move(found->second);
  ahead_.erase(found);
  return current;
}

void GroundPictures::paint(const std::vector<Job>& jobs, int step, Sprites& sprites, Bands& bands) {
  if (jobs.empty()) return;
  // The painters are made here, since they fetch what they need from the pictures, and paint on every thread. At a
  // new zoom, the patterns that they fetch are made on every thread first.
  std::vector<SpriteId> textures;
  for (const Job& job : jobs) {
    for (const Surroundings::Cell& cell : job.around.cells) textures.push_back(cell.tile.sprite);
    if (const SpriteId rock = sprites.wall_set(static_cast<int>(job.around.wall))) textures.push_back(rock);
  }
  // So is the noise, first, a band of its rows on each thread: at the greatest zoom it takes longer than any pattern.
  const bool rough = paints_roughly(step);
  if (rough) {
    make_rough_patterns(textures, step, sprites, bands);
  } else {
    if (noise_step_ != step) {
      noise_ = make_noise(step, &bands);
      noise_step_ = step;
    }
    sprites.make_patterns(textures, pixels_per_unit(step), bands);
    sharp_step_ = step;
  }
  const PatternOf pattern_of = [&](SpriteId texture) -> const Image& { return pattern(texture, step, sprites); };
  std::vector<CellPainter> painters;
  painters.reserve(jobs.size());
  for (const Job& job : jobs) painters.emplace_back(job.cell, job.around, step, sprites, pattern_of, noise(step));
  bands.share(static_cast<int>(jobs.size()), [&](int index) {
    const Job& job = jobs[static_cast<std::size_t>(index)];
    const CellPainter& painter = painters[static_cast<std::size_t>(index)];
    static_cast<Kept<GroundPicture>&>(*job.kept) = {{painter.top(), painter.cliff()}, step};
    job.kept->surroundings = job.around;
    job.kept->rough = rough;
    job.kept->frame = frame_;
  });
}

bool GroundPictures::make_ready(int step, Sprites& sprites, Bands& bands, int pixels) {
  const double scale = pixels_per_unit(step);
  std::vector<SpriteId> textures;
  const auto want = [&](SpriteId texture) {
    if (texture && !sprites.has_pattern(texture, scale) &&
        std::find(textures.begin(), textures.end(), texture) == textures.end()) {
      textures.push_back(texture);
    }
  };
  for (const auto& [key, kept] : kept_) {
    if (kept.frame != frame_) continue;
    for (const Surroundings::Cell& cell : kept.surroundings.cells) want(cell.tile.sprite);
    want(sprites.wall_set(static_cast<int>(kept.surroundings.wall)));
  }
  if (std::any_of(rocks_.begin(), rocks_.end(), [this](const auto& entry) { return entry.second.frame == frame_; })) {
    want(sprites.wall_set(static_cast<int>(WallSet::Stone)));
  }
  // A pattern takes about as long as the share of the noise. However many threads there are, the shares are the same,
  // so that each frame is as one thread draws it.
  if (!textures.empty()) {
    textures.resize(1);
    sprites.make_patterns(textures, scale, bands);
    return false;
  }
  if (noise_step_ != step) {
    if (next_noise_step_ != step) {
      next_noise_ = Image{noise_size(step)};
      next_noise_step_ = step;
      next_noise_rows_ = 0;
    }
    const int width = next_noise_.width();
    const int rows = std::clamp(pixels / width, 1, next_noise_.height() - next_noise_rows_);
    make_noise_rows(next_noise_, step, {0, next_noise_rows_, width, rows}, &bands);
    next_noise_rows_ += rows;
    if (next_noise_rows_ < next_noise_.height()) return false;
    noise_ = std::move(next_noise_);
    noise_step_ = step;
    next_noise_ = {};
    next_noise_step_ = 0;
  }
  // What is painted at this step from now on is painted sharp.
  sharp_step_ = step;
  return true;
}

bool GroundPictures::paints_roughly(int step) const {
  return repainting_ == Repainting::Least && sharp_step_ > 0 && step != sharp_step_;
}

void GroundPictures::make_rough_patterns(const std::vector<SpriteId>& textures, int step, Sprites& sprites,
                                         Bands& bands) {
  struct Job {
    std::pair<int, int> key;
    const Image* from;
    Size size;
    Image made;
  };
  std::vector<Job> jobs;
  const auto wanted = [&](std::pair<int, int> key) {
    return !rough_patterns_.contains(key) &&
           std::none_of(jobs.begin(), jobs.end(), [&](const Job& job) { return job.key == key; });
  };
  // What they are scaled from is fetched here, and each is scaled on a thread of its own.
  for (const SpriteId texture : textures) {
    if (!wanted({texture.index, step})) continue;
    jobs.push_back({{texture.index, step},
                    &pattern_to_scale(texture, sprites),
                    sprites.pattern_size(texture, pixels_per_unit(step)),
                    {}});
  }
  if (noise_step_ != step && wanted({-1, step})) {
    jobs.push_back({{-1, step}, &noise(sharp_step_), noise_size(step), {}});
  }
  bands.share(static_cast<int>(jobs.size()), [&](int index) {
    Job& job = jobs[static_cast<std::size_t>(index)];
    job.made = roughly_resized(*job.from, job.size);
  });
  for (Job& job : jobs) rough_patterns_.emplace(job.key, std::move(job.made));
}

const Image& GroundPictures::pattern(SpriteId texture, int step, Sprites& sprites) {
  if (!paints_roughly(step)) return sprites.pattern(texture, pixels_per_unit(step));
  const auto [found, is_new] = rough_patterns_.try_emplace({texture.index, step});
  if (is_new) {
    found->second =
        roughly_resized(pattern_to_scale(texture, sprites), sprites.pattern_size(texture, pixels_per_unit(step)));
  }
  return found->second;
}

const Image& GroundPictures::pattern_to_scale(SpriteId texture, Sprites& sprites) {
  // At whatever scale it is, so that only a pattern never made holds up the frame.
  if (const Image* at_hand = sprites.pattern_at_hand(texture)) return *at_hand;
  return sprites.pattern(texture, pixels_per_unit(sharp_step_));
}

Stretch GroundPictures::stretch(int step) const {
  return {step, diamond_step_, diamond_bounds(diamond_step_), diamond_};
}

void GroundPictures::prepaint_rocks(const std::vector<std::pair<Point, RockSize>>& rocks, Sprites& sprites,
                                    Bands& bands) {
  struct Job {
    KeptRock* kept;
    Point cell;
    RockSize size;
  };
  const int step = step_;
  const int painted_at = painting_step_;
  std::vector<Job> jobs;
  for (const auto& [cell, size] : rocks) {
    const auto [entry, is_new] = rocks_.try_emplace(key(cell));
    // Rock of the same size kept at another step, or painted roughly, is shown as it is unless the frame's share of
    // repainting reaches it, as rock() would have it.
    const KeptRock& kept = entry->second;
    if (!is_new && kept.size == size &&
        ((kept.step == step && !kept.rough) || !repaints(4 * step * (RockPixels{size, step}.height + 2 * step)))) {
      continue;
    }
    jobs.push_back({&entry->second, cell, size});
  }
  if (jobs.empty()) return;
  // What comes from the pictures is fetched here, so that the painting may be done on any thread. At a new zoom, the
  // noise is made on all of them first, a band of its rows on each, and then the stone.
  const SpriteId stone_sprite = sprites.wall_set(static_cast<int>(WallSet::Stone));
  const bool rough = paints_roughly(painted_at);
  if (rough) {
    make_rough_patterns({stone_sprite}, painted_at, sprites, bands);
  } else {
    if (noise_step_ != painted_at) {
      noise_ = make_noise(painted_at, &bands);
      noise_step_ = painted_at;
    }
    sprites.make_patterns({stone_sprite}, pixels_per_unit(painted_at), bands);
    sharp_step_ = painted_at;
  }
  const Image& stone = pattern(stone_sprite, painted_at, sprites);
  const Texture noise_texture{noise(painted_at), {0, 0}};
  bands.share(static_cast<int>(jobs.size()), [&](int index) {
    const Job& job = jobs[static_cast<std::size_t>(index)];
    const Point flat{(job.cell.x - job.cell.y) * 2 * painted_at, (job.cell.x + job.cell.y) * painted_at};
    const Texture rock{stone, {flat.x, 0}};
    static_cast<Kept<Picture>&>(*job.kept) = {
        paint_rock(job.cell, {job.size, painted_at}, painted_at, rock, noise_texture), painted_at};
    job.kept->size = job.size;
    job.kept->rough = rough;
    job.kept->frame = frame_;
  });
}

const Picture& GroundPictures::rock(Point cell, RockSize size, Sprites& sprites) {
  const int step = step_;
  const auto [entry, is_new] = rocks_.try_emplace(key(cell));
  KeptRock& kept = entry->second;
  kept.frame = frame_;
  ++used_;
  const bool same = !is_new && kept.size == size;
  const RockPixels pixels{size, step};
  const int repainted = 4 * step * (pixels.height + 2 * step);
  if (same && kept.step == step && (!kept.rough || !repaints(repainted))) {
    rough_ = rough_ || kept.rough;
    return kept.picture;
  }

  // Rock painted roughly at this step is here only once the frame's share of repainting has reached it.
  if (!same || kept.step == step || repaints(repainted)) {
    const int painted_at = painting_step_;
    const Point flat{(cell.x - cell.y) * 2 * painted_at, (cell.x + cell.y) * painted_at};
    const SpriteId stone = sprites.wall_set(static_cast<int>(WallSet::Stone));
    const Texture rock{pattern(stone, painted_at, sprites), {flat.x, 0}};
    static_cast<Kept<Picture>&>(kept) = {
        paint_rock(cell, {size, painted_at}, painted_at, rock, Texture{noise(painted_at), {0, 0}}), painted_at};
    kept.size = size;
    kept.rough = paints_roughly(painted_at);
    if (!kept.rough) sharp_step_ = painted_at;
    kept.frame = frame_;
    if (painted_at == step) return kept.picture;
  }
  return scaled(kept, step, [&](const Picture& painted) {
    return RoughScale{painted, kept.step, step}.rock({size, kept.step}, pixels);
  });
}

bool GroundPictures::repaints(int pixels) {
  switch (repainting_) {
    case Repainting::Least: return false;
    case Repainting::Gradual:
      if (pixels_left_ <= 0) return false;
      pixels_left_ -= pixels;
      return true;
    case Repainting::All: break;
  }
  return true;
}

template <class Painted>
const Painted& GroundPictures::scaled(Kept<Painted>& kept, int step, const auto& scale) {
  rough_ = true;
  if (kept.scaled_step != step) {
    kept.scaled = scale(kept.picture);
    kept.scaled_step = step;
  }
  return kept.scaled;
}

const Image& GroundPictures::noise(int step) {
  if (noise_step_ != step && paints_roughly(step)) {
    const auto [found, is_new] = rough_patterns_.try_emplace({-1, step});
    if (is_new) found->second = roughly_resized(noise(sharp_step_), noise_size(step));
    return found->second;
  }
  if (noise_step_ != step) {
    noise_ = make_noise(step);
    noise_step_ = step;
  }
  return noise_;
}

GroundPictures::Painting GroundPictures::painting_of(Point cell, const Surroundings& around) const {
  const int step = painting_step_;
  if (step == step_) return {step, around};
  Surroundings painted = surroundings(cell, step);
  if (!same_faces(painted, around)) return {step_, around};
  return {step, painted};
}

Surroundings GroundPictures::surroundings(Point cell, int step) const {
  const Tile own = *map_.tile(cell);
  const double level = map_.level(cell);
  Surroundings around{.wall = map_.wall(cell)};
  for (const Point offset : neighbourhood) {
    const std::optional<Tile> tile = map_.tile(cell + offset);
    const double other = tile ? map_.level(cell + offset) : level;
    around[offset] = {tile.value_or(own),
                      other == level ? 0 : height_in_pixels(other, step) - height_in_pixels(level, step)};
  }
  return around;
}

}  // namespace tarnwick
