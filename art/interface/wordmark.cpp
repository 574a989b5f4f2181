/*
 * Builds a line of eight capitals from flat gilt plates. Each part of a letter is an outline that
 * chiselled turns into a sheet; letters() joins the parts and gives each letter a width, and
 * wordmark() sets them in a row.
 */
#include "art/interface/wordmark.h"

#include "art/flat/path.h"

namespace tarnwick::art {
namespace {

constexpr Material gilt = gloss(0xffcc58);
constexpr double thick = 0.095;
constexpr double thin = 0.05;

Model chiselled(std::vector<Corner> outline) { return sheet(std::move(outline), 0.14, gilt, 0.09); }

/// Flares into a serif at both ends.
Model stroke(Corner foot, Corner head, double half) {
  const auto edge = [&](double along, double aside) {
    // The offset goes sideways along x and not square to the stroke, so slanted strokes also end
    // level at top and bottom.
    return Corner{std::lerp(foot.x, head.x, along) + aside, std::lerp(foot.z, head.z, along)};
  };
  const double serif = half + 0.085;
  return chiselled({edge(0, serif), edge(0.12, half), edge(0.88, half), edge(1, serif), edge(1, -serif),
                    edge(0.88, -half), edge(0.12, -half), edge(0, -serif)});
}

Model stem(double x) { return stroke({x, 0}, {x, 1}, thick); }
Model leg(Corner from, Corner tip) {
  return chiselled({{from.x - 0.12, from.z},
                    {from.x + 0.1, from.z + 0.04},
                    {tip.x - 0.08, tip.z + 0.12},
                    {tip.x + 0.12, tip.z},
                    {tip.x - 0.2, tip.z + 0.02}});
}

/// Thick at the sides and thin at the top and bottom, as a broad pen would draw it.
Model bowl(Vec2 centre, Vec2 radii, double from_degrees, double to_degrees) {
  std::vector<Corner> outline;
  // Follows the outer arc forwards and the inner one backwards to close the band. The y is negated
  // because z grows upwards here. The inner radii are smaller by 0.19 and 0.1, so radii passed in
  // must be larger than that.
  for (const Vec2 p : oval({}, radii, from_degrees, to_degrees)) outline.push_back({centre.x + p.x, centre.y - p.y});
  for (const Vec2 p : oval({}, radii - Vec2{2 * thick, 2 * thin}, to_degrees, from_degrees))
    outline.push_back({centre.x + p.x, centre.y - p.y});
  return chiselled(outline);
}

struct Letter {
  // The distance to the start of the next letter, which need not match the extent of the form.
  double width;
  Model form;
};

std::vector<Letter> letters() {
  const Model bar =
      chiselled({{-0.46, 1.03}, {0, 1}, {0.46, 1.03}, {0.45, 0.72}, {0.35, 0.88}, {-0.35, 0.88}, {-0.45, 0.72}});
  // The two copies stand 0.54 apart, so the thin arm of the first ends at x = 0.68, beside the
  // thick arm of the second at 0.7.
  const Model vee = stroke({0.02, 0}, {-0.24, 1}, thick) + stroke({0.02, 0}, {0.28, 1}, thin);
  return {
      {0.92, (stem(0) + bar).scaled(1.35).moved({0.36, 0, -0.1})},
      {1.12, stroke({0.14, 0}, {0.46, 1}, thin) + stroke({0.82, 0}, {0.48, 1}, thick) +
                 box({0.48, 0, 0.34}, {0.24, 0.04, 0.04}, gilt)},
      {1, stem(0.15) + bowl({0.3, 0.72}, {0.42, 0.28}, -15, 195) + leg({0.4, 0.48}, {0.86, -0.1})},
      {1.04, stroke({0.14, 0}, {0.14, 1}, thin) + stroke({0.76, 0}, {0.76, 1}, thin) +
                 chiselled({{0.04, 1}, {0.26, 1}, {0.8, 0.22}, {0.8, -0.04}})},
      {1.5, vee.moved({0.4, 0, 0}).repeated(2, {0.54, 0, 0})},
      {0.46, stem(0.17)},
      {0.94, bowl({0.48, 0.5}, {0.48, 0.53}, 128, 412)},
      {0.95, stem(0.15) + stroke({0.26, 0.48}, {0.72, 1}, 0.065) + leg({0.36, 0.54}, {0.92, -0.12})},
  };
}

}  // namespace

Model wordmark() {
  Model word;
  double x = 0;
  for (const Letter& letter : letters()) {
    word += letter.form.moved({x, 0, 0});
    x += letter.width;
  }
  // By now x is the sum of the widths, 7.93, so the word moves by -3.865: half its length, less a
  // correction of 0.1.
  return word.moved({0.1 - x / 2, 0, 0});
}

}  // namespace tarnwick::art
