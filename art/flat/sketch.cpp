/*
 * Paints shapes by asking, for each pixel near them, how far it lies from the outline and how much
 * ink that leaves. fill, line, glow, wash and paste each hand paint a shader, and the other
 * strokes are built from these. paint lays the ink over what is already there, so the order of
 * calls decides what ends on top. image turns the stored premultiplied colours back into plain
 * ones.
 */
#include "art/flat/sketch.h"

namespace tarnwick::art {
namespace {

double square(Vec2 v) { return v.x * v.x + v.y * v.y; }

double distance_to(const Path& path, Vec2 point) {
  double least = square(point - path.front());
  for (std::size_t i = 1; i < path.size(); ++i) {
    const Vec2 edge = path[i] - path[i - 1];
    const Vec2 offset = point - path[i - 1];
    // The lower bound keeps a zero-length edge, as in an unrounded rectangle, from dividing by
    // zero. A path of one point skips the loop and gives the distance to that point.
    const double along = (offset.x * edge.x + offset.y * edge.y) / std::max(square(edge), 1e-9);
    least = std::min(least, square(offset - edge * std::clamp(along, 0.0, 1.0)));
  }
  return std::sqrt(least);
}

bool encloses(const Path& loop, Vec2 point) {
  bool inside = false;
  for (std::size_t i = 1; i < loop.size(); ++i) {
    const Vec2 a = loop[i - 1];
    const Vec2 b = loop[i];
    // Counts the edges crossed to the right of the point, and an odd count is inside. The uneven
    // comparison counts a shared corner once and skips level edges, so the division below is never
    // by zero. The loop must repeat its first point.
    if ((a.y > point.y) == (b.y > point.y)) continue;
    if (point.x < std::lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y))) inside = !inside;
  }
  return inside;
}

/// What is left of the ink at a distance outside its shape.
Ink thinned(Ink ink, double outside) {
  // The fade is centred on the edge: with a blur of 1 it runs from 0.7 pixels outside to 0.7
  // inside, where distances are negative.
  return {ink.color, ink.opacity * ease(0.7 * ink.blur, -0.7 * ink.blur, outside)};
}

}  // namespace

Sketch::Sketch(Size size) : Sketch{size, {size.w / 2.0, size.h / 2.0}} {}

Sketch::Sketch(Size size, Vec2 origin)
    : size_{size}, origin_{origin}, pixels_(static_cast<std::size_t>(size.w) * size.h) {}

void Sketch::fill(const Path& outline, Ink ink) {
  const Path loop = closed(outline);
  paint(loop, ink.blur, [&](Vec2 p) { return thinned(ink, distance_to(loop, p) * (encloses(loop, p) ? -1 : 1)); });
}

void Sketch::line(const Path& path, double width, Ink ink) {
  paint(path, width / 2 + ink.blur, [&](Vec2 p) { return thinned(ink, distance_to(path, p) - width / 2); });
}

// A path of a single point has round ends and no length, which is a disc.
void Sketch::disc(Vec2 centre, double radius, Ink ink) { line({centre}, 2 * radius, ink); }

void Sketch::glow(Vec2 centre, double radius, Rgb color, double opacity) {
  if (radius <= 0) return;
  paint({centre}, radius, [&](Vec2 p) { return Ink{color, opacity * ease(radius, 0, std::sqrt(square(p - centre)))}; });
}

void Sketch::ray(const Path& path, double width, Rgb color, double opacity) {
  line(path, width * 2.5, {color, 0.45 * opacity, width * 2});
  line(path, width, {color, opacity});
  line(path, width * 0.4, {lighter(color, 0.85), opacity});
}

void Sketch::spark(Vec2 centre, double radius, Rgb color, double opacity) {
  if (radius < 1) return;
  glow(centre, radius * 1.2, color, 0.8 * opacity);
  fill(star(centre, 4, radius, radius * 0.26), {lighter(color, 0.55), opacity});
  disc(centre, radius * 0.18, {0xffffff, opacity});
}

// One point at the origin with a reach of width plus height takes in the whole picture, wherever
// in it the origin lies.
void Sketch::wash(const std::function<Ink(Vec2)>& shader) { paint({{}}, size_.w + size_.h, shader); }

void Sketch::paste(const Image& image, Vec2 centre, double opacity) {
  const Vec2 corner = centre - Vec2{image.width() / 2.0, image.height() / 2.0};
  paint({corner, centre * 2 - corner}, 0, [&](Vec2 p) {
    // Rounds down rather than towards zero, or points just left of or above the image would read
    // its first column or row.
    const Point source{static_cast<int>(std::floor(p.x - corner.x)), static_cast<int>(std::floor(p.y - corner.y))};
    if (!image.bounds().contains(source)) return Ink{0, 0};
    const Color color = image[source];
    return Ink{static_cast<Rgb>(color.r << 16 | color.g << 8 | color.b), opacity * color.a / 255};
  });
}

Image Sketch::image() const {
  const auto byte = [](double value) { return static_cast<std::uint8_t>(value + 0.5); };
  Image image{size_};
  std::transform(pixels_.begin(), pixels_.end(), image.begin(), [&](const Pixel& pixel) {
    // Must come before the division, since an untouched pixel has an alpha of zero.
    if (byte(pixel.alpha * 255) == 0) return palette::clear;
    const Vec3 color = pixel.color / pixel.alpha;
    return Color{byte(color.x), byte(color.y), byte(color.z), byte(pixel.alpha * 255)};
  });
  return image;
}

void Sketch::paint(const Path& points, double reach, const std::function<Ink(Vec2)>& shader) {
  Vec2 low = points.front();
  Vec2 high = low;
  for (const Vec2 point : points) {
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  low = low + origin_ - Vec2{reach, reach};
  high = high + origin_ + Vec2{reach, reach};
  for (int y = std::max(0, static_cast<int>(low.y)); y < size_.h && y <= high.y; ++y) {
    for (int x = std::max(0, static_cast<int>(low.x)); x < size_.w && x <= high.x; ++x) {
      // Sampled at the middle of the pixel and given relative to the origin, as the paths are.
      const Ink ink = shader(Vec2{x + 0.5, y + 0.5} - origin_);
      const double opacity = std::clamp(ink.opacity, 0.0, 1.0);
      const Color color = rgb(ink.color);
      Pixel& pixel = pixels_[y * size_.w + x];
      // Half-opaque ink with a channel of 200 on an empty pixel stores 100 and an alpha of 0.5,
      // from which image() gets 200 back.
      pixel = {mix(pixel.color, {1.0 * color.r, 1.0 * color.g, 1.0 * color.b}, opacity),
               std::lerp(pixel.alpha, 1.0, opacity)};
    }
  }
}

}  // namespace tarnwick::art
