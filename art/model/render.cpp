/*
 * Turns a model into an image. The entry points choose a framing, from which `Painter` makes a
 * lens, depth maps of the opaque and the see-through shapes, and the lighting. It then shades
 * several samples per pixel, adds the ground shadow and the halo of glowing shapes, and encodes
 * the result. Light stays linear and premultiplied until that last step.
 */
#include "art/model/render.h"

#include <cstdint>

#include "art/model/depth_map.h"
#include "art/model/lighting.h"

namespace tarnwick::art {
namespace {

constexpr int samples_per_side = 2;
constexpr int anchor_height = 48;
constexpr Vec3 ink{0.004, 0.003, 0.004};

/// Linear light, premultiplied by its alpha.
struct Sample {
  Vec3 light{};
  double alpha = 0;

  // Lays a colour over what is there. Two coats at opacity 0.5 on an empty sample give alpha 0.5,
  // then 0.75.
  void cover(Vec3 color, double opacity) { *this = {mix(light, color, opacity), alpha + (1 - alpha) * opacity}; }
};

Lens lens_for(const Framing& framing) {
  const double round = radians(framing.viewpoint.round);
  const double down = radians(framing.viewpoint.down);
  // The level direction towards the viewer. Tilting it by `down` gives `back`, and the three axes
  // stay at right angles: at 90 degrees `back` is the zenith and `up` is -level.
  const Vec3 level{std::sin(round), std::cos(round), 0};
  const Vec3 zenith{0, 0, 1};
  return {.right = {level.y, -level.x, 0},
          .up = zenith * std::cos(down) - level * std::sin(down),
          .back = level * std::cos(down) + zenith * std::sin(down),
          .centre = framing.centre,
          .spacing = 1 / (framing.scale * samples_per_side),
          .width = framing.width * samples_per_side,
          .height = framing.height * samples_per_side};
}

// Follows the first operand down to a solid. That one material decides for the whole composite
// whether it is opaque and whether it casts a shadow.
const Material& main_material(const Shape& shape) {
  return shape.is_solid() ? shape.material : main_material(shape.operands[0]);
}

// The pointers lead into the model's own list, so the model must stay alive and unchanged while
// they are in use.
template <class Test>
std::vector<const Shape*> shapes_where(const Model& model, Test test) {
  std::vector<const Shape*> chosen;
  for (const Shape& shape : model.shapes()) {
    if (test(main_material(shape))) chosen.push_back(&shape);
  }
  return chosen;
}

bool is_opaque(const Material& material) { return material.opacity >= 1; }
bool is_translucent(const Material& material) { return !is_opaque(material); }
bool casts_shadow(const Material& material) { return is_opaque(material) && material.surface != Surface::Glow; }

std::uint8_t to_byte(double share) { return static_cast<std::uint8_t>(std::clamp(share, 0.0, 1.0) * 255 + 0.5); }

/// Brightness above the knee is squeezed, so that highlights keep their form.
std::uint8_t encode(double light) {
  constexpr double knee = 0.75;
  // The curve leaves the knee with slope 1, so no step shows, and it can't pass 1: a light of 1
  // becomes about 0.94.
  if (light > knee) light = knee + (1 - knee) * std::tanh((light - knee) / (1 - knee));
  return to_byte(std::sqrt(std::max(light, 0.0)));
}

/// A box blur of every line of a grid whose lines lie `line_stride` apart, and the cells of a line `stride` apart.
void blur_lines(std::vector<Vec3>& grid, int lines, int line_stride, int cells, int stride) {
  constexpr int radius = 2;
  // Reading from a copy keeps cells already blurred out of their neighbours' sums.
  const std::vector<Vec3> sharp = grid;
  for (int line = 0; line < lines; ++line) {
    for (int cell = 0; cell < cells; ++cell) {
      Vec3 sum;
      for (int i = std::max(0, cell - radius); i <= std::min(cells - 1, cell + radius); ++i) {
        sum += sharp[line * line_stride + i * stride];
      }
      // The divisor stays 5 at the border, where fewer cells are summed, so light there fades as
      // if darkness lay beyond.
      grid[line * line_stride + cell * stride] = sum / (2 * radius + 1);
    }
  }
}

class Painter {
 public:
  Painter(const Model& model, const Framing& framing, Finish finish)
      : size_{framing.width, framing.height},
        finish_{finish},
        lens_{lens_for(framing)},
        solids_{lens_, shapes_where(model, is_opaque)},
        veils_{lens_, shapes_where(model, is_translucent)},
        lighting_{lens_, shapes_where(model, casts_shadow), finish.shadow},
        pixels_(static_cast<std::size_t>(size_.w) * size_.h),
        halo_(pixels_.size()) {}

  // Call it once per painter, since the pixels and the halo accumulate. The halo has to wait until
  // every pixel is sampled because it spreads light to neighbours.
  Image paint() {
    for (int y = 0; y < size_.h; ++y) {
      for (int x = 0; x < size_.w; ++x) paint_pixel(x, y);
    }
    if (glows_) add_halo();
    Image image{size_};
    std::transform(pixels_.begin(), pixels_.end(), image.begin(), [](const Sample& pixel) {
      // Undoes the premultiplication, as the image holds plain colour beside its alpha. The floor
      // avoids dividing by zero in empty pixels.
      const Vec3 color = pixel.light / std::max(pixel.alpha, 1e-6);
      return Color{encode(color.x), encode(color.y), encode(color.z), to_byte(pixel.alpha)};
    });
    return image;
  }

 private:
  void paint_pixel(int x, int y) {
    constexpr int count = samples_per_side * samples_per_side;
    const int index = y * size_.w + x;
    Sample& pixel = pixels_[index];
    for (int i = 0; i < count; ++i) {
      // Pixel (3, 5) takes columns 6 and 7 of rows 10 and 11.
      const Sample seen = sample(x * samples_per_side + i % samples_per_side,
                                 y * samples_per_side + i / samples_per_side, halo_[index]);
      pixel = {pixel.light + seen.light / count, pixel.alpha + seen.alpha / count};
    }
    // Raising alpha without adding light lays black beneath what is drawn: alpha 0.5 over a shadow
    // of 0.4 becomes 0.7.
    if (finish_.shadow && pixel.alpha < 1) pixel.alpha += (1 - pixel.alpha) * shadow(x, y);
  }

  Sample sample(int column, int row, Vec3& halo) {
    Sample seen;
    const auto show = [&](DepthMap::Hit hit) {
      const Shade shade = lighting_.shade(*hit.shape, lens_.point(column + 0.5, row + 0.5, hit.nearness));
      seen.cover(shade.color, shade.opacity);
      if (shade.glows) halo += shade.color * (shade.opacity / (samples_per_side * samples_per_side));
      glows_ |= shade.glows;
    };
    const DepthMap::Hit solid = solids_.at(column, row);
    const DepthMap::Hit veil = veils_.at(column, row);
    if (solid.shape) show(solid);
    // The line goes on before the veil, so that it shows through glass. It is fainter over a solid
    // than against the empty background.
    if (finish_.outline && is_behind_edge(column, row, solid)) seen.cover(ink, solid.shape ? 0.6 : 0.82);
    if (veil.shape && veil.nearness > solid.nearness) show(veil);
    return seen;
  }

  bool is_behind_edge(int column, int row, DepthMap::Hit hit) const {
    constexpr Point neighbours[] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {2, 0}, {-2, 0}, {0, 2}, {0, -2}};
    // Depth must jump by more than 13 sample widths, so gentle slopes and touching parts get no
    // line. Counting in samples keeps this alike at every scale.
    const double step = 13 * lens_.spacing;
    return std::any_of(std::begin(neighbours), std::end(neighbours), [&](Point offset) {
      const DepthMap::Hit other = solids_.at(column + offset.x, row + offset.y);
      return other.shape && other.nearness > hit.nearness + step &&
             main_material(*other.shape).surface != Surface::Glow;
    });
  }

  /// Fades towards the picture's border, where it would be cut off.
  double shadow(int x, int y) const {
    // In a nearly level view the ray hardly meets the ground, and the division below would blow
    // up.
    if (lens_.back.z < 0.01) return 0;
    const Vec3 on_ray = lens_.point((x + 0.5) * samples_per_side, (y + 0.5) * samples_per_side, 0);
    const int to_border = std::min({x, y, size_.w - 1 - x, size_.h - 1 - y});
    // Slides the point along the ray to z = 0. The fade is 0 in the outermost pixels and complete
    // 6 pixels in.
    return lighting_.ground_shadow(on_ray - lens_.back * (on_ray.z / lens_.back.z)) * ease(0, 6, to_border);
  }

  void add_halo() {
    for (int pass = 0; pass < 2; ++pass) {
      blur_lines(halo_, size_.h, size_.w, size_.w, 1);
      // The same blur down the columns, with the strides swapped. Two passes of radius 2 carry
      // light up to 4 pixels each way.
      blur_lines(halo_, size_.w, 1, size_.h, size_.w);
    }
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
      const double strength = std::max({halo_[i].x, halo_[i].y, halo_[i].z});
      // Strength moves from the colour into the opacity: 0.2 covers with 0.14, and from about 0.43
      // on the cap of 0.3 holds.
      if (strength > 0) pixels_[i].cover(halo_[i] / strength, std::min(0.7 * strength, 0.3));
    }
  }

  Size size_;
  Finish finish_;
  Lens lens_;
  DepthMap solids_;
  DepthMap veils_;
  Lighting lighting_;
  std::vector<Sample> pixels_;
  std::vector<Vec3> halo_;
  bool glows_ = false;
};

/// The model's centre, with a scale at which its extent just fits a square.
Framing fitted(Extent across, Extent upwards, Viewpoint viewpoint, int size, int margin) {
  const Lens axes = lens_for({.viewpoint = viewpoint});
  // The larger extent sets the scale: 64 pixels with a margin of 3 and an extent of 2 give 58 / 2
  // = 29 pixels a unit.
  return {size, size, axes.right * across.middle() + axes.up * upwards.middle(),
          (size - 2 * margin) / std::max(across.size(), upwards.size()), viewpoint};
}

}  // namespace

Image render_framed(const Model& model, const Framing& framing, Finish finish) {
  return Painter{model, framing, finish}.paint();
}

Image render_standing(const Model& model, Finish finish) {
  const Lens axes = lens_for({});
  const Extent across = model.extent(axes.right);
  const int margin = finish.shadow ? 22 : 6;
  const auto pixels = [&](double units) { return static_cast<int>(std::max(units, 0.0) * map_scale) + margin; };
  // Doubling the wider side keeps the origin in the middle column, however lopsided the model is.
  const int width = 2 * pixels(std::max(-across.low, across.high));
  const int height = pixels(model.extent(axes.up).high) + anchor_height;
  // The centre is set so that the origin lies `anchor_height` above the lower edge: at a height of
  // 200 it is 100 - 48 = 52 pixels above the origin.
  return render_framed(model, {width, height, axes.up * ((height / 2.0 - anchor_height) / map_scale)}, finish);
}

Image render_icon(const Model& model, Viewpoint viewpoint, int size) {
  // A model's extent is generous, so a first tracing measures what really shows.
  const Lens axes = lens_for({.viewpoint = viewpoint});
  const Lens probe = lens_for(fitted(model.extent(axes.right), model.extent(axes.up), viewpoint, size, 0));
  const DepthMap traced{probe, shapes_where(model, [](const Material&) { return true; })};
  Extent across;
  Extent upwards;
  for (int row = 0; row < probe.height; ++row) {
    for (int column = 0; column < probe.width; ++column) {
      if (!traced.at(column, row).shape) continue;
      // Rows count downwards, so row + 1 gives the sample's lower left corner, and one spacing
      // more reaches its far sides. Depth doesn't affect either measure, so 0 will do.
      const Vec3 low = probe.point(column, row + 1, 0);
      across.include({dot(low, axes.right), dot(low, axes.right) + probe.spacing});
      upwards.include({dot(low, axes.up), dot(low, axes.up) + probe.spacing});
    }
  }
  return render_framed(model, fitted(across, upwards, viewpoint, size, size / 18), {.shadow = false});
}

}  // namespace tarnwick::art
