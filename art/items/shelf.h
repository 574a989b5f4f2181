#pragma once

#include <string>

#include "art/model/render.h"

namespace tarnwick::art {

class Catalogue;

/// Nearly from the front, which keeps a silhouette plain but shows some depth.
inline constexpr Viewpoint shelf_view{12, 14};

/// Puts models into the catalogue as icons in one folder.
class Shelf {
 public:
  Shelf(Catalogue& catalogue, std::string folder, int size = 72)
      : catalogue_{catalogue}, folder_{std::move(folder)}, size_{size} {}

  void add(const std::string& name, Model model, Viewpoint viewpoint = shelf_view);
  /// For a long, thin thing along +z: thickened by `girth` and laid from corner to corner.
  void add_slanted(const std::string& name, const Model& model, double girth = 1.25);

 private:
  Catalogue& catalogue_;
  std::string folder_;
  int size_;
};

/// A cut stone that faces +y.
Model gem(Vec3 centre, double radius, Rgb color);
/// A ring that faces +y.
Model hoop(Vec3 centre, double radius, double thickness, Material material);
/// A star in the plane y = 0.
Model star_plate(int points, double outer, double inner, Material material);

}  // namespace tarnwick::art
