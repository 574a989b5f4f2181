/*
 * Turns models into catalogue pictures and supplies a few ornaments shared by the item code.
 * Shelf::add hands the catalogue a callback that renders and then brightens.
 */
#include "art/items/shelf.h"

#include "art/catalogue.h"
#include "art/flat/path.h"

namespace tarnwick::art {
namespace {

/// Lifts the dark tones, so that iron and wood stand out against the leather of the panes.
Image brightened(Image image) {
  // Black and full white stay put while darker tones gain more: 64 becomes 79, 200 becomes 207.
  const auto lift = [](std::uint8_t level) { return static_cast<std::uint8_t>(255 * std::pow(level / 255.0, 0.84)); };
  for (Color& pixel : image) pixel = {lift(pixel.r), lift(pixel.g), lift(pixel.b), pixel.a};
  return image;
}

}  // namespace

void Shelf::add(const std::string& name, Model model, Viewpoint viewpoint) {
  // The callback owns its model and copies the size, so it does not refer back to the Shelf.
  // Folder and name are joined as they stand; a separator must be part of the folder.
  catalogue_.picture(folder_ + name, [model = std::move(model), viewpoint, size = size_] {
    return brightened(render_icon(model, viewpoint, size));
  });
}

void Shelf::add_slanted(const std::string& name, const Model& model, double girth) {
  // Stretching comes before the roll, while the length still lies along z.
  add(name, model.stretched({girth, girth, 1}).rolled(45), {0, 8});
}

Model gem(Vec3 centre, double radius, Rgb color) {
  const Model glint = ball({-0.3, 0.6, 0.35}, 0.16, glow(lighter(color, 0.8)));
  return (ellipsoid({}, {1, 0.75, 1}, gloss(color)) + glint).scaled(radius).moved(centre);
}

Model hoop(Vec3 centre, double radius, double thickness, Material material) {
  return torus(centre, radius, thickness, material, {0, 1, 0});
}

Model star_plate(int points, double outer, double inner, Material material) {
  std::vector<Corner> outline;
  for (const Vec2 point : star({}, points, outer, inner)) outline.push_back({point.x, -point.y});
  return sheet(outline, outer * 0.3, material, inner * 0.6);
}

}  // namespace tarnwick::art
