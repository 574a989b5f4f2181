/*
 * Builds a repeating picture from a surface function, then paints small details over it. The
 * constructor samples a colour and a height for each pixel, shades the colours by the slopes and
 * seeds the random source from the finished picture. Scattering and tufts draw from that one
 * source, so the order of calls shapes the result. Details reach the image through dab, which
 * wraps its coordinates.
 */
#include "art/ground/pattern.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "util/numbers.h"

namespace tarnwick::art {

// A full step of 1 in u adds 4 to x and takes 4 from y, so {0, 0} lands on (0.5, 0.5) and {1, 0}
// on (4.5, -3.5).
MapSpot on_map(Spot spot) { return {(spot.v + spot.u) * ground_period + 0.5, (spot.v - spot.u) * ground_period + 0.5}; }

Color lit(Color color, double brightness) {
  const auto channel = [brightness](int c) {
    // The clamp must come before the cast: converting a double that doesn't fit the byte is
    // undefined.
    return static_cast<std::uint8_t>(std::clamp(c * brightness, 0.0, 255.0));
  };
  return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

Pattern::Pattern(Size size, const std::function<Texel(Spot)>& surface) : image_{size} {
  std::vector<double> heights;
  for (const Point p : image_.bounds()) {
    const Texel texel = surface({(p.x + 0.5) / size.w, (p.y + 0.5) / size.h});
    image_[p] = texel.color;
    heights.push_back(texel.height);
  }
  // The index relies on bounds() having run row by row when heights was filled. Wrapping gives
  // border pixels their neighbours from the opposite edge, so the shading shows no seam.
  const auto height = [&](Point p) { return heights[wrapped(p).y * size.w + wrapped(p).x]; };
  for (const Point p : image_.bounds()) {
    const double rise =
        height(p + Point{1, 0}) - height(p - Point{1, 0}) + height(p + Point{0, 1}) - height(p - Point{0, 1});
    // Level ground keeps its colour. A rise of 2 gives 1.2, while 4 is held at 1.25 instead of
    // 1.4.
    image_[p] = lit(image_[p], 1 + std::clamp(0.1 * rise, -0.35, 0.25));
  }
  const Color first = image_[{0, 0}];
  random_.seed(first.r << 16 | first.g << 8 | first.b);
}

void Pattern::sprinkle(int count, const std::function<double(Spot)>& density, const std::function<void(Point)>& paint) {
  for (int i = 0; i < count; ++i) {
    const Spot spot{random_.fraction(), random_.fraction()};
    // A try that density turns down still uses up three draws.
    if (random_.fraction() < density(spot)) paint({int(spot.u * image_.width()), int(spot.v * image_.height())});
  }
}

void Pattern::sprinkle(int count, const std::function<void(Point)>& paint) {
  sprinkle(
      count, [](Spot) { return 1.0; }, paint);
}

void Pattern::dab(Point p, Color color, double opacity) { image_[wrapped(p)] = mix(at(p), color, opacity); }

void Pattern::tuft(Point root, Color color, int length) {
  for (const int side : {-1, 0, 1}) {
    dab(root + Point{side, 1}, lit(color, 0.55), 0.4);
    const double lean = 0.45 * side + 0.5 * (random_.fraction() - 0.5);
    const int height = length - random_.between(0, 2);
    for (int up = 0; up < height; ++up) {
      const double x = side + lean * up;
      // The fraction of x is shared between two neighbouring columns: at 1.3, column 1 gets 0.63
      // opacity and column 2 gets 0.27.
      const double spill = x - std::floor(x);
      const Color shade = lit(color, 0.82 + 0.42 * up / length);
      dab(root + Point{floor_int(x), -up}, shade, 0.9 * (1 - spill));
      dab(root + Point{floor_int(x) + 1, -up}, shade, 0.9 * spill);
    }
  }
}

void Pattern::lump(Point centre, Color color, double radius) {
  // The margin of 2 leaves room for the soft rim of 0.6 and the shadow's shift of up to 1.
  const int reach = ceil_int(radius) + 2;
  const auto cover = [radius](double x, double y) { return ease(radius + 0.6, radius - 0.6, std::hypot(x, 1.5 * y)); };
  for (const Point p : Rect{-reach, -reach, 2 * reach + 1, 2 * reach + 1}) {
    dab(centre + p, palette::black, 0.35 * cover(p.x - 0.8, p.y - 1));
    dab(centre + p, lit(color, 1 - (0.12 * p.x + 0.3 * p.y) / radius), cover(p.x, p.y));
  }
}

Point Pattern::wrapped(Point p) const { return {floor_mod(p.x, image_.width()), floor_mod(p.y, image_.height())}; }

}  // namespace tarnwick::art
